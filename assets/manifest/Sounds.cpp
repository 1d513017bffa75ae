// Every sound effect and voice the game plays, synthesised. Lengths follow the slices and
// timings the game ties to them; looped ones are made seamless.
#include <cmath>

#include "../generator/SoundList.h"

namespace assetgen {
namespace {

// The tone falls from f to 0.6 f, so the default goes from 1800 to 1080, with a short noise burst
// on its start for the snap. The fade follows len, while the burst stays at 0.02 s, shorter than
// the shortest len used below, 0.04.
Sound click(double f = 1800, double len = 0.08) {
  Sound s = tone(f, f * 0.6, len, Wave::Square, 0.35, 0.001, len * 0.8);
  mixInto(s, noise(0.02, 6000, 0.3, 0.001, 0.015, 3));
  return s;
}

// The opposite of click: the pitch rises, from 500 to 1200 by default, on a soft sine. It lasts
// 0.09 s whatever f is, which matters where pops are joined with concat.
Sound pop(double f = 500) {
  Sound s = tone(f, f * 2.4, 0.09, Wave::Sine, 0.7, 0.002, 0.05);
  mixInto(s, noise(0.04, 3000, 0.25, 0.001, 0.03, 5));
  return s;
}

// Starts n short notes, one every step seconds. Each rings for 0.18 s, so with the steps used here
// they overlap. The whole lasts (n - 1) * step + 0.18: five notes at 0.06 take 0.42 s.
Sound sparkle(double base, int n, double step, uint32_t seed = 1) {
  Sound s;
  for (int i = 0; i < n; ++i) {
    // The remainder picks one of seven pitches two semitones apart, from base up to an octave
    // above. With seed 1 the first five notes lie 2, 12, 8, 4 and 0 semitones above base. As 5 and
    // 7 share no factor, seven notes pass before one repeats.
    double f = base * std::pow(2.0, ((i * 5 + seed) % 7) / 12.0 * 2);
    mixInto(s, tone(f, f, 0.18, Wave::Sine, 0.35, 0.002, 0.16), i * step);
  }
  return s;
}

// Passes noise through a low-pass filter whose cutoff slides from one frequency to the other,
// under a swell that starts and ends in silence. raw is made from the same seconds as s, so both
// can be read with one index.
Sound whoosh(double seconds, double from, double to, uint32_t seed) {
  size_t n = samplesFor(seconds);
  Sound s(n);
  Sound raw = noise(seconds, 4000, 0.8, 0, 0, seed);
  // The filter's memory, carried from sample to sample; resetting it inside the loop would remove
  // the filtering.
  double y = 0;
  for (size_t i = 0; i < n; ++i) {
    // k goes from 0 to just under 1. For 800 to 5000 the cutoff is 2900 half way through. A length
    // of zero samples never enters the loop, so n is not divided by.
    double k = (double)i / n, cutoff = from + (to - from) * k;
    // The weight of a one-pole low-pass: the higher the cutoff, the closer y follows the noise. A
    // cutoff at a tenth of the sample rate gives about 0.47. It is worked out again for each
    // sample because the cutoff moves.
    double a = 1 - std::exp(-2 * M_PI * cutoff / kSampleRate);
    y += a * (raw[i] - y);
    // The half sine is 0 at the start, 1 in the middle and nearly 0 at the end, so the sound has
    // no click at either side even though the noise was made without fades.
    s[i] = (float)(y * std::sin(M_PI * k) * 1.6);
  }
  return s;
}

// A motor hum with a noise body (vacuum, dryer), steady so it loops.
Sound motor(double hz, double cutoff, double seconds, uint32_t seed) {
  // The zeros ask for no fade in or out, here and in both tones. A fade would be heard as a dip at
  // each turn of a loop.
  Sound s = noise(seconds, cutoff, 0.45, 0, 0, seed);
  mixInto(s, tone(hz, hz, seconds, Wave::Saw, 0.18, 0, 0));
  mixInto(s, tone(hz * 2, hz * 2, seconds, Wave::Sine, 0.1, 0, 0));
  return s;
}

// Rhythmic scrubbing: noise bursts at a rate (brushing, rubbing, combing).
Sound scrub(double seconds, double rate, double cutoff, uint32_t seed) {
  // tremolo changes s in place. rate counts strokes per second, so 0.4 s at 10 gives four strokes.
  Sound s = noise(seconds, cutoff, 0.6, 0, 0, seed);
  tremolo(s, rate, 0.85);
  return s;
}

// Each bite is a noise burst with a low falling thud under it, and bites start 0.16 s apart. Four
// bites end at 0.57 s, inside the 0.8 s listed for the foods.
Sound crunch(int bites, uint32_t seed, double cutoff = 2500) {
  Sound s;
  for (int i = 0; i < bites; ++i) {
    // Adding i to the seed gives each bite its own noise, so they do not sound like one sample
    // repeated.
    mixInto(s, noise(0.09, cutoff, 0.7, 0.002, 0.06, seed + i), i * 0.16);
    mixInto(s, tone(180, 90, 0.06, Wave::Sine, 0.3, 0.001, 0.04), i * 0.16);
  }
  return s;
}

// Layers two renderings of one tune. The second has the same notes and beat, so it sits at the
// same pitch as the first and thickens it with a quiet sine, turned down further to 0.6 before
// mixing.
Sound jingle(const std::vector<int>& notes, double beat) {
  Sound s = melody(notes, beat, Wave::Triangle, 0.45);
  Sound bass = melody(notes, beat, Wave::Sine, 0.2);
  for (float& v : bass) v *= 0.6f;
  mixInto(s, bass);
  return s;
}

// The sparkle enters at 0.2 s, while the whoosh is dying away, and its third note ends at 0.52 s.
// One seed drives both the noise and the order of the notes.
Sound dress(double f, uint32_t seed) {
  Sound s = whoosh(0.35, 800, 5000, seed);
  mixInto(s, sparkle(f, 3, 0.07, seed), 0.2);
  return s;
}

// Far outside the note numbers used below, which run from 0 to 22, so it cannot be mistaken for a
// pitch. A rest takes up one beat like a note.
constexpr int R = -1000;  // a rest in a melody

}  // namespace

std::vector<SoundEntry> allSounds() {
  std::vector<SoundEntry> out;
  // Captures out by reference, which holds because add is only used before this function returns.
  // The arguments are taken by value and moved into the entry.
  auto add = [&](std::string name, double secs, bool loop, std::function<Sound()> make,
                 std::string reason = "") {
    out.push_back({std::move(name), secs, loop, std::move(make), std::move(reason)});
  };
  // Buttons and popups.
  add(
      "setting button.mp3", 0.2, false, [] { return click(); }, "the frame's click, ~0.2 s");
  // concat plays its parts one after the other, so lengths add up: 0.08 for the click and 0.09 for
  // the pop, inside 0.25.
  add("Button_Sound_5.mp3", 0.25, false, [] { return concat({click(1400), pop(700)}); });
  add("Tap button.mp3", 0.2, false, [] { return click(2200, 0.06); });
  add("Play Button.mp3", 0.5, false, [] { return tone(300, 900, 0.35, Wave::Square, 0.35); });
  add("number press.mp3", 0.2, false, [] { return tone(880, 1320, 0.12, Wave::Square, 0.3); });
  add("pop up_2.mp3", 0.3, false, [] { return pop(420); });
  add("When_Food_popup_Appears.mp3", 0.35, false, [] { return concat({pop(500), pop(700)}); });
  add("Apple_appearing_on pop up.mp3", 0.35, false, [] { return pop(650); });
  add("Partical.mp3", 0.5, false, [] { return sparkle(1400, 5, 0.06); });
  // Jingles and praise.
  add(
      "tamblewick.mp3", 2.4, false,
      [] {
        // Ten beats of 0.24 s, the rest included, make exactly the listed 2.4 s. Adding a note or
        // changing the beat moves the end.
        return jingle({3, 7, 10, 15, 12, 15, 19, R, 15, 22}, 0.24);
      },
      "the title jingle: taps are refused for 2.79 s at start, so about 2 to 2.8 s");
  add("copmlition.mp3", 1.6, false, [] { return jingle({3, 7, 10, 15, R, 10, 15}, 0.22); });
  add("Phase_Appreciation_2.mp3", 1.0, false, [] {
    return concat({chirp(500, 900, 0.3), chirp(700, 1200, 0.4)});
  });
  add("Phase_Appreciation_3.mp3", 1.0, false, [] {
    return concat({chirp(600, 1000, 0.25), chirp(800, 700, 0.2), chirp(700, 1300, 0.4)});
  });
  add("getting stars.mp3", 0.5, false, [] { return sparkle(1800, 3, 0.06, 2); });
  add("time collect.mp3", 0.5, false, [] {
    return concat(
        {tone(1320, 1320, 0.12, Wave::Sine, 0.5), tone(1760, 1760, 0.25, Wave::Sine, 0.5)});
  });
  // The monkey's voices: each pose lasts about a second.
  const char* voice = "voice of a pose that lasts about 1 s";
  // The three chirps add up to 0.85 s. Keep the sum below the listed 0.9 s when changing one.
  add(
      "Happy (3).m4a", 0.9, false,
      [] {
        return concat(
            {chirp(600, 1000, 0.25, 9), chirp(800, 1300, 0.3, 9), chirp(1100, 900, 0.3, 9)});
      },
      voice);
  add(
      "SAD.m4a", 0.9, false, [] { return chirp(600, 300, 0.85, 4); }, voice);
  add(
      "tired.m4a", 1.0, false,
      [] {
        return concat({chirp(400, 600, 0.4, 3), chirp(600, 250, 0.55, 3)});
      },
      voice);
  add(
      "Looking Left & Right (2).m4a", 0.8, false,
      [] {
        // Two mirrored glides, down and then up, with a pause between them for the turn from one
        // side to the other.
        return concat({chirp(700, 500, 0.25), silence(0.1), chirp(500, 700, 0.25)});
      },
      voice);
  add(
      "Confuse (1).m4a", 0.9, false,
      [] {
        return concat({chirp(500, 420, 0.3), chirp(450, 800, 0.5, 12)});
      },
      voice);
  add(
      "weird.m4a", 0.9, false,
      [] {
        return concat(
            {chirp(300, 900, 0.3, 16), chirp(900, 300, 0.3, 16), chirp(400, 600, 0.25, 16)});
      },
      voice);
  // Entering the garden.
  add("Entering_in screen.mp3", 1.5, false, [] {
    Sound s = whoosh(0.6, 500, 4000, 11);
    // The jingle starts at 0.5 s, just before the 0.6 s whoosh ends, so there is no gap. Four
    // notes of 0.2 s end at 1.3 s, within 1.5.
    mixInto(s, jingle({10, 14, 17, 22}, 0.2), 0.5);
    return s;
  });
  add("Enters_in_Screen.mp3", 1.5, false, [] {
    Sound s = whoosh(0.6, 400, 3500, 12);
    mixInto(s, jingle({7, 12, 15, 19}, 0.2), 0.5);
    return s;
  });
  // Care tools: pick sounds, then the drag slices with their fixed lengths.
  add("Vaccum_working.mp3", 0.6, false, [] { return motor(110, 1800, 0.6, 21); });
  add("Brush_Applying.mp3", 0.4, false, [] { return scrub(0.4, 10, 5000, 22); });
  add(
      "Soap_applying.mp3", 0.5, false,
      [] {
        return concat({pop(600), pop(900)});
      },
      "pick sound; a different file from \"Soap_Applying .mp3\"");
  add(
      "Hair Dryer_working.mp3", 2.0, true, [] { return motor(180, 5000, 2.5, 23); },
      "played looped while drying");
  add("Hair_comb_applying.mp3", 0.4, false, [] { return scrub(0.4, 16, 6000, 24); });
  add("cuttin the nails.mp3", 0.3, false, [] {
    return concat({click(2600, 0.05), click(2000, 0.05)});
  });
  add("Twizzer.mp3", 0.3, false, [] { return click(3000, 0.05); });
  add("Nail_Paint_working.mp3", 0.8, false, [] {
    return concat({noise(0.3, 1500, 0.4, 0.02, 0.1, 25), sparkle(1600, 2, 0.08)});
  });
  // For the entries that share this text the listed seconds are the slice. Their functions make
  // more than that, such as 8.5 s for a slice of 7.86, and use no fades, so the sound is still at
  // full level where the slice ends.
  const char* slice = "drag slice of this length; also looped by the auto-complete";
  add(
      "Shower.mp3", 7.86, true, [] { return noise(8.5, 7000, 0.5, 0, 0, 31); }, slice);
  add(
      "Vaccume_Applying.mp3", 1.3, true, [] { return motor(120, 2200, 2.0, 32); }, slice);
  add(
      "Brushing.mp3", 2.2, true, [] { return scrub(3.0, 8, 5000, 33); }, slice);
  // At 5.4 strokes a second 0.37 s holds almost exactly two strokes, so the rhythm runs on when
  // the slice repeats. Rate and length have to be changed together.
  add(
      "Shampoo.mp3", 0.37, true, [] { return scrub(0.6, 5.4, 2500, 34); }, slice);
  // 3.2 strokes a second over 1.56 s is very nearly five whole strokes. The space before the
  // extension is part of the name and helps to keep it apart from the pick sound.
  add(
      "Soap_Applying .mp3", 1.56, true, [] { return scrub(2.0, 3.2, 3000, 35); }, slice);
  // 6.45 times 0.31 is two whole strokes.
  add(
      "Towel_Rub .mp3", 0.31, true, [] { return scrub(0.6, 6.45, 2000, 36); }, slice);
  // 10.25 times 0.39 is four whole strokes.
  add(
      "comb_working.mp3", 0.39, true, [] { return scrub(0.6, 10.25, 6000, 37); }, slice);
  // Not looped, so it is made at exactly the listed length with nothing to spare.
  add(
      "Nail file_Applying.mp3", 0.78, false, [] { return scrub(0.78, 12, 4000, 38); },
      "drag slice of 0.78 s");
  add(
      "nail cutter_Applying.mp3", 0.2, false, [] { return click(2400, 0.06); }, "one per nail");
  add("Twizzer_Applying.mp3", 0.3, false, [] {
    return concat({click(2800, 0.04), tone(900, 1600, 0.12, Wave::Sine, 0.4)});
  });
  add("bottle_ suck.mp3", 0.8, false, [] {
    Sound s = noise(0.7, 900, 0.5, 0.05, 0.2, 39);
    tremolo(s, 9, 0.7);
    return s;
  });
  // Music for the headphones: cut at 5.0 s, so at least that long.
  add(
      "Ipod_Music_1.mp3", 5.5, false,
      [] {
        // 22 notes of 0.25 s give 5.5 s, half a second past the cut. The other two tunes also have
        // 22 notes; with fewer than 20 a tune would stop before the cut.
        return jingle({3, 7, 10, 7, 12, 10, 7, 3, 5, 8, 12, 8, 10, 7, 3, 3, 7, 10, 15, 10, 12, 15},
                      0.25);
      },
      "cut at 5.0 s: at least 5 s");
  add(
      "Ipod_Music_3.mp3", 5.5, false,
      [] {
        return jingle({0, 4, 7, 12, 7, 4, 5, 9, 12, 9, 5, 2, 7, 11, 14, 11, 7, 12, 7, 4, 0, 0},
                      0.25);
      },
      "cut at 5.0 s: at least 5 s");
  add(
      "Ipod_Music_4.mp3", 5.5, false,
      [] {
        return jingle({5, 5, 9, 12, 9, 5, 7, 10, 14, 10, 7, 9, 12, 16, 12, 9, 5, 9, 12, 17, 12, 5},
                      0.25);
      },
      "cut at 5.0 s: at least 5 s");
  // Eating.
  add("Carrot_eating.mp3", 0.8, false, [] { return crunch(4, 41, 4000); });
  add("Cucumber_Eating.mp3", 0.8, false, [] { return crunch(4, 42, 3000); });
  // The cutoff of 900, against 4000 for the carrot, takes the crispness out and leaves a soft
  // bite.
  add("Mangoe_eating.mp3", 0.8, false, [] { return crunch(4, 43, 900); });
  // Doctor.
  add("Heartbeat_Checking.mp3", 2.0, false, [] {
    Sound s;
    for (int i = 0; i < 2; ++i) {
      // A beat each second, with the weaker, lower second thump 0.22 s after the first. The last
      // one ends at 1.32 s.
      mixInto(s, tone(70, 50, 0.12, Wave::Sine, 0.9, 0.005, 0.08), i * 1.0);
      mixInto(s, tone(60, 45, 0.1, Wave::Sine, 0.7, 0.005, 0.07), i * 1.0 + 0.22);
    }
    return s;
  });
  add("Injection_applying.mp3", 0.5, false, [] {
    return concat({click(3000, 0.04), tone(1200, 700, 0.3, Wave::Sine, 0.3)});
  });
  add(
      "x_ray_seraching.mp3", 1.0, true,
      [] {
        Sound s = tone(300, 300, 1.5, Wave::Sine, 0.35, 0, 0);
        // Applied before the noise is mixed in, so only the tone pulses and the hiss stays level.
        // Four pulses a second fit the 1 s loop a whole number of times.
        tremolo(s, 4, 0.6);
        mixInto(s, noise(1.5, 800, 0.15, 0, 0, 51));
        return s;
      },
      "looped while the lens searches");
  add(
      "X_ray_Detected.mp3", 0.5, false,
      [] {
        return concat({tone(1200, 1200, 0.12, Wave::Square, 0.3), silence(0.05),
                       tone(1600, 1600, 0.2, Wave::Square, 0.3)});
      },
      "lower-case r: once at the lens pick");
  add(
      "X_Ray_Detected.mp3", 0.4, true,
      [] {
        // The silence is part of the loop: 0.15 s of beep and 0.25 s of quiet fill the listed 0.4
        // s and set the pace at 2.5 beeps a second.
        return concat({tone(1500, 1500, 0.15, Wave::Square, 0.3, 0.005, 0.02), silence(0.25)});
      },
      "capital R: looped while over the bone (a separate file from the lower-case one)");
  add(
      "ECG_Working.mp3", 1.0, true,
      [] {
        // 0.1 s of beep and 0.9 s of silence make one beep a second when looped.
        return concat({tone(1000, 1000, 0.1, Wave::Sine, 0.4, 0.005, 0.03), silence(0.9)});
      },
      "looped");
  add("Thermometer_Working.mp3", 0.4, false, [] { return tone(1500, 1500, 0.3, Wave::Sine, 0.4); });
  add(
      "Thermometer_Scale_UP.mp3", 1.0, true,
      [] {
        Sound s;
        // Four short notes start at 600, 750, 900 and 1050, each gliding up by 50. They last 0.2 s
        // and start 0.25 s apart, so the last ends at 0.95 s and leaves the usual gap before the
        // loop begins again.
        for (int i = 0; i < 4; ++i)
          mixInto(s, tone(600 + 150 * i, 650 + 150 * i, 0.2, Wave::Sine, 0.3, 0.01, 0.05),
                  i * 0.25);
        return s;
      },
      "looped while the reading rises");
  // Dress-up.
  add("Bow_applying.mp3", 0.6, false, [] { return dress(1500, 61); });
  add("Cap_applying.mp3", 0.6, false, [] { return dress(1200, 62); });
  add("Dress.mp3", 0.7, false, [] { return dress(1000, 63); });
  add("Glasses_Wearing.mp3", 0.6, false, [] { return dress(1800, 64); });
  add("Shoes_wearing.mp3", 0.6, false, [] { return dress(900, 65); });
  add("hair bow_Applying.mp3", 0.4, false, [] { return pop(800); });
  add("Hat_Applying.mp3", 0.4, false, [] { return pop(600); });
  add("Dress_Applying.mp3", 0.4, false, [] { return whoosh(0.35, 600, 4000, 66); });
  add("Glares_Applying.mp3", 0.4, false, [] { return sparkle(2000, 2, 0.08, 3); });
  add("Shoes_Applying.mp3", 0.4, false, [] {
    // Two low falling thumps with equal silence between them, one for each shoe.
    return concat({tone(200, 120, 0.08, Wave::Sine, 0.6), silence(0.08),
                   tone(220, 130, 0.08, Wave::Sine, 0.6)});
  });
  // Mini-games.
  add("character fall on floor.mp3", 0.5, false, [] {
    Sound s = tone(120, 40, 0.35, Wave::Sine, 0.9, 0.002, 0.25);
    mixInto(s, noise(0.15, 1200, 0.5, 0.001, 0.1, 71));
    return s;
  });
  add("Cycle passing.mp3", 0.6, false, [] { return whoosh(0.6, 300, 3000, 72); });
  add("Bow release.mp3", 0.4, false,
      [] { return tone(220, 140, 0.3, Wave::Triangle, 0.6, 0.001, 0.25); });
  add("balloon pop.mp3", 0.3, false, [] { return noise(0.18, 5000, 0.9, 0.001, 0.15, 73); });
  add("break wood jump.mp3", 0.5, false, [] {
    // A bright crack first, then a longer and duller burst, with the cutoff down from 3000 to
    // 1200.
    return concat(
        {noise(0.06, 3000, 0.9, 0.001, 0.04, 74), noise(0.25, 1200, 0.6, 0.001, 0.2, 75)});
  });
  add(
      "pig_slide.mp3", 1.0, true,
      [] {
        // Noise and tone are both made without fades and longer than the listed 1 s. The 400 tone
        // completes whole cycles in that second, so it meets itself at the loop point.
        Sound s = noise(1.5, 1500, 0.4, 0, 0, 76);
        mixInto(s, tone(400, 400, 1.5, Wave::Sine, 0.15, 0, 0));
        return s;
      },
      "seamless loop");
  add("pig falled in water.mp3", 0.8, false, [] {
    Sound s = noise(0.6, 2500, 0.8, 0.002, 0.5, 77);
    mixInto(s, tone(300, 80, 0.3, Wave::Sine, 0.5, 0.002, 0.2));
    return s;
  });
  add("gun shot.mp3", 0.25, false,
      [] { return tone(1400, 300, 0.18, Wave::Square, 0.35, 0.001, 0.12); });
  add("Monster  kill (1).mp3", 0.4, false, [] {
    // The falling chirp sets this sound apart from the second one, which rises. The double space
    // in both names is part of the name.
    return concat({noise(0.08, 1500, 0.7, 0.001, 0.05, 78), chirp(900, 300, 0.25, 20)});
  });
  add("Monster  kill (2).mp3", 0.4, false, [] {
    return concat({noise(0.08, 2000, 0.7, 0.001, 0.05, 79), chirp(700, 1400, 0.25, 20)});
  });
  return out;
}

}  // namespace assetgen
