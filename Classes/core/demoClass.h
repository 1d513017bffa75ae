// The game's calls into the application's Java side, as static operations. Each goes through
// the installed host bridge (stagekit::HostBridge); with none installed a call does nothing.
// No call returns anything and none tells the caller whether the Java side had the method.
#pragma once

#include <functional>

class demoClass {
 public:
  demoClass() = delete;

  // Shows the cross-promotion button (`showMore` of the activity class).
  static void QORPromotion_ShowMoreButton();
  // Hides the cross-promotion button (`hideMore`).
  static void QORPromotion_HideMoreButton();
  // Tells the Java side whether the home screen is showing (`mainScreenTrue` when true, else
  // `mainScreenFalse`).
  static void QORPromotion_ShowHomeScreenPopup(bool homeScreenShowing);
  // The activity class's `getInstance`; its result is dropped.
  static void getInstance();
  // Reports a language id to the Java side (`call_multilang`, the id as "%d" text).
  static void My_LanguageCodeIs(int languageId);
  // Opens the share sheet for the screen capture "Image_Save.png" of the writable folder.
  static void Open_Share_Sheet();
  // Asks the application object for a full-screen advertisement (`showInterstitialAd`): its
  // handler when one is set, else the host bridge directly (a screen tested on its own).
  static void ShowFullScreenAd();
  // The application object's advertisement call, set while that object lives (null clears it).
  // The application stands above every screen, so it hands its call down rather than being
  // looked up from here.
  static void setFullScreenAdHandler(std::function<void()> handler);
  // Re-anchors the running scene after a size report (`ScalePixels`): top centre when the
  // stored "Ad_Gravity_Bottom" is true, else bottom centre; when its vertical scale differs
  // from the target worked out of `ScalePixels`, the scene is set back to 1 and scaled to
  // (1, 1) over 0.5 s, and "Scale_Ratio" is stored as 1.0. Runs only with a running scene.
  static void ScaleMyView_Global();
};

// The screen capture's file name in the writable folder, as the share sheet receives it.
inline constexpr const char* kScreenCaptureFile = "Image_Save.png";
