// Synthesises every sound of the manifest and writes it as WAV under its exact name.
#include <cstdio>

#include "Pack.h"
#include "SoundList.h"

namespace assetgen {

bool writeSounds(const std::string& outDir) {
  bool ok = true;
  for (const SoundEntry& e : allSounds()) {
    Sound s = e.make();
    normalise(s, 0.8);
    if (e.seconds > 0) {
      if (e.loop) {
        s = loopable(s, e.seconds);
      } else {
        fitTo(s, e.seconds);
      }
    }
    if (!writeWav(outDir + "/" + e.name, s)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", e.name.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace assetgen
