// Mono 16-bit PCM WAV files.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 22050;

// Writes samples (-1..1, clipped) as a RIFF/WAVE file; false on failure.
bool writeWav(const std::string& path, const std::vector<float>& samples);

}  // namespace assetgen
