// One entry of the sound manifest.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace assetgen {

struct SoundEntry {
  std::string name;  // the exact name the game asks for; WAV content whatever the extension
  double seconds;    // the length the game ties to it (0 = whatever the drawing gives)
  bool loop;         // played looped: must loop without a click
  std::function<Sound()> make;
  std::string reason;
};

std::vector<SoundEntry> allSounds();

}  // namespace assetgen
