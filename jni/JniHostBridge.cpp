#include "JniHostBridge.h"

#include <cstdio>

#include "JniEnvScope.h"
#include "stagekit/Log.h"

#ifndef SK_JNI_ACTIVITY_CLASS
#error "SK_JNI_ACTIVITY_CLASS must name the application's activity class"
#endif

namespace gamejni {

namespace {
constexpr const char* kTag = "JniHostBridge";

// Looks up a static method; on failure clears the exception and returns null.
jmethodID findStaticMethod(JNIEnv* env, jclass cls, const char* classPath, const char* method,
                           const char* signature) {
  jmethodID id = env->GetStaticMethodID(cls, method, signature);
  if (!id) {
    clearPendingException(env);
    SK_LOGD(kTag, "skipped %s.%s%s: no such method", classPath, method, signature);
  }
  return id;
}

// Looks up a class; on failure clears the exception and returns a null reference.
jclass findClass(JNIEnv* env, const char* classPath, const char* method) {
  jclass cls = env->FindClass(classPath);
  if (!cls) {
    clearPendingException(env);
    SK_LOGD(kTag, "skipped %s.%s: no such class", classPath, method);
  }
  return cls;
}

void reportCallException(JNIEnv* env, const char* classPath, const char* method) {
  if (clearPendingException(env)) {
    SK_LOGW(kTag, "%s.%s threw; the exception was cleared", classPath, method);
  }
}
}  // namespace

const char* defaultActivityClass() {
  return SK_JNI_ACTIVITY_CLASS;
}

JniHostBridge::JniHostBridge(JavaVM* vm, std::string activityClass)
    : vm_(vm),
      activityClass_(std::move(activityClass)),
      activityObjectSignature_("()L" + activityClass_ + ";") {}

void JniHostBridge::showMore() {
  callActivityObjectMethod("showMore");
}
void JniHostBridge::hideMore() {
  callActivityObjectMethod("hideMore");
}
void JniHostBridge::mainScreenTrue() {
  callActivityObjectMethod("mainScreenTrue");
}
void JniHostBridge::mainScreenFalse() {
  callActivityObjectMethod("mainScreenFalse");
}
void JniHostBridge::activityGetInstance() {
  callActivityObjectMethod("getInstance");
}

void JniHostBridge::call_multilang(int languageId) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", languageId);
  callStringMethod(activityClass_.c_str(), "call_multilang", text);
}

void JniHostBridge::SaveImageAndroidJNI(const std::string& fileName) {
  callStringMethod(kBridgeClass, "SaveImageAndroidJNI", fileName);
}

void JniHostBridge::taskbarRemoveCallback() {
  callVoidMethod(kBridgeClass, "taskbarRemoveCallback");
}

void JniHostBridge::showInterstitialAd() {
  callVoidMethod(kPlatformActivityClass, "showInterstitialAd");
}

void JniHostBridge::callActivityObjectMethod(const char* method) {
  JniEnvScope scope(vm_);
  JNIEnv* env = scope.env();
  if (!env) return;
  const char* classPath = activityClass_.c_str();
  LocalRef<jclass> cls(env, findClass(env, classPath, method));
  if (!cls) return;
  jmethodID id =
      findStaticMethod(env, cls.get(), classPath, method, activityObjectSignature_.c_str());
  if (!id) return;
  LocalRef<jobject> result(env, env->CallStaticObjectMethod(cls.get(), id));
  reportCallException(env, classPath, method);
}

void JniHostBridge::callVoidMethod(const char* classPath, const char* method) {
  JniEnvScope scope(vm_);
  JNIEnv* env = scope.env();
  if (!env) return;
  LocalRef<jclass> cls(env, findClass(env, classPath, method));
  if (!cls) return;
  jmethodID id = findStaticMethod(env, cls.get(), classPath, method, "()V");
  if (!id) return;
  env->CallStaticVoidMethod(cls.get(), id);
  reportCallException(env, classPath, method);
}

void JniHostBridge::callStringMethod(const char* classPath, const char* method,
                                     const std::string& text) {
  JniEnvScope scope(vm_);
  JNIEnv* env = scope.env();
  if (!env) return;
  LocalRef<jclass> cls(env, findClass(env, classPath, method));
  if (!cls) return;
  jmethodID id = findStaticMethod(env, cls.get(), classPath, method, "(Ljava/lang/String;)V");
  if (!id) return;
  LocalRef<jstring> argument(env, env->NewStringUTF(text.c_str()));
  if (!argument) {
    clearPendingException(env);
    return;
  }
  env->CallStaticVoidMethod(cls.get(), id, argument.get());
  reportCallException(env, classPath, method);
}

}  // namespace gamejni
