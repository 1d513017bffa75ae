/*
 * Drives the entry points that the Java side calls and the demoClass calls that go the other way,
 * against a fixture that records log lines, bridge calls, store writes and message boxes. A size
 * report, a mount path or an advertising notice is queued by the native and takes effect at the
 * start of the next frame, so the tests call, advance a frame and then look. Calls in the other
 * direction reach the bridge at once. ScalePixels is a global shared by the tests, and they expect
 * it to be 100 before a report arrives.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "game/core/CoreFixture.h"
#include "core/Natives.h"
#include "core/SceneSwitchAdditions.h"
#include "core/demoClass.h"
#include "stagekit/FileUtils.h"
#include "stagekit/Scene.h"
#include "support/CaseName.h"

namespace {

using stagekit::Scene;
using stagekit::Vec2;

class NativesTest : public coretest::CoreTest {
 public:
  // For the checks of the command-line table.
  using coretest::CoreTest::logged;
  using coretest::CoreTest::services;

 protected:
  // Gives a test a scene that is already running, because a size report takes another path when
  // there is none. The frame at the end lets the director finish starting the scene before any
  // report is sent.
  Scene* runScene() {
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    installSceneSwitchAdditions(*director);
    advanceFrames(1);
    return scene;
  }
};

// One size report and what it must leave behind. ScalePixels becomes the parsed number plus 1. The
// scene's target scale is ScalePixels / 100 with gravity at the bottom, and 0.01 - ScalePixels /
// 100 otherwise; a scene whose Y scale differs from the target is rescaled. For "50" with gravity
// at the bottom, the target is 51 / 100 = 0.51, which differs from a scene at 1.0.
struct SizeReportCase {
  const char* text;
  bool gravityBottom;
  float sceneScaleY;  // before the report
  float scalePixels;
  // Y is 1 with gravity at the bottom and 0 with gravity at the top, whether or not the scene is
  // rescaled.
  Vec2 anchor;
  bool rescaled;  // set back to 1, scaled to (1, 1) over 0.5 s, "Scale_Ratio" stored
  const char* logLine;
};

class SizeReportTest : public NativesTest, public testing::WithParamInterface<SizeReportCase> {};

TEST_P(SizeReportTest, ReanchorsTheRunningScene) {
  const SizeReportCase& c = GetParam();
  store.setBoolForKey("Ad_Gravity_Bottom", c.gravityBottom);
  Scene* scene = runScene();
  scene->setScaleY(c.sceneScaleY);
  // Drops the writes made while preparing the case, so that the exact comparison below sees just
  // those of the report.
  store.clearLog();
  Natives::ScaleMyView(c.text);
  // The report is only queued by the call above; this frame carries it out.
  advanceFrames(1);
  EXPECT_FLOAT_EQ(ScalePixels, c.scalePixels);
  EXPECT_EQ(scene->getAnchorPoint(), c.anchor);
  EXPECT_TRUE(logged(c.logLine));
  // With a scene running the Java side is not called back, unlike in the test without a scene.
  EXPECT_TRUE(bridge.calls().empty());
  if (c.rescaled) {
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
    // One frame is far shorter than the 0.5 s action, so it must still be running here. Its end is
    // checked after the half second below.
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(store.log(), (std::vector<std::string>{"set Scale_Ratio=1", "flush"}));
    advanceSeconds(0.5);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
  } else {
    EXPECT_FLOAT_EQ(scene->getScaleY(), c.sceneScaleY);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(store.log().empty());
  }
  EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f) << "the scene does not change size";
}

// A text without a number reads as 0 and so gives 1 pixel. The last text is clamped to 2147483647,
// the largest int, yet ScalePixels is expected at 2147483648: the 1 has to be added in floating
// point, as an int sum would overflow.
INSTANTIATE_TEST_SUITE_P(
    Reports, SizeReportTest,
    testing::Values(
        SizeReportCase{"50", true, 1.0f, 51.0f, {0.5f, 1.0f}, true, "50 View Scale"},
        // target 99 + 1 over 100 is 1.0: nothing is scaled nor stored.
        SizeReportCase{"99", true, 1.0f, 100.0f, {0.5f, 1.0f}, false, "99 View Scale"},
        // target 0.01 - 0.21 = -0.2 differs.
        SizeReportCase{"20", false, 1.0f, 21.0f, {0.5f, 0.0f}, true, "20 View Scale"},
        // a scene already at the target stays.
        SizeReportCase{"50", true, 0.51f, 51.0f, {0.5f, 1.0f}, false, "50 View Scale"},
        SizeReportCase{"abc", true, 1.0f, 1.0f, {0.5f, 1.0f}, true, "0 View Scale"},
        SizeReportCase{
            "2147483648", true, 1.0f, 2147483648.0f, {0.5f, 1.0f}, true, "2147483647 View Scale"}),
    [](const auto& info) {
      // The scene's scale is part of the name because "50" with gravity at the bottom occurs
      // twice, at scales 1 and 0.51, and GoogleTest requires unique names within a suite.
      const SizeReportCase& c = info.param;
      char scene[32];
      std::snprintf(scene, sizeof scene, " scene %g", static_cast<double>(c.sceneScaleY));
      return stagekit::test::caseName(
          std::string(c.text) + (c.gravityBottom ? " gravity bottom" : " gravity top") + scene);
    });

// Without a running scene there is nothing to anchor or scale, so the report updates ScalePixels
// (0 + 1 = 1), asks the Java side for taskbarRemoveCallback and leaves the store untouched.
TEST_F(NativesTest, ASizeReportWithNoSceneOnlyCallsTheJavaSide) {
  Natives::ScaleMyView("no number");
  advanceFrames(1);
  EXPECT_FLOAT_EQ(ScalePixels, 1.0f);
  EXPECT_EQ(bridge.calls(), std::vector<std::string>{"taskbarRemoveCallback()"});
  EXPECT_TRUE(logged("0 View Scale"));
  EXPECT_TRUE(store.log().empty());
}

// Null and "" differ from a text without digits: "no number" still counts as a report of 0, while
// these two change nothing at all. The frame is advanced so that work queued by mistake would show
// up.
TEST_F(NativesTest, NullAndEmptyTextsAreIgnored) {
  Scene* scene = runScene();
  for (const char* text : {static_cast<const char*>(nullptr), ""}) {
    Natives::ScaleMyView(text);
    Natives::getMountFilePath(text);
  }
  advanceFrames(1);
  EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
  EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(bridge.calls().empty());
  EXPECT_EQ(services.files().getSearchPaths().size(), 1u);
}

// Work of the natives never runs inside the caller's own code, on the engine's thread too: it
// waits for the start of the next frame, before that frame's input and updates.
TEST_F(NativesTest, AReportOnTheEnginesThreadWaitsForTheNextFrame) {
  store.setBoolForKey("Ad_Gravity_Bottom", true);
  Scene* scene = runScene();
  Natives::ScaleMyView("50");
  Natives::isAdColonyAdAvailable();
  // Nothing may have changed yet, although the calls came from the engine's own thread. Both kinds
  // of work are checked, the size report and the message box.
  EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
  EXPECT_TRUE(services.device().messageBoxes().empty());
  director->pause();
  advanceFrames(1);  // a paused engine still runs the work
  EXPECT_FLOAT_EQ(ScalePixels, 51.0f);
  EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 1.0f));
  EXPECT_EQ(services.device().messageBoxes().size(), 1u);
  // A second frame shows that the queue is emptied when it runs; a notice left in it would open
  // another box.
  advanceFrames(1);
  EXPECT_EQ(services.device().messageBoxes().size(), 1u) << "run once";
}

TEST_F(NativesTest, AReportFromAnotherThreadWaitsForTheEnginesNextFrame) {
  store.setBoolForKey("Ad_Gravity_Bottom", true);
  Scene* scene = runScene();
  // The thread is joined before anything is read, so the report has surely been made by then. An
  // unchanged ScalePixels therefore means that the work is waiting, and not that the thread was
  // slow.
  std::thread javaThread([] { Natives::ScaleMyView("50"); });
  javaThread.join();
  EXPECT_FLOAT_EQ(ScalePixels, 100.0f) << "nothing changes off the engine's thread";
  EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 0.5f));
  advanceFrames(1);
  EXPECT_FLOAT_EQ(ScalePixels, 51.0f);
  EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 1.0f));
}

// The search folder is the QOR folder inside the mount, which has to exist before the frame that
// handles the path. The stored search path ends in a slash, while the logged paths do not.
TEST_F(NativesTest, TheMountFolderBecomesTheOnlySearchFolder) {
  const std::string mount = services.tempDir() + "obb";
  std::filesystem::create_directories(mount + "/QOR");
  Natives::getMountFilePath(mount.c_str());
  advanceFrames(1);
  EXPECT_EQ(services.files().getSearchPaths(), std::vector<std::string>{mount + "/QOR/"});
  EXPECT_TRUE(logged("getMountFilePath  1: " + mount + "/QOR"));
  EXPECT_TRUE(logged("getMountFilePath : " + mount + "/QOR"));
}

// Here the folder is never created. The earlier search paths must survive, since replacing them
// with a missing folder would leave the game without its files.
TEST_F(NativesTest, AMissingMountFolderKeepsTheSearchPaths) {
  const std::vector<std::string> before = services.files().getSearchPaths();
  const std::string mount = services.tempDir() + "no-such-mount";
  Natives::getMountFilePath(mount.c_str());
  advanceFrames(1);
  EXPECT_EQ(services.files().getSearchPaths(), before);
  EXPECT_TRUE(logged(mount + "/QOR is not a folder"));
}

// Both notices are queued before the same frame, and their boxes must come out in the order of the
// calls.
TEST_F(NativesTest, TheAdvertisingNoticesShowTheirMessageBoxes) {
  Natives::isAdColonyAdAvailable();
  Natives::AdColonyVideoShown();
  advanceFrames(1);
  const auto& boxes = services.device().messageBoxes();
  // Stops the test when a box is missing, before the indexing below reads past the end.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].message, "AdColony ad Available");
  EXPECT_EQ(boxes[0].title, "AdColony ad Available");
  EXPECT_EQ(boxes[1].message, "AdColony Video Compelte");
  EXPECT_EQ(boxes[1].title, "AdColony Video Compelte");
}

// saveShareCallback and getKeyValue answer at once: the log line and the key are checked before
// any frame. The frame that follows is there to show that neither of them queued work for the
// engine.
TEST_F(NativesTest, TheShareCallbackAndTheKeyTouchNoEngineState) {
  const std::vector<std::string> searchPaths = services.files().getSearchPaths();
  Natives::saveShareCallback();
  EXPECT_TRUE(logged("Sharing Done"));
  // The key is the build's setting: its three digits, or empty (and logged) when it has none.
  EXPECT_EQ(Natives::getKeyValue(), SK_TEST_EXPANSION_KEY);
  if (std::string(SK_TEST_EXPANSION_KEY).empty()) {
    EXPECT_TRUE(logged("no expansion-file key"));
  }
  advanceFrames(1);
  EXPECT_EQ(director->getRunningScene(), nullptr);
  EXPECT_EQ(services.files().getSearchPaths(), searchPaths);
  EXPECT_EQ(services.device().messageBoxes().size(), 0u);
  EXPECT_EQ(bridge.calls(), std::vector<std::string>{});
  EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
}

// One native started by name with a text value. The flag known tells whether the name matched, not
// whether the work succeeded: getMountFilePath with "/nowhere" is known even though the folder is
// refused.
struct CommandLineCase {
  const char* name;
  const char* value;
  bool known;
  // What the native leaves, a frame after it ran.
  std::function<void(NativesTest&)> effect;
};

// Adds the table's parameter to the fixture. Each effect gets the test object as an argument,
// because the lambdas in the table are written outside the class and have no access to its members
// otherwise.
class CommandLineTest : public NativesTest, public testing::WithParamInterface<CommandLineCase> {};

// Checks the return value first, then advances one frame so that queued natives have run when the
// effect looks at the result.
TEST_P(CommandLineTest, RunsNativesByName) {
  EXPECT_EQ(runNativeFromCommandLine(GetParam().name, GetParam().value), GetParam().known);
  advanceFrames(1);
  GetParam().effect(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CommandLineTest,
    testing::Values(CommandLineCase{"ScaleMyView", "50", true,
                                    [](NativesTest&) { EXPECT_FLOAT_EQ(ScalePixels, 51.0f); }},
                    CommandLineCase{"getMountFilePath", "/nowhere", true,
                                    [](NativesTest& t) {
                                      EXPECT_TRUE(t.logged("/nowhere/QOR is not a folder"));
                                    }},
                    CommandLineCase{"getKeyValue", "", true,
                                    [](NativesTest& t) {
                                      EXPECT_TRUE(t.logged(std::string("getKeyValue: \"") +
                                                           SK_TEST_EXPANSION_KEY + "\""));
                                    }},
                    CommandLineCase{"isAdColonyAdAvailable", "", true,
                                    [](NativesTest& t) {
                                      // The assertion leaves the lambda when the count is wrong,
                                      // so the next line never indexes an empty list.
                                      ASSERT_EQ(t.services.device().messageBoxes().size(), 1u);
                                      EXPECT_EQ(t.services.device().messageBoxes()[0].message,
                                                "AdColony ad Available");
                                    }},
                    CommandLineCase{"AdColonyVideoShown", "", true,
                                    [](NativesTest& t) {
                                      ASSERT_EQ(t.services.device().messageBoxes().size(), 1u);
                                      EXPECT_EQ(t.services.device().messageBoxes()[0].message,
                                                "AdColony Video Compelte");
                                    }},
                    CommandLineCase{"saveShareCallback", "", true,
                                    [](NativesTest& t) { EXPECT_TRUE(t.logged("Sharing Done")); }},
                    // Names are matched exactly: nothing runs, one line says so.
                    CommandLineCase{"scalemyview", "50", false,
                                    [](NativesTest& t) {
                                      EXPECT_TRUE(t.logged("no native named"));
                                      EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
                                    }},
                    CommandLineCase{
                        "", "", false,
                        [](NativesTest& t) { EXPECT_TRUE(t.logged("no native named")); }}),
    stagekit::test::caseNameOf(&CommandLineCase::name));

// The gravity flag is written after the scene has started, so this also shows that it is not read
// before the report. The value 20 gives 20 + 1 = 21 pixels and an anchor at Y 0.
TEST_F(NativesTest, TheCommandLineSizeReportReachesTheScene) {
  Scene* scene = runScene();
  store.setBoolForKey("Ad_Gravity_Bottom", false);
  ASSERT_TRUE(runNativeFromCommandLine("ScaleMyView", "20"));
  advanceFrames(1);
  EXPECT_FLOAT_EQ(ScalePixels, 21.0f);
  EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 0.0f));
}

using BridgeCall = void (*)();

// A call and the one line it must leave on the bridge. The call is a plain function pointer, so
// functions that take an argument are wrapped in lambdas without captures, which convert to one.
struct BridgeCase {
  BridgeCall call;
  const char* line;
};

class DemoClassTest : public NativesTest, public testing::WithParamInterface<BridgeCase> {};

// No frame is advanced: these calls must reach the bridge before they return. Comparing the whole
// list also fails on an extra call.
TEST_P(DemoClassTest, EachCallReachesItsJavaMethod) {
  GetParam().call();
  EXPECT_EQ(bridge.calls(), std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    Calls, DemoClassTest,
    testing::Values(
        BridgeCase{demoClass::QORPromotion_ShowMoreButton, "showMore()"},
        BridgeCase{demoClass::QORPromotion_HideMoreButton, "hideMore()"},
        BridgeCase{[] { demoClass::QORPromotion_ShowHomeScreenPopup(true); }, "mainScreenTrue()"},
        BridgeCase{[] { demoClass::QORPromotion_ShowHomeScreenPopup(false); }, "mainScreenFalse()"},
        BridgeCase{demoClass::getInstance, "getInstance()"},
        BridgeCase{[] { demoClass::My_LanguageCodeIs(54); }, "call_multilang(54)"},
        BridgeCase{demoClass::Open_Share_Sheet, "SaveImageAndroidJNI(Image_Save.png)"},
        BridgeCase{demoClass::ShowFullScreenAd, "showInterstitialAd()"}),
    stagekit::test::caseNameOf(&BridgeCase::line));

// Counts how often the virtual function is entered and then hands on to the base class, which
// makes the bridge call. Creating the local object is enough for demoClass to find it, so it must
// exist before the call below.
TEST_F(NativesTest, TheFullScreenAdGoesThroughTheApplicationObject) {
  struct CountingApp : AppDelegate {
    void ShowFullScreenAd() override {
      ++asked;
      AppDelegate::ShowFullScreenAd();
    }
    int asked = 0;
  } app;
  demoClass::ShowFullScreenAd();
  EXPECT_EQ(app.asked, 1);
  EXPECT_EQ(bridge.calls(), std::vector<std::string>{"showInterstitialAd()"});
}

TEST_F(NativesTest, WithNoBridgeInstalledCallsAreDropped) {
  {
    // Puts a null bridge in place until the closing brace. ScaleMyView is included because, with
    // no scene, it would call the Java side; it must still set ScalePixels to 5 + 1 = 6. The
    // fixture's own bridge is examined afterwards and must have recorded nothing.
    stagekit::test::ServiceInstall<stagekit::HostBridge> none(nullptr);
    demoClass::QORPromotion_ShowMoreButton();
    demoClass::Open_Share_Sheet();
    Natives::ScaleMyView("5");
    advanceFrames(1);
    EXPECT_FLOAT_EQ(ScalePixels, 6.0f);
  }
  EXPECT_EQ(bridge.calls(), std::vector<std::string>{});
}

}  // namespace
