// The library's start hook: run when the Java side loads the library. It installs the JNI
// host bridge for the game's calls into Java and creates the one application object.
#include <jni.h>

#include "app/AppDelegate.h"
#include "JniHostBridge.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Log.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  static gamejni::JniHostBridge bridge(vm, gamejni::defaultActivityClass());
  stagekit::HostBridge::setInstance(&bridge);
  SK_LOGD("main", "JNI_OnLoad: creating the application object");
  // The engine records it as the application instance; it lives until the process ends.
  static AppDelegate application;
  return JNI_VERSION_1_6;
}
