// A small deterministic synthesiser for the pack's sound effects.
#pragma once

#include <cstdint>
#include <vector>

#include "Wav.h"

namespace assetgen {

using Sound = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };

inline size_t samplesFor(double seconds) {
  return (size_t)(seconds * kSampleRate + 0.5);
}

// A tone gliding from f0 to f1 Hz with an attack/decay envelope.
Sound tone(double f0, double f1, double seconds, Wave wave = Wave::Sine, double volume = 0.6,
           double attack = 0.005, double release = 0.05);
// A cheerful voice-like chirp: a gliding tone with vibrato and a vowel-ish overtone.
Sound chirp(double f0, double f1, double seconds, double vibratoHz = 7, double volume = 0.55);
// Filtered noise (lowpass cutoff in Hz), with an envelope.
Sound noise(double seconds, double cutoff, double volume = 0.5, double attack = 0.01,
            double release = 0.05, uint32_t seed = 1);
// A rest.
Sound silence(double seconds);

// Sequences and mixes.
Sound concat(std::initializer_list<Sound> parts);
// Adds b into a starting at `at` seconds (a grows as needed).
void mixInto(Sound& a, const Sound& b, double at = 0);
// Multiplies by a slow amplitude wobble (tremolo), `rate` Hz and depth 0..1.
void tremolo(Sound& s, double rate, double depth);
// Fits to exactly `seconds`, fading the end when cut.
void fitTo(Sound& s, double seconds);
// Makes the sound loop without a click: its tail is cross-faded into its head, so the last
// sample flows into the first. The result lasts exactly `seconds`.
Sound loopable(const Sound& s, double seconds, double crossfade = 0.08);
// Scales so the loudest sample has the given peak.
void normalise(Sound& s, double peak = 0.8);

// A melody of notes (semitones above A4; a large negative value is a rest), each `beat` long.
Sound melody(const std::vector<int>& notes, double beat, Wave wave = Wave::Triangle,
             double volume = 0.5);

}  // namespace assetgen
