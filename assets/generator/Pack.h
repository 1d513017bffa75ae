// The pack's writers, one per kind of file.
#pragma once

#include <string>

namespace assetgen {

// Writes everything into outDir; dataDir holds the readable source tables (translations).
bool writePack(const std::string& outDir, const std::string& dataDir);

bool writePictures(const std::string& outDir);
bool writeSounds(const std::string& outDir);
bool writeFonts(const std::string& outDir);
bool writeParticles(const std::string& outDir);
bool writePhysics(const std::string& outDir);
bool writeLocalisation(const std::string& outDir, const std::string& dataDir);

bool writeContactSheet(const std::string& path);
bool writeMonkeyReview(const std::string& path);

}  // namespace assetgen
