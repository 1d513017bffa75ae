// The mixer's effect ids, channel pool and sound loading, on SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <vector>

#include "support/LogRecorder.h"
#include "support/ServiceInstall.h"
#include "stagekit/MixerAudioEngine.h"
#include "support/ServicesFixture.h"

using namespace stagekit;
using stagekit::test::LogRecorder;

namespace {

// Writes a short 16-bit mono WAV tone.
void writeWav(const std::string& path) {
  // A tenth of a second at this rate is 2205 samples, or 4410 bytes of data.
  const uint32_t rate = 22050;
  std::vector<int16_t> samples(rate / 10);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.06));
  }
  // Both helpers write the bytes in the host's order, which is the order WAV expects on a
  // little-endian machine.
  auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<char*>(&v), 2); };
  uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of
  // the data chunk's header, then the samples. Here that is 36 + 4410 = 4446.
  u32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);  // mono
  u32(out, rate);
  // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree with
  // mono 16-bit samples.
  u32(out, rate * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

class MixerAudioEngineTest : public stagekit::test::ServicesTest {
 protected:
  // The dummy driver plays in silence on any machine; an explicit choice of driver stands.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

  void SetUp() override {
    services.files().setSearchPaths({services.tempDir()});
    for (const char* name : {"setting button.mp3", "Happy (3).m4a", "Looking Left & Right (2).m4a",
                             "two  spaces.wav", "tone.wav"}) {
      writeWav(services.tempDir() + name);
    }
    std::ofstream(services.tempDir() + "noise.mp3") << "this is not a sound at all";
    ASSERT_TRUE(engine.openDevice()) << "run with SDL_AUDIODRIVER=dummy";
  }

  MixerAudioEngine engine;
};

// The device, and the mixer library, open with the first sound wanted, not when the engine is
// made (start-up waits for neither); calls before it are accepted and remembered.
TEST_F(MixerAudioEngineTest, TheDeviceOpensWithTheFirstSound) {
  MixerAudioEngine fresh;
  EXPECT_FALSE(fresh.isDeviceOpen());
  fresh.setEffectsVolume(0.5f);
  fresh.pauseAllEffects();
  EXPECT_FALSE(fresh.isDeviceOpen());
  const unsigned id = fresh.playEffect("tone.wav", true);
  EXPECT_TRUE(fresh.isDeviceOpen());
  EXPECT_TRUE(fresh.isEffectPlaying(id));
  EXPECT_FLOAT_EQ(fresh.getEffectsVolume(), 0.5f);
}

TEST_F(MixerAudioEngineTest, NamesAreTakenExactlyAndDecodedByContent) {
  for (const char* name :
       {"setting button.mp3", "Happy (3).m4a", "Looking Left & Right (2).m4a", "two  spaces.wav"}) {
    SCOPED_TRACE(name);
    // Looped, because the 0.1 s tone might otherwise end before the check.
    unsigned id = engine.playEffect(name, true);
    EXPECT_TRUE(engine.isEffectPlaying(id));
  }
  // A near name is another name.
  LogRecorder log;
  // One space instead of two must not find the file: the play still returns an id, but nothing
  // sounds and one error is logged.
  EXPECT_FALSE(engine.isEffectPlaying(engine.playEffect("two spaces.wav", true)));
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(MixerAudioEngineTest, IdsAreFreshAndNeverZeroEvenWhenNothingPlays) {
  LogRecorder quiet;
  std::set<unsigned> ids;
  for (int i = 0; i < 40; ++i) {
    // Stopping everything each round keeps the channel pool from filling up. A repeated id would
    // leave the set smaller than 40 x 2 = 80.
    ids.insert(engine.playEffect("tone.wav", true));
    ids.insert(engine.playEffect("missing.wav"));
    engine.stopAllEffects();
  }
  EXPECT_EQ(ids.size(), 80u);
  EXPECT_EQ(ids.count(0), 0u);
}

TEST_F(MixerAudioEngineTest, StaleIdsStopNothingOnTheirOldChannel) {
  unsigned first = engine.playEffect("tone.wav", true);
  engine.stopEffect(first);
  // The freed channel is the first free one, so the next effect takes it.
  unsigned second = engine.playEffect("tone.wav", true);
  // An id already stopped, the zero that is never handed out, and a number this test was never
  // given.
  for (unsigned stale : {first, 0u, 999999u}) {
    engine.stopEffect(stale);
    engine.pauseEffect(stale);
  }
  EXPECT_TRUE(engine.isEffectPlaying(second));

  engine.stopAllEffects();
  unsigned third = engine.playEffect("tone.wav", true);
  // This id went stale through stopAllEffects rather than its own stopEffect, and must be just as
  // powerless.
  engine.stopEffect(second);
  EXPECT_TRUE(engine.isEffectPlaying(third));
  engine.stopEffect(third);
  EXPECT_FALSE(engine.isEffectPlaying(third));
}

TEST_F(MixerAudioEngineTest, AFinishedEffectsIdStopsNothingOnItsReusedChannel) {
  // Looping, so that the 0.1 s tone cannot end on the wall clock before the test ends it.
  unsigned finished = engine.playEffect("tone.wav", true);
  ASSERT_TRUE(engine.isEffectPlaying(finished));
  // The effect ends behind the engine's back: the mixer frees its channel (0, the first free
  // one) without the engine being told, which is what a one-shot reaching its end does.
  Mix_HaltChannel(0);
  EXPECT_FALSE(engine.isEffectPlaying(finished));
  unsigned next = engine.playEffect("tone.wav", true);
  ASSERT_TRUE(Mix_Playing(0));  // the only effect, on the freed channel
  engine.pauseEffect(finished);
  engine.stopEffect(finished);
  EXPECT_TRUE(engine.isEffectPlaying(next));
  // A paused effect still counts as playing for the engine, so a pause wrongly applied through the
  // stale id would show only in the mixer's own flag.
  EXPECT_FALSE(Mix_Paused(0));
}

TEST_F(MixerAudioEngineTest, FullPoolDropsThePlayAndItsIdStopsNothing) {
  std::vector<unsigned> playing;
  // Looping effects hold their channels, so the pool stays full until the test frees one.
  for (int i = 0; i < MixerAudioEngine::kChannelCount; ++i) {
    playing.push_back(engine.playEffect("tone.wav", true));
  }
  // A paused effect keeps its channel.
  engine.pauseEffect(playing[3]);

  LogRecorder log;
  // With no channel left the play is dropped, yet the caller gets a usable non-zero id that
  // matches no playing effect.
  unsigned dropped = engine.playEffect("tone.wav", true);
  EXPECT_NE(dropped, 0u);
  EXPECT_FALSE(engine.isEffectPlaying(dropped));
  engine.stopEffect(dropped);
  for (unsigned id : playing) EXPECT_TRUE(engine.isEffectPlaying(id)) << id;

  // Freeing one channel makes room for exactly one more effect, which must not take the paused
  // effect's channel; the resume below confirms that.
  engine.stopEffect(playing[10]);
  unsigned next = engine.playEffect("tone.wav", true);
  EXPECT_TRUE(engine.isEffectPlaying(next));
  engine.resumeEffect(playing[3]);
  EXPECT_TRUE(engine.isEffectPlaying(playing[3]));
}

TEST_F(MixerAudioEngineTest, MissingOrUndecodableSoundLogsOneErrorAndPlaysNothing) {
  for (const char* name : {"nowhere.mp3", "noise.mp3"}) {
    SCOPED_TRACE(name);
    LogRecorder log;
    // Three plays and a preload make four requests for each name, and the failure is still logged
    // once. The recorder is new for each name, so the count starts at zero.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(engine.isEffectPlaying(engine.playEffect(name)));
    engine.preloadEffect(name);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(name), std::string::npos);
  }
}

TEST_F(MixerAudioEngineTest, VolumesClampAndMusicCallsAreHarmless) {
  unsigned id = engine.playEffect("tone.wav", true);
  engine.setEffectsVolume(0.25f);
  EXPECT_FLOAT_EQ(engine.getEffectsVolume(), 0.25f);
  // Volumes are kept within 0 to 1, so 3.0 becomes 1.0 and the -1.0 below becomes 0.0.
  engine.setEffectsVolume(3.0f);
  EXPECT_FLOAT_EQ(engine.getEffectsVolume(), 1.0f);
  engine.setBackgroundMusicVolume(-1.0f);
  EXPECT_FLOAT_EQ(engine.getBackgroundMusicVolume(), 0.0f);
  // No music has been started, so these calls have nothing to act on and must simply return.
  engine.pauseBackgroundMusic();
  engine.resumeBackgroundMusic();
  engine.pauseAllEffects();
  // Paused effects still count as playing, since they keep their channels and can be resumed.
  EXPECT_TRUE(engine.isEffectPlaying(id));
  engine.resumeAllEffects();
  EXPECT_TRUE(engine.isEffectPlaying(id));
}

TEST_F(MixerAudioEngineTest, UnloadingASoundStopsItsEffectsOnly) {
  unsigned tone = engine.playEffect("tone.wav", true);
  unsigned click = engine.playEffect("setting button.mp3", true);
  engine.unloadEffect("tone.wav");
  EXPECT_FALSE(engine.isEffectPlaying(tone));
  EXPECT_TRUE(engine.isEffectPlaying(click));
  // Unloading is not final: the next play by name loads the sound again.
  EXPECT_TRUE(engine.isEffectPlaying(engine.playEffect("tone.wav", true)));
}

TEST(RecordingAudioEngineTest, RecordsCallsWithTheClockAndTracksWhatPlays) {
  RecordingAudioEngine audio;
  double now = 2.5;
  // The clock reads the local variable by reference, so assigning to it moves the time stamped on
  // later calls.
  audio.setClock([&] { return now; });
  unsigned dryer = audio.playEffect("Hair Dryer_working.mp3", true);
  now = 3.0;
  unsigned click = audio.playEffect("setting button.mp3");
  EXPECT_EQ(audio.playingLoops(), std::vector<unsigned>{dryer});
  // Ends the one-shot effects and leaves loops running, so a test can decide when a sound is over
  // without waiting.
  audio.finishEffects();
  EXPECT_FALSE(audio.isEffectPlaying(click));
  EXPECT_TRUE(audio.isEffectPlaying(dryer));
  audio.stopEffect(click);  // stale: changes nothing
  EXPECT_TRUE(audio.isEffectPlaying(dryer));
  audio.stopEffect(dryer);
  EXPECT_TRUE(audio.playingIds().empty());

  // Two plays and two stops, the stale stop included.
  ASSERT_EQ(audio.calls().size(), 4u);
  EXPECT_EQ(audio.calls()[0].time, 2.5);
  EXPECT_TRUE(audio.calls()[0].loop);
  EXPECT_EQ(audio.calls()[1].time, 3.0);
  EXPECT_EQ(audio.playCount("setting button.mp3"), 1);
  // The name can still be looked up after the effect has stopped.
  EXPECT_EQ(audio.nameOf(dryer), "Hair Dryer_working.mp3");
}

TEST(AudioEngineInstanceTest, WithoutAnInstalledEngineCallsAreSilentlyAccepted) {
  test::ServiceInstall<AudioEngine> none(nullptr);  // the former engine comes back however it ends
  AudioEngine* silent = AudioEngine::getInstance();
  ASSERT_NE(silent, nullptr);
  // Even with nothing to play them, effects get non-zero ids that differ from each other, so
  // callers need no special case for a missing engine.
  unsigned a = silent->playEffect("x.mp3");
  EXPECT_NE(a, 0u);
  EXPECT_NE(silent->playEffect("x.mp3"), a);
  silent->stopAllEffects();
}

}  // namespace
