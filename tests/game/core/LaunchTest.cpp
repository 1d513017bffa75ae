#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "game/core/CoreFixture.h"
#include "core/Globals.h"
#include "core/LanguageTable.h"
#include "core/Natives.h"
#include "core/QorMultiLanguageString.h"
#include "stagekit/FileUtils.h"
#include "stagekit/Scene.h"
#include "support/CaseName.h"

namespace {

using coretest::CoreTest;

class LaunchTest : public CoreTest {
 protected:
  // Called by each test and not by the fixture, since the launch reads the store, date, language
  // and window that the test sets beforehand.
  void launch() { ASSERT_TRUE(app.applicationDidFinishLaunching()); }
  // The store's lines up to the first scene's own writes (the home screen counts visits).
  std::vector<std::string> launchLines(size_t count) const {
    const auto& log = store.log();
    // The count is cut to the log's length, so a launch that writes too little gives a shorter
    // list and a failed comparison, not a read past the end.
    return {log.begin(), log.begin() + static_cast<std::ptrdiff_t>(std::min(count, log.size()))};
  }
  AppDelegate app;
};

struct FirstLaunchCase {
  int day;
  int month;  // 0 January
  int year;
  // The days of the month for today and the four days after it; the last one is also stored as
  // LastDate.
  std::array<int, 5> window;
};

class FirstLaunchTest : public LaunchTest, public testing::WithParamInterface<FirstLaunchCase> {};

// The whole first-launch block, in order, with its flushes; the done-flag comes last so a run
// stopped half-way repeats the block.
TEST_P(FirstLaunchTest, WritesTheBlockInOrderWithTheDoneFlagLast) {
  const FirstLaunchCase& c = GetParam();
  date.set(stagekit::LocalDateTime{c.year, c.month, c.day});
  launch();
  std::vector<std::string> expected = {"set TotalCoinsInGame=0", "flush"};
  // Each counter is flushed on its own, while the five reward days further down share the flush
  // that follows LastDate.
  for (int n = 1; n <= 6; ++n) {
    expected.push_back("set RemainingMiniGameToPlay_" + std::to_string(n) + "=0");
    expected.push_back("flush");
  }
  expected.push_back("set RemainingMinigameToPlay=6");
  expected.push_back("flush");
  for (int d : c.window)
    expected.push_back("set isRewardsOpenToday" + std::to_string(d) + "=false");
  // Only the day of the month is stored, so a window that runs from 29 April to 3 May ends with
  // LastDate=3.
  expected.push_back("set LastDate=" + std::to_string(c.window.back()));
  expected.push_back("flush");
  expected.push_back("set isGameLaunchFirstTime=true");
  expected.push_back("flush");
  // Then every launch's scene-scale keys.
  for (const char* line : {"set AdScaleRatio=1", "flush", "set Scale_Ratio=1", "flush",
                           "set Ad_Gravity_Bottom=true", "flush"}) {
    expected.push_back(line);
  }
  EXPECT_EQ(launchLines(expected.size()), expected);
  for (int d : c.window) EXPECT_TRUE(logged("Date Log " + std::to_string(d)));
  EXPECT_TRUE(logged("Last Date " + std::to_string(c.window.back())));
}

INSTANTIATE_TEST_SUITE_P(Dates, FirstLaunchTest,
                         testing::Values(FirstLaunchCase{10, 4, 2023, {10, 11, 12, 13, 14}},
                                         FirstLaunchCase{29, 3, 2023, {29, 30, 1, 2, 3}},
                                         FirstLaunchCase{31, 0, 2023, {31, 1, 2, 3, 4}},
                                         FirstLaunchCase{27, 1, 2023, {27, 28, 1, 2, 3}},
                                         FirstLaunchCase{27, 1, 2000, {27, 28, 29, 1, 2}},
                                         FirstLaunchCase{27, 1, 1900, {27, 28, 1, 2, 3}}),
                         [](const auto& info) {
                           char date[32];
                           std::snprintf(date, sizeof date, "%04d_%02d_%02d", info.param.year,
                                         info.param.month + 1, info.param.day);
                           // The stored month counts from 0, so the name adds 1: month 3 of 2023
                           // with day 29 reads 2023_04_29. The two years 2000 and 1900 differ in
                           // the leap day, so 27 February is followed by 28, 29, 1 in the one and
                           // by 28, 1, 2 in the other.
                           return std::string(date);
                         });

TEST_F(LaunchTest, LaterLaunchesSkipTheBlockButRewriteTheSceneScaleKeys) {
  // With the flag already set the block is skipped; otherwise it would write the coins back to 0.
  store.setBoolForKey("isGameLaunchFirstTime", true);
  store.setIntegerForKey("TotalCoinsInGame", 340);
  // A value other than 1, so the rewritten key shows that the launch does not keep what was
  // stored.
  store.setFloatForKey("Scale_Ratio", 0.5f);
  // Drops the lines of the writes just made, so the log begins with the launch's own.
  store.clearLog();
  launch();
  const std::vector<std::string> expected = {"set AdScaleRatio=1",         "flush",
                                             "set Scale_Ratio=1",          "flush",
                                             "set Ad_Gravity_Bottom=true", "flush"};
  EXPECT_EQ(launchLines(expected.size()), expected);
  EXPECT_EQ(totalGameCoin, 340);
}

TEST_F(LaunchTest, AStoredBalanceOutsideTheWalletsRangeIsClampedOnLoad) {
  const std::pair<int, int> cases[] = {{-500, 0},
                                       {-1, 0},
                                       {INT_MIN, 0},
                                       {0, 0},
                                       {PersistentKeys::kMostCoins, PersistentKeys::kMostCoins},
                                       {PersistentKeys::kMostCoins + 1, PersistentKeys::kMostCoins},
                                       {INT_MAX, PersistentKeys::kMostCoins}};
  for (const auto& [stored, loaded] : cases) {
    SCOPED_TRACE(stored);
    // Without the flag the first-launch block would run and replace the stored balance with 0
    // before it could be loaded.
    store.setBoolForKey("isGameLaunchFirstTime", true);
    store.setIntegerForKey("TotalCoinsInGame", stored);
    // None of the expected results, so a launch that left the global untouched would fail in every
    // case.
    totalGameCoin = 12345;
    launch();
    EXPECT_EQ(totalGameCoin, loaded);
  }
}

// Everything the launch writes reaches the store as one commit before the first frame: the
// first-launch block (so a launch killed half-way leaves none of it), the scene-scale keys and
// the home screen's daily visit.
TEST_F(LaunchTest, TheLaunchWritesAreOneCommit) {
  // Month 4 is May, and day 10 gives the window 10 to 14, which is why the keys for days 10 and 12
  // can be looked up below.
  date.set(stagekit::LocalDateTime{2023, 4, 10});
  launch();
  // The first write of the block gives the group that all the other keys are compared with.
  const int block = store.groupOfWrite("TotalCoinsInGame");
  EXPECT_NE(block, 0);
  for (const char* key :
       {"RemainingMiniGameToPlay_1", "RemainingMiniGameToPlay_6", "RemainingMinigameToPlay",
        "isRewardsOpenToday12", "LastDate", "isGameLaunchFirstTime", "AdScaleRatio", "Scale_Ratio",
        "Ad_Gravity_Bottom", "isRewardsOpenToday10"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store.groupOfWrite(key), block);
  }
}

TEST_F(LaunchTest, ABlockStoppedHalfWayRunsAgain) {
  // Coins and counters were written, the done-flag was not.
  store.setIntegerForKey("TotalCoinsInGame", 0);
  // These two values are what a partial block leaves; the flag is deliberately not among them, as
  // it alone decides whether the block runs.
  store.setIntegerForKey("RemainingMinigameToPlay", 6);
  store.clearLog();
  date.set(stagekit::LocalDateTime{2023, 4, 10});
  launch();
  // Exactly one write, ending the window 10 to 14, shows that the block ran through once more.
  EXPECT_EQ(store.writesOf("LastDate"), std::vector<std::string>{"set LastDate=14"});
  EXPECT_TRUE(store.getBoolForKey("isGameLaunchFirstTime"));
}

struct LanguageCase {
  const char* deviceCode;
  bool chosen;
  // Counts only when a choice was made and the id is in the table: 54 is ignored in the case
  // without a choice, and 99 is out of range, so both take the device's language.
  int storedId;
  // The id passed to the Java side, before folding; the settled id is the one left in LanguageID.
  // They differ only where the first is 13: an English device reports 13 and settles on 10.
  int reported;
  int settled;
};

class LaunchLanguageTest : public LaunchTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(LaunchLanguageTest, ReportsBeforeFoldingEnglish) {
  const LanguageCase& c = GetParam();
  services.device().setLanguageCode(c.deviceCode);
  store.setBoolForKey("IsLocalAppLanguage", c.chosen);
  store.setIntegerForKey("MyMultiLanguageID", c.storedId);
  launch();
  const std::vector<std::string> calls = bridge.calls();
  // Guards the call to front() below, which must not be made on an empty list.
  ASSERT_FALSE(calls.empty()) << "the language is reported to the Java side";
  // The report has to be the first call over the bridge, ahead of anything else the launch sends,
  // and must not be repeated.
  EXPECT_EQ(calls.front(), "call_multilang(" + std::to_string(c.reported) + ")");
  EXPECT_EQ(bridge.count("call_multilang(" + std::to_string(c.reported) + ")"), 1u);
  EXPECT_EQ(LanguageID, c.settled);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LaunchLanguageTest,
    testing::Values(LanguageCase{"en", false, 0, 13, 10},   // English device
                    LanguageCase{"xx", false, 0, 13, 10},   // a code the table lacks
                    LanguageCase{"fr", false, 54, 19, 19},  // no choice: the device
                    LanguageCase{"en", true, 54, 54, 54},   // a stored choice wins
                    LanguageCase{"fr", true, 13, 13, 10},   // a stored 13 is folded
                    LanguageCase{"fr", true, 99, 19, 19}),  // out of the table: the device
    [](const auto& info) {
      const LanguageCase& c = info.param;
      return stagekit::test::caseName(std::string(c.deviceCode) +
                                      (c.chosen ? " chosen " : " not chosen ") +
                                      std::to_string(c.storedId));
    });

struct SurfaceCase {
  float width;
  float height;
  bool iphone;
  float pixelScale = 0;  // a host whose input units are not pixels: pixels per unit
};

class SurfaceTest : public LaunchTest, public testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceTest, SetsTheDeviceFlagsAndTheDesignSpace) {
  const SurfaceCase& c = GetParam();
  // Zero stands for a window whose units are pixels, so the frame size alone describes it.
  // Otherwise the frame is given in units and the surface in pixels: 320 x 480 pixels at a scale
  // of 2 make a frame of 160 x 240.
  if (c.pixelScale > 0) {
    director->setFrameSize(c.width / c.pixelScale, c.height / c.pixelScale);
    director->setSurfacePixelSize(c.width, c.height);
  } else {
    director->setFrameSize(c.width, c.height);
  }
  launch();
  // The flag follows the surface's pixels and not its units: a frame of 320 x 480 units with 2
  // pixels each has 640 x 960 pixels and does not count, while 320 x 480 pixels do in either
  // orientation.
  EXPECT_EQ(iphone, GetParam().iphone);
  // These two flags and the button scale come out the same on each surface in the table.
  EXPECT_FALSE(isIphone5);
  EXPECT_TRUE(isIphonneeeee);
  EXPECT_FLOAT_EQ(BtnScaleY, 0.8f);
  // The design space stays the same whatever the surface's shape, so even a landscape window is
  // laid out as 768 x 1024.
  EXPECT_EQ(director->getWinSize(), stagekit::Size(768, 1024));
  EXPECT_FALSE(director->isDisplayStats());
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
  ASSERT_NE(director->getRunningScene(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, SurfaceTest,
    testing::Values(SurfaceCase{320, 480, true}, SurfaceCase{480, 320, true},
                    SurfaceCase{640, 960, false}, SurfaceCase{320, 568, false},
                    SurfaceCase{768, 1024, false}, SurfaceCase{1080, 1920, false},
                    // A high-density window: 160 x 240 units of 2 pixels,
                    // and 320 x 480 units of 2 pixels.
                    SurfaceCase{320, 480, true, 2}, SurfaceCase{640, 960, false, 2}),
    [](const auto& info) {
      char surface[48];
      std::snprintf(surface, sizeof surface, "%gx%g%s", static_cast<double>(info.param.width),
                    static_cast<double>(info.param.height),
                    info.param.pixelScale > 0 ? "_pixels_of_a_hidpi_window" : "");
      // The suffix keeps the high-density cases apart from the plain ones with the same pixel
      // size, which would otherwise share a name.
      return std::string(surface);
    });

struct EarlyNativesCase {
  const char* when;
  bool beforeAnyDirector;  // the library is loaded before the surface and its director exist
};

class EarlyNativesTest : public LaunchTest, public testing::WithParamInterface<EarlyNativesCase> {};

// The Java side mounts the expansion file and reports its size before the engine is ready:
// the launch runs that work first, so the first screen already reads from the mounted folder.
TEST_P(EarlyNativesTest, RunBeforeAnythingIsLoaded) {
  const std::string mount = services.tempDir() + "obb";
  std::filesystem::create_directories(mount + "/QOR");
  // The table sits in the QOR folder under the mount and holds a key made up for this test, so
  // finding it later proves which folder was read.
  std::ofstream(mount + "/QOR/MultiLanguage.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>Mounted</key><array><string>from the expansion file</string></array>"
         "</dict></plist>\n";
  // Removes the fixture's director, so the calls below are made while none exists.
  if (GetParam().beforeAnyDirector) director.reset();
  // The calls come from a second thread, as they would from the Java side. It is joined before any
  // check, so what the checks see does not depend on timing.
  std::thread java([&mount] {
    Natives::getMountFilePath(mount.c_str());
    Natives::ScaleMyView("50");
  });
  java.join();
  // Still the value from before the call: the natives only queue their work, and nothing has run
  // the queue yet.
  EXPECT_FLOAT_EQ(ScalePixels, 100.0f) << "queued for the engine's thread";
  // The launch needs a director, so one is made again here with the same picture source that the
  // fixture uses.
  if (!director) {
    director = std::make_unique<stagekit::Director>();
    director->setTextureSource(&textures);
  }
  launch();
  // The mount path is not used as given: the search path is its QOR folder, with a closing slash.
  EXPECT_EQ(services.files().getSearchPaths(), std::vector<std::string>{mount + "/QOR/"});
  EXPECT_EQ(towerPositions.count("Mounted"), 1u) << "the table was read from the mounted folder";
  // The text "50" arrives as 51, one more than the number sent.
  EXPECT_FLOAT_EQ(ScalePixels, 51.0f);
  EXPECT_EQ(bridge.count("taskbarRemoveCallback()"), 1u) << "no scene was running yet";
  // Two further frames would run the queued work again if the launch had left it in the queue.
  advanceFrames(2);
  EXPECT_EQ(bridge.count("taskbarRemoveCallback()"), 1u) << "run once";
}

INSTANTIATE_TEST_SUITE_P(Order, EarlyNativesTest,
                         testing::Values(EarlyNativesCase{"with the director made", false},
                                         EarlyNativesCase{"before any director", true}),
                         stagekit::test::caseNameOf(&EarlyNativesCase::when));

TEST_F(LaunchTest, LoadsTheLocalisationTableOfThePack) {
  launch();
  // MultiLanguage.plist of the asset pack: a text per language for each key, read as it stands.
  const auto found = towerPositions.find("Target Score");
  ASSERT_NE(found, towerPositions.end());
  // The ids index this list directly, so a list shorter than the language count would leave some
  // ids without a text.
  EXPECT_EQ(found->second.size(), static_cast<std::size_t>(kLanguageCount));
  // Position 10 holds the English text, which fits the folding of 13 to 10 at launch; 19 is the id
  // that "fr" maps to.
  EXPECT_EQ(found->second[10], "Target Score");
  EXPECT_EQ(found->second[19], "Score à atteindre");
  EXPECT_STREQ(QorMultiLanguageString("Target Score"), "Target Score");
}

TEST_F(LaunchTest, AsksForTheSurfaceBits) {
  // The request is kept by the Application class itself, so it can be read back without a launch
  // or a window.
  app.initGLContextAttrs();
  const stagekit::GLContextAttrs attrs = stagekit::Application::getGLContextAttrs();
  EXPECT_EQ(attrs.redBits, 8);
  EXPECT_EQ(attrs.greenBits, 8);
  EXPECT_EQ(attrs.blueBits, 8);
  EXPECT_EQ(attrs.alphaBits, 8);
  EXPECT_EQ(attrs.depthBits, 24);
  EXPECT_EQ(attrs.stencilBits, 8);
}

struct VolumeCase {
  int music;
  int effects;
  float musicVolume;
  float effectsVolume;
};

class ForegroundTest : public LaunchTest, public testing::WithParamInterface<VolumeCase> {};

// Coming back restores the music with the sound switch on; the effects only when both the
// sound switch and `effects` are on, so sound switched off stays off.
TEST_P(ForegroundTest, RestoresVolumesByTheSoundSwitch) {
  launch();
  // Set after the launch, so the case's switches are the ones in force when the application goes
  // to the background.
  music = GetParam().music;
  effects = GetParam().effects;
  auto& audio = services.audio();
  app.applicationDidEnterBackground();
  EXPECT_TRUE(director->isPaused());
  // Both volumes drop to 0 whatever the switches say, so the values read after the return were set
  // by the return itself.
  EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
  EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
  app.applicationWillEnterForeground();
  EXPECT_FALSE(director->isPaused());
  EXPECT_EQ(audio.getBackgroundMusicVolume(), GetParam().musicVolume);
  EXPECT_EQ(audio.getEffectsVolume(), GetParam().effectsVolume);
  // Silence in the background goes through the volumes alone; were the switch changed instead, the
  // return could not tell a sound that had been on from one that was off.
  EXPECT_EQ(music, GetParam().music) << "the sound switch survives the trip";
}

INSTANTIATE_TEST_SUITE_P(Switches, ForegroundTest,
                         testing::Values(VolumeCase{1, 1, 1.0f, 1.0f}, VolumeCase{0, 1, 0.0f, 0.0f},
                                         VolumeCase{1, 0, 1.0f, 0.0f},
                                         VolumeCase{0, 0, 0.0f, 0.0f}),
                         [](const auto& info) {
                           return "music_" + std::to_string(info.param.music) + "_effects_" +
                                  std::to_string(info.param.effects);
                         });

TEST_F(LaunchTest, BackgroundPausesAndForegroundResumesEveryEffect) {
  launch();
  auto& audio = services.audio();
  // Forgets the audio calls made during the launch, so the list holds only those of the trip.
  audio.clearCalls();
  app.applicationDidEnterBackground();
  app.applicationWillEnterForeground();
  using Kind = stagekit::AudioCall::Kind;
  // Compares the kinds of the calls and their order, not the volumes they carry. Going away pauses
  // before the volumes drop; coming back resumes first, then sets the music and last the effects.
  std::vector<Kind> kinds;
  for (const auto& call : audio.calls()) kinds.push_back(call.kind);
  const std::vector<Kind> expected = {Kind::PAUSE_ALL,  Kind::EFFECTS_VOLUME, Kind::MUSIC_VOLUME,
                                      Kind::RESUME_ALL, Kind::MUSIC_VOLUME,   Kind::EFFECTS_VOLUME};
  EXPECT_EQ(kinds, expected);
}

}  // namespace
