// Sound lengths the game ties to its sounds, and loops that loop without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "PackFiles.h"

namespace {

// The zero defaults mean that no usable header was read; callers detect a failed read through
// them.
struct Wav {
  int rate = 0, channels = 0, bits = 0;
  std::vector<int16_t> samples;
  // Counts stored samples without dividing by the channels, so it is the playing time of mono
  // sounds, which the first test below requires.
  double seconds() const { return rate ? (double)samples.size() / rate : 0; }
};

// Reads a RIFF/WAVE file of 16-bit PCM; an empty result when it is not one.
Wav readWav(const std::string& name) {
  std::string b = packfiles::read(packfiles::path(name));
  Wav w;
  // compare() returns 0 on a match, so a nonzero result means the marker is absent.
  if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return w;
  // Copies the bytes out because chunk offsets need not be aligned for a direct read. The value is
  // taken in the host's byte order, so a little-endian host is assumed.
  auto u32 = [&](size_t o) {
    uint32_t v;
    std::memcpy(&v, b.data() + o, 4);
    return v;
  };
  auto u16 = [&](size_t o) {
    uint16_t v;
    std::memcpy(&v, b.data() + o, 2);
    return v;
  };
  // Walks the chunks after the 12-byte file header. Each has a 4-byte id and a 4-byte length
  // before its body, and unknown ids are stepped over.
  for (size_t o = 12; o + 8 <= b.size();) {
    uint32_t len = u32(o + 4);
    if (!b.compare(o, 4, "fmt ") && u16(o + 8) == 1) {
      w.channels = u16(o + 10);
      w.rate = (int)u32(o + 12);
      w.bits = u16(o + 22);
    } else if (!b.compare(o, 4, "data") && o + 8 + len <= b.size()) {
      // An odd last byte is dropped: a length of 5 gives two samples, copied from 4 bytes.
      w.samples.resize(len / 2);
      std::memcpy(w.samples.data(), b.data() + o + 8, len / 2 * 2);
    }
    // Chunk bodies are padded to an even length, so a length of 5 advances by 8 + 5 + 1 = 14.
    o += 8 + len + (len & 1);
  }
  return w;
}

TEST(Sounds, AllAreShortMonoPcm) {
  double total = 0;
  for (const std::string& name : packfiles::requiredNames()) {
    if (!packfiles::endsWith(name, ".mp3") && !packfiles::endsWith(name, ".m4a")) continue;
    SCOPED_TRACE(name);
    Wav w = readWav(name);
    // Also stops on a file that could not be read, whose rate is 0.
    ASSERT_TRUE(w.rate == 22050 || w.rate == 44100) << "rate " << w.rate;
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_GT(w.seconds(), 0.05);
    EXPECT_LT(w.seconds(), 10);
    total += w.seconds();
  }
  EXPECT_LT(total, 300) << "the pack stays small";
}

TEST(Sounds, LengthsTheGameTiesToThem) {
  struct Length {
    const char* name;
    double min, max;
  };
  const Length lengths[] = {
      {"Shower.mp3", 7.85, 7.87},         {"Vaccume_Applying.mp3", 1.29, 1.31},
      {"Brushing.mp3", 2.19, 2.21},       {"Shampoo.mp3", 0.36, 0.38},
      {"Soap_Applying .mp3", 1.55, 1.57}, {"Towel_Rub .mp3", 0.30, 0.32},
      {"comb_working.mp3", 0.38, 0.40},   {"Nail file_Applying.mp3", 0.77, 0.79},
      {"Ipod_Music_1.mp3", 5.0, 8},       {"Ipod_Music_3.mp3", 5.0, 8},
      {"Ipod_Music_4.mp3", 5.0, 8},       {"tamblewick.mp3", 2.0, 2.79},
      {"Happy (3).m4a", 0.3, 1.05},       {"SAD.m4a", 0.3, 1.05},
      {"tired.m4a", 0.3, 1.05},           {"Looking Left & Right (2).m4a", 0.3, 1.05},
      {"Confuse (1).m4a", 0.3, 1.05},     {"weird.m4a", 0.3, 1.05},
  };
  for (const Length& l : lengths) {
    Wav w = readWav(l.name);
    EXPECT_GE(w.seconds(), l.min) << l.name;
    EXPECT_LE(w.seconds(), l.max) << l.name;
  }
}

// Looped sounds: the jump from the last sample to the first is no bigger than the sound's own
// sample-to-sample steps, so the loop point is inaudible.
TEST(Sounds, LoopsJoinWithoutAClick) {
  for (const char* name : {"Shower.mp3", "Vaccume_Applying.mp3", "Brushing.mp3", "Shampoo.mp3",
                           "Soap_Applying .mp3", "Towel_Rub .mp3", "comb_working.mp3",
                           "Hair Dryer_working.mp3", "pig_slide.mp3", "x_ray_seraching.mp3",
                           "ECG_Working.mp3", "Thermometer_Scale_UP.mp3", "X_Ray_Detected.mp3"}) {
    SCOPED_TRACE(name);
    Wav w = readWav(name);
    // Guards the front() and back() calls and the division by size - 1 below.
    ASSERT_GT(w.samples.size(), 100u);
    double steps = 0;
    int biggest = 0;
    for (size_t i = 1; i < w.samples.size(); ++i) {
      int d = std::abs(w.samples[i] - w.samples[i - 1]);
      steps += d;
      biggest = std::max(biggest, d);
    }
    int seam = std::abs(w.samples.front() - w.samples.back());
    EXPECT_LE(seam, biggest);
    // The average step keeps one loud jump inside the sound from excusing a bad seam, and the 64
    // gives very quiet sounds some slack. An average step of 20 allows a seam of 144.
    EXPECT_LE(seam, 4 * steps / (w.samples.size() - 1) + 64) << "a click at the loop point";
  }
}

}  // namespace
