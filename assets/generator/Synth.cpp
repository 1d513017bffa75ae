/*
 * Makes sound effects as float samples at kSampleRate, without any input files. Generators fill a
 * buffer by multiplying a waveform or filtered noise by an envelope; the other functions join,
 * mix, stretch or scale such buffers, and melody combines several of them. samplesFor turns
 * seconds into sample counts throughout, so equal durations give equal lengths. There is no shared
 * state, and noise starts from its seed, so equal arguments repeat the same sound.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// The phase counts whole cycles, not radians; taking off the floor leaves the place within the
// cycle, 0 up to 1, so the caller may let it grow.
double osc(Wave w, double phase) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * M_PI * p);
    case Wave::Square:
      return p < 0.5 ? 0.7 : -0.7;
    // Starts at 1, falls to -1 at half a cycle and climbs back.
    case Wave::Triangle:
      return 4 * std::abs(p - 0.5) - 1;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

// Takes the lower of the two ramps, so a sound too short for both still has no jump. With 0.05 s
// in total and 0.04 s for attack and release, the value at 0.03 s is min(0.75, 0.5) = 0.5.
double envelope(size_t i, size_t n, double attack, double release) {
  double t = (double)i / kSampleRate, total = (double)n / kSampleRate;
  double e = 1;
  if (attack > 0 && t < attack) e = t / attack;
  if (release > 0 && total - t < release) e = std::min(e, (total - t) / release);
  return std::max(0.0, e);
}

}  // namespace

Sound tone(double f0, double f1, double seconds, Wave wave, double volume, double attack,
           double release) {
  size_t n = samplesFor(seconds);
  Sound s(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double f = f0 + (f1 - f0) * i / std::max<size_t>(1, n);
    // Adding up the phase step by step keeps the wave continuous while f changes; computing f * t
    // instead would make the glide overshoot its target pitch.
    phase += f / kSampleRate;
    s[i] = (float)(volume * osc(wave, phase) * envelope(i, n, attack, release));
  }
  return s;
}

Sound chirp(double f0, double f1, double seconds, double vibratoHz, double volume) {
  size_t n = samplesFor(seconds);
  Sound s(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = (double)i / kSampleRate;
    double k = (double)i / std::max<size_t>(1, n);
    // The vibrato bends the gliding pitch by up to 3 percent either way.
    double f = (f0 + (f1 - f0) * k) * (1 + 0.03 * std::sin(2 * M_PI * vibratoHz * t));
    phase += f / kSampleRate;
    double v = std::sin(2 * M_PI * phase) + 0.35 * std::sin(4 * M_PI * phase) +
               0.15 * std::sin(6 * M_PI * phase);
    s[i] = (float)(volume * 0.7 * v * envelope(i, n, 0.02, 0.08));
  }
  return s;
}

Sound noise(double seconds, double cutoff, double volume, double attack, double release,
            uint32_t seed) {
  size_t n = samplesFor(seconds);
  Sound s(n);
  // One-pole low-pass: y moves the fraction a towards the new input at each sample. A higher
  // cutoff brings a closer to 1 and lets more of the noise through.
  double a = 1 - std::exp(-2 * M_PI * cutoff / kSampleRate), y = 0;
  uint32_t r = seed * 2654435761u + 1;
  for (size_t i = 0; i < n; ++i) {
    r = r * 1664525u + 1013904223u;
    // The top 24 bits of the generator become a value from -1 to just under 1.
    double x = ((r >> 8) / 8388608.0) - 1;
    y += a * (x - y);
    s[i] = (float)(volume * 2 * y * envelope(i, n, attack, release));
  }
  return s;
}

Sound silence(double seconds) {
  return Sound(samplesFor(seconds), 0.0f);
}

Sound concat(std::initializer_list<Sound> parts) {
  Sound out;
  for (const Sound& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

void mixInto(Sound& a, const Sound& b, double at) {
  size_t off = samplesFor(at);
  // Growing first keeps the writes below in bounds; a longer a keeps its length.
  if (a.size() < off + b.size()) a.resize(off + b.size(), 0.0f);
  for (size_t i = 0; i < b.size(); ++i) a[off + i] += b[i];
}

void tremolo(Sound& s, double rate, double depth) {
  for (size_t i = 0; i < s.size(); ++i) {
    double t = (double)i / kSampleRate;
    // The factor swings between 1 - depth and 1, so a depth of 0.5 never drops below half volume.
    s[i] *= (float)(1 - depth * 0.5 * (1 + std::sin(2 * M_PI * rate * t)));
  }
}

void fitTo(Sound& s, double seconds) {
  size_t n = samplesFor(seconds);
  s.resize(n, 0.0f);
  size_t fade = std::min(n, samplesFor(0.02));
  // Runs backwards from the end: the last sample is multiplied by 0 and earlier ones by rising
  // fractions, over at most 441 samples. The fade also applies after padding, where it may meet
  // zeros.
  for (size_t i = 0; i < fade; ++i) s[n - 1 - i] *= (float)i / fade;
}

Sound loopable(const Sound& src, double seconds, double crossfade) {
  size_t n = samplesFor(seconds), f = samplesFor(crossfade);
  Sound s = src;
  // Repeat the source until it covers the loop and its cross-fade.
  while (s.size() < n + f && !src.empty()) s.insert(s.end(), src.begin(), src.end());
  s.resize(n + f, 0.0f);
  Sound out(s.begin(), s.begin() + n);
  for (size_t i = 0; i < f; ++i) {
    double k = (double)i / f;
    // At i = 0 the output is s[n], the sample that follows the loop's last one, s[n - 1], so the
    // jump back to the start continues the source. The weight then moves to the real head. The
    // loop must be at least as long as the cross-fade, since out holds n samples.
    out[i] = (float)(s[n + i] * (1 - k) + s[i] * k);
  }
  return out;
}

void normalise(Sound& s, double peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::abs(v));
  // A silent or empty sound has no peak to divide by and stays as it is.
  if (m <= 0) return;
  for (float& v : s) v = (float)(v * peak / m);
}

Sound melody(const std::vector<int>& notes, double beat, Wave wave, double volume) {
  Sound out;
  for (int n : notes) {
    if (n < -100) {
      Sound r = silence(beat);
      out.insert(out.end(), r.begin(), r.end());
      continue;
    }
    // Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and -12 gives 220.
    double f = 440 * std::pow(2.0, n / 12.0);
    Sound t = tone(f, f, beat, wave, volume, 0.01, beat * 0.5);
    Sound h = tone(2 * f, 2 * f, beat, Wave::Sine, volume * 0.2, 0.01, beat * 0.6);
    // Both tones last one beat, so adding the quiet octave does not lengthen the note.
    mixInto(t, h);
    out.insert(out.end(), t.begin(), t.end());
  }
  return out;
}

}  // namespace assetgen
