// The host bridge on the phone: each call of the game looks up a static Java method by class
// path, method name and JNI signature, afresh at every call, and calls it. A lookup or call
// that fails is skipped: its pending Java exception is cleared and the game is not told.
#pragma once

#include <jni.h>

#include <string>

#include "stagekit/HostBridge.h"

namespace gamejni {

// Class paths of the Java side, in JNI's slash form.
inline constexpr const char* kBridgeClass = "com/bramcot/stagekit/jni/AndroidJNI";
inline constexpr const char* kPlatformActivityClass = "org/stagekit/lib/StagekitActivity";

// The application's activity class, a setting of the Java side (SK_JNI_ACTIVITY_CLASS).
const char* defaultActivityClass();

class JniHostBridge : public stagekit::HostBridge {
 public:
  // vm: the virtual machine the library was loaded into; activityClass: slash form.
  JniHostBridge(JavaVM* vm, std::string activityClass);

  void showMore() override;
  void hideMore() override;
  void mainScreenTrue() override;
  void mainScreenFalse() override;
  void activityGetInstance() override;
  void call_multilang(int languageId) override;
  void SaveImageAndroidJNI(const std::string& fileName) override;
  void taskbarRemoveCallback() override;
  void showInterstitialAd() override;

  const std::string& activityClass() const { return activityClass_; }

 private:
  // Calls a static method of the activity class taking nothing and declared to return an
  // instance of the activity class; the returned object is dropped.
  void callActivityObjectMethod(const char* method);
  // Calls `static void method()` of classPath.
  void callVoidMethod(const char* classPath, const char* method);
  // Calls `static void method(String)` of classPath with text.
  void callStringMethod(const char* classPath, const char* method, const std::string& text);

  JavaVM* vm_;
  std::string activityClass_;
  std::string activityObjectSignature_;
};

}  // namespace gamejni
