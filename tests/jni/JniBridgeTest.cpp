// Both directions of the JNI boundary through a real JVM: the Java test host calls the
// library's natives, and the game's calls into Java arrive at the Java methods.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "JavaHost.h"
#include "JniHostBridge.h"
#include "core/Natives.h"
#include "core/SceneSwitchAdditions.h"
#include "core/demoClass.h"
#include "stagekit/Director.h"
#include "stagekit/FileUtils.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Log.h"
#include "stagekit/RecordingDevice.h"
#include "stagekit/Scene.h"
#include "stagekit/UserDefault.h"
#include "support/CaseName.h"
#include "support/Clock.h"
#include "support/GameGlobals.h"
#include "support/LogRecorder.h"
#include "support/MemoryStore.h"
#include "support/ServiceInstall.h"

namespace {

using stagekit::Vec2;

// Gives each test its own director, store, log and device, while the Java machine is shared by the
// whole process. That is why the Java call log has to be emptied between tests.
class JniBridgeTest : public ::testing::Test {
 protected:
  // The machine comes first because loading the library also installs the bridge. The final take
  // throws away calls recorded before the test body, so a test sees only those it caused.
  JniBridgeTest() {
    jnitest::env();  // starts the machine and loads the library
    director = std::make_unique<stagekit::Director>();
    jnitest::takeJavaCalls();
  }
  // The members are destroyed after this body, so the leftover work still finds the test's store,
  // files and device alive, but no longer the director made here.
  ~JniBridgeTest() override {
    director.reset();
    // Work a test queued and never stepped to runs now, not in the next test.
    Natives::runQueuedWork();
  }

  // Returns with one frame already stepped, so work queued earlier is done and a later step() runs
  // only what the test itself queued.
  stagekit::Scene* runScene() {
    stagekit::Scene* scene = stagekit::Scene::create();
    director->runWithScene(scene);
    installSceneSwitchAdditions(*director);
    step();
    return scene;
  }

  // One frame: the natives' work queued since the last one runs at its start.
  void step() { stagekit::test::stepFrames(*director, 1); }

  // True when a line written "tag: message" holds `needle`.
  bool logged(const std::string& needle) const { return log.containsText(needle); }

  // Order matters here: each ServiceInstall is declared after the object it points at, so it is
  // destroyed before that object.
  stagekit::test::GameGlobalsGuard globals;
  stagekit::test::LogRecorder log;
  // A store in memory: the Java side and the game share it on the phone; here the test writes
  // what the Java side would.
  stagekit::test::MemoryStore store;
  stagekit::FileUtils files;
  stagekit::RecordingDevice device;
  stagekit::test::ServiceInstall<stagekit::UserDefault> storeInstalled{&store};
  stagekit::test::ServiceInstall<stagekit::FileUtils> filesInstalled{&files};
  stagekit::test::ServiceInstall<stagekit::Device> deviceInstalled{&device};
  std::unique_ptr<stagekit::Director> director;
};

using Calls = std::vector<std::string>;

// No test code installs a bridge, so the one found must come from loading the library. The cast
// gives null for a bridge of another type, and the ASSERT then stops before it is used.
TEST_F(JniBridgeTest, LoadingTheLibraryInstallsTheJniBridge) {
  auto* bridge = dynamic_cast<gamejni::JniHostBridge*>(stagekit::HostBridge::getInstance());
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->activityClass(), SK_JNI_ACTIVITY_CLASS);
}

using GameCall = void (*)();

// A plain function pointer, so calls that need an argument are wrapped in lambdas without
// captures, which convert to it.
struct GameCallCase {
  GameCall call;
  const char* arrives;
};

class GameCallTest : public JniBridgeTest, public testing::WithParamInterface<GameCallCase> {};

// The whole log is compared, so an extra Java call fails the case just as a missing or wrong one
// does.
TEST_P(GameCallTest, ArrivesAtItsJavaMethod) {
  GetParam().call();
  jnitest::expectNoPendingException();
  EXPECT_EQ(jnitest::takeJavaCalls(), Calls{GetParam().arrives});
}

