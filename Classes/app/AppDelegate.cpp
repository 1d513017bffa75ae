#include "app/AppDelegate.h"

#include "core/FirstLaunch.h"
#include "core/Globals.h"
#include "core/LanguageTable.h"
#include "core/Natives.h"
#include "core/PersistentKeys.h"
#include "core/QorMultiLanguageString.h"
#include "core/SceneSwitchAdditions.h"
#include "core/ScreenScale.h"
#include "core/demoClass.h"
#include "menus/shared/CoinWallet.h"
#include "menus/home/HelloWorld.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/HostBridge.h"
#include "stagekit/LocalDate.h"
#include "stagekit/Log.h"
#include "stagekit/Scene.h"

namespace {
constexpr const char* kTag = "AppDelegate";
constexpr double kFrameInterval = 1.0 / 60;
constexpr float kButtonScaleY = 0.8f;

// The small-phone surfaces, in pixels, portrait and landscape.
bool isSmallPhoneSurface(const stagekit::Size& surface) {
  return (surface.width == 320 && surface.height == 480) ||
         (surface.width == 480 && surface.height == 320);
}
}  // namespace

AppDelegate::AppDelegate() {
  demoClass::setFullScreenAdHandler([this] { ShowFullScreenAd(); });
}

AppDelegate::~AppDelegate() {
  demoClass::setFullScreenAdHandler(nullptr);
}

void AppDelegate::initGLContextAttrs() {
  stagekit::GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  stagekit::Application::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  // The host made the drawing surface and the director before calling this step.
  stagekit::Director* director = stagekit::Director::getInstance();
  if (!director) {
    SK_LOGE(kTag, "no director: the host must make one before the launch step");
    return true;
  }
  // What the Java side sent before the engine was ready runs now, before anything is read
  // from the search paths: the expansion folder is mounted before the game starts.
  Natives::runQueuedWork();

  // Every value the launch writes (the first launch's block, the ad placement, the home
  // screen's daily visit) is on disk in one commit before the first frame, not one each. A
  // launch killed before it leaves none of them: the next launch writes them again.
  PersistentKeys::WriteTogether launchWrites;
  const stagekit::LocalDateTime today = stagekit::LocalDate::getInstance()->now();
  if (!PersistentKeys::isGameLaunchFirstTime.read()) writeFirstLaunchValues(today);

  CoinWallet::loadBalance();

  // The Java side hears the id before English is folded into column 10.
  const int languageId = chosenLanguageID();
  demoClass::My_LanguageCodeIs(languageId);
  LanguageID = foldEnglishLanguageId(languageId);

  towerPositions = loadLocalisationTable(kLocalisationTableFile);

  // The small-phone layout is chosen by the drawing surface's size in pixels.
  if (isSmallPhoneSurface(director->getSurfacePixelSize())) iphone = true;

  PersistentKeys::AdScaleRatio.write(1.0f);
  PersistentKeys::Scale_Ratio.write(1.0f);
  PersistentKeys::Ad_Gravity_Bottom.write(true);

  isIphone5 = false;
  isIphonneeeee = true;
  BtnScaleY = kButtonScaleY;

  director->setDisplayStats(false);
  director->setAnimationInterval(kFrameInterval);
  director->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                    stagekit::ResolutionPolicy::EXACT_FIT);

  installSceneSwitchAdditions(*director);
  director->runWithScene(HelloWorld::scene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  if (stagekit::Director* director = stagekit::Director::getInstance()) director->pause();
  stagekit::AudioEngine* audio = stagekit::AudioEngine::getInstance();
  audio->pauseAllEffects();
  audio->setEffectsVolume(0.0f);
  audio->setBackgroundMusicVolume(0.0f);
}

void AppDelegate::applicationWillEnterForeground() {
  if (stagekit::Director* director = stagekit::Director::getInstance()) director->resume();
  stagekit::AudioEngine* audio = stagekit::AudioEngine::getInstance();
  audio->resumeAllEffects();
  if (music == 1) audio->setBackgroundMusicVolume(1.0f);
  if (music == 1 && effects == 1) audio->setEffectsVolume(1.0f);
}

int AppDelegate::getCurrentLanguageID() {
  return currentDeviceLanguageID();
}

void AppDelegate::ShowFullScreenAd() {
  if (stagekit::HostBridge* bridge = stagekit::HostBridge::getInstance()) {
    bridge->showInterstitialAd();
  }
}
