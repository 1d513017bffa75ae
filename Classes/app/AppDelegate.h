// The game's application object: the launch step with the first-launch state, the surface
// attributes, and sound across the trips to the background.
#pragma once

#include "stagekit/Application.h"

class AppDelegate : public stagekit::Application {
 public:
  // Hands the game's advertisement call (ShowFullScreenAd) to the screens while it lives.
  AppDelegate();
  ~AppDelegate() override;

  // Reads the date, writes the first-launch keys when "isGameLaunchFirstTime" is still false,
  // loads the coin balance, settles and reports the language, loads the localisation table,
  // sets the device flags and the scene-scale keys, sets 60 frames a second and the
  // 768 x 1024 exact-fit design resolution, and runs HelloWorld::scene(). Always true.
  bool applicationDidFinishLaunching() override;
  // Pauses the engine and every effect; both volumes to 0.
  void applicationDidEnterBackground() override;
  // Resumes the engine and every effect; the music volume back to 1.0 when `music` is 1, the
  // effects volume when `music` and `effects` are both 1 (sound switched off stays off).
  void applicationWillEnterForeground() override;
  // Red, green, blue, alpha 8 bits each, depth 24, stencil 8.
  void initGLContextAttrs() override;

  // The device's language id by the 55-code table (13 for a code the table lacks).
  int getCurrentLanguageID();
  // Has the Java side show a full-screen advertisement (`showInterstitialAd`).
  virtual void ShowFullScreenAd();
};