// The popup has two rows because its flag selects between two Java methods, and the language code
// is tried with 54 and -3 to show that the sign survives. The expected text also names the case,
// so it must differ from row to row.
INSTANTIATE_TEST_SUITE_P(
    Calls, GameCallTest,
    testing::Values(
        GameCallCase{demoClass::QORPromotion_ShowMoreButton, "showMore()"},
        GameCallCase{demoClass::QORPromotion_HideMoreButton, "hideMore()"},
        GameCallCase{[] { demoClass::QORPromotion_ShowHomeScreenPopup(true); }, "mainScreenTrue()"},
        GameCallCase{[] { demoClass::QORPromotion_ShowHomeScreenPopup(false); },
                     "mainScreenFalse()"},
        GameCallCase{demoClass::getInstance, "getInstance()"},
        GameCallCase{[] { demoClass::My_LanguageCodeIs(54); }, "call_multilang(54)"},
        GameCallCase{[] { demoClass::My_LanguageCodeIs(-3); }, "call_multilang(-3)"},
        GameCallCase{demoClass::Open_Share_Sheet, "SaveImageAndroidJNI(Image_Save.png)"},
        // Through the application object the library's start hook made.
        GameCallCase{demoClass::ShowFullScreenAd, "showInterstitialAd()"}),
    stagekit::test::caseNameOf(&GameCallCase::arrives));

// A JNI environment belongs to one thread, and a new std::thread has none until it is attached.
// The join comes before the take, so both calls are in the log, in the order the worker made them.
TEST_F(JniBridgeTest, CallsFromAThreadTheJvmDoesNotKnowAttachIt) {
  std::thread worker([] {
    demoClass::QORPromotion_ShowMoreButton();
    demoClass::My_LanguageCodeIs(7);
  });
  worker.join();
  EXPECT_EQ(jnitest::takeJavaCalls(), (Calls{"showMore()", "call_multilang(7)"}));
}

struct ActivityCase {
  const char* classPath;
  const char* why;
};

class MissingMethodTest : public JniBridgeTest, public testing::WithParamInterface<ActivityCase> {};

// A class or method that is missing, or has another signature, is skipped without a trace on
// the Java side, and the next call works.
TEST_P(MissingMethodTest, IsSkippedSilently) {
  // This bridge is used directly and is not installed, so the game's own bridge keeps its activity
  // class for the call at the end.
  gamejni::JniHostBridge bridge(jnitest::vm(), GetParam().classPath);
  bridge.showMore();
  bridge.hideMore();
  bridge.mainScreenTrue();
  bridge.mainScreenFalse();
  bridge.activityGetInstance();
  bridge.call_multilang(19);
  jnitest::expectNoPendingException();
  EXPECT_EQ(jnitest::takeJavaCalls(), Calls{}) << GetParam().why;

  // Goes through the installed bridge. An exception left over from the failed lookups above would
  // get in the way of this call.
  demoClass::QORPromotion_ShowMoreButton();
  EXPECT_EQ(jnitest::takeJavaCalls(), Calls{"showMore()"});
}

INSTANTIATE_TEST_SUITE_P(
    Activities, MissingMethodTest,
    testing::Values(ActivityCase{"org/stagekit/test/BareActivity",
                                 "methods missing, other results, other parameters, not static"},
                    ActivityCase{"org/stagekit/test/NoSuchActivity", "class missing"}),
    stagekit::test::caseNameOf(&ActivityCase::classPath));

// The log lines carry the class name and show that both methods were really entered before they
// threw. The second one arrives only if the first exception was cleared in between.
TEST_F(JniBridgeTest, AJavaMethodThatThrowsIsClearedAndTheGameGoesOn) {
  gamejni::JniHostBridge bridge(jnitest::vm(), "org/stagekit/test/ThrowingActivity");
  bridge.showMore();
  bridge.call_multilang(2);
  jnitest::expectNoPendingException();
  EXPECT_EQ(jnitest::takeJavaCalls(),
            (Calls{"ThrowingActivity.showMore()", "ThrowingActivity.call_multilang(2)"}));
  EXPECT_TRUE(logged("threw; the exception was cleared"));
}

