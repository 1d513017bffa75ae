/*
 * Creates the output folder, then runs each writer in turn. Writers are called before ok is
 * tested, so one failure still lets the rest run but makes the result false.
 */
#include "Pack.h"

#include <cstdio>
#include <filesystem>

namespace assetgen {

bool writePack(const std::string& outDir, const std::string& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
    return false;
  }
  bool ok = writePictures(outDir);
  ok = writeSounds(outDir) && ok;
  ok = writeFonts(outDir) && ok;
  ok = writeParticles(outDir) && ok;
  ok = writePhysics(outDir) && ok;
  ok = writeLocalisation(outDir, dataDir) && ok;
  return ok;
}

}  // namespace assetgen