// The report of "50" gives ScalePixels 50 + 1 = 51. With Ad_Gravity_Bottom true the scene is
// anchored at its top edge, y = 1; the thread test below stores false and gets y = 0. The size is
// handled in step(), not during the driver call.
TEST_F(JniBridgeTest, ASizeReportFromJavaReanchorsTheRunningScene) {
  store.setBoolForKey("Ad_Gravity_Bottom", true);
  stagekit::Scene* scene = runScene();
  jnitest::callDriver("reportSize", "50");
  step();
  EXPECT_FLOAT_EQ(ScalePixels, 51.0f);
  EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 1.0f));
  EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
  EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
  EXPECT_FLOAT_EQ(store.getFloatForKey("Scale_Ratio", 0.0f), 1.0f);
  EXPECT_TRUE(logged("50 View Scale"));
  EXPECT_EQ(jnitest::takeJavaCalls(), Calls{});
}

// runScene() is left out on purpose, so the report takes the branch that calls back into Java.
// Text that is not a number counts as 0, which gives ScalePixels 0 + 1 = 1.
TEST_F(JniBridgeTest, ASizeReportWithNoSceneCallsTheTaskbarCallback) {
  jnitest::callDriver("reportSize", "no number");
  step();
  EXPECT_FLOAT_EQ(ScalePixels, 1.0f);
  EXPECT_EQ(jnitest::takeJavaCalls(), Calls{"taskbarRemoveCallback()"});
  EXPECT_TRUE(logged("0 View Scale"));
}

// ScalePixels keeps its starting value of 100, whereas a report read as 0 would have made it 1.
// The cast gives both list elements the same type, which the loop needs to deduce the list.
TEST_F(JniBridgeTest, NullAndEmptyStringsFromJavaAreIgnored) {
  for (const char* text : {static_cast<const char*>(nullptr), ""}) {
    jnitest::callDriver("reportSize", text);
    jnitest::callDriver("mountExpansion", text);
  }
  step();
  EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
  EXPECT_EQ(jnitest::takeJavaCalls(), Calls{});
}

// The value is still 100 after the Java call and becomes 20 + 1 = 21 only after step(), so the
// report is queued and not applied on the Java thread.
TEST_F(JniBridgeTest, AReportFromAJavaThreadRunsOnTheEnginesNextFrame) {
  store.setBoolForKey("Ad_Gravity_Bottom", false);
  stagekit::Scene* scene = runScene();
  jnitest::callDriver("reportSizeFromThread", "20");
  EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
  step();
  EXPECT_FLOAT_EQ(ScalePixels, 21.0f);
  EXPECT_EQ(scene->getAnchorPoint(), Vec2(0.5f, 0.0f));
}

// Mounting root makes root/QOR/, with its closing slash, the only search path. The process id in
// the folder name keeps test processes running at the same time apart.
TEST_F(JniBridgeTest, TheMountedFolderBecomesTheSearchFolder) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("jni-mount-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "QOR");
  jnitest::callDriver("mountExpansion", root.c_str());
  step();
  EXPECT_EQ(files.getSearchPaths(), std::vector<std::string>{(root / "QOR").string() + "/"});
  std::filesystem::remove_all(root);

  // A mount that does not exist leaves the earlier search path in place, even though that folder
  // has just been deleted from the disk.
  jnitest::callDriver("mountExpansion", "/no/such/mount");
  step();
  EXPECT_EQ(files.getSearchPaths(), std::vector<std::string>{(root / "QOR").string() + "/"});
}

TEST_F(JniBridgeTest, TheExpansionKeyComesFromTheBuild) {
  EXPECT_EQ(jnitest::expansionKey(), SK_EXPANSION_KEY);
}

// The share end is checked before step() and the two advertising notices after it, because only
// the notices wait for the next frame. The boxes must come in the order of the calls, and the size
// is asserted first so that indexing them is valid.
TEST_F(JniBridgeTest, TheAdvertisingNoticesAndTheShareEndReachTheGame) {
  jnitest::callDriver("adAvailable");
  jnitest::callDriver("videoShown");
  jnitest::callDriver("shareDone");
  EXPECT_TRUE(logged("Sharing Done")) << "the share end touches no engine state: at once";
  step();
  ASSERT_EQ(device.messageBoxes().size(), 2u);
  EXPECT_EQ(device.messageBoxes()[0].title, "AdColony ad Available");
  EXPECT_EQ(device.messageBoxes()[1].message, "AdColony Video Compelte");
}

}  // namespace
