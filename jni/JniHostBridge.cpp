/*
 * Turns each call of the game into one static Java call. The public methods choose a class path, a
 * method name and one of three signature shapes; the helper for that shape hands a lambda to
 * callStaticMethod, which gets an environment, finds the class and method, runs the lambda and
 * clears what it threw. Nothing found is kept for the next call, and no exception from a call is
 * left pending on the thread.
 */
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
    // A failed lookup leaves a Java exception pending, and most JNI functions must not be called
    // until it is cleared.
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

// Looks up classPath.method with its signature afresh and runs `call(env, class, method id)`
// on the calling thread's environment, then clears and logs what the call threw. A failed
// lookup skips the call.
template <class Call>
void callStaticMethod(JavaVM* vm, const char* classPath, const char* method, const char* signature,
                      Call call) {
  // Declared before cls so that it is destroyed after it: deleting the local reference needs the
  // environment, which is gone once the scope detaches the thread.
  JniEnvScope scope(vm);
  JNIEnv* env = scope.env();
  if (!env) return;
  LocalRef<jclass> cls(env, findClass(env, classPath, method));
  if (!cls) return;
  jmethodID id = findStaticMethod(env, cls.get(), classPath, method, signature);
  if (!id) return;
  call(env, cls.get(), id);
  // The lambda's own local references are deleted before this point, which JNI allows while an
  // exception is pending.
  reportCallException(env, classPath, method);
}
}  // namespace

const char* defaultActivityClass() {
  return SK_JNI_ACTIVITY_CLASS;
}

// The signature reads the member activityClass_, as the parameter has been moved from by then;
// this relies on the member being declared before the signature. A class "a/Main" gives
// "()La/Main;".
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
  // The longest int, -2147483648, takes 11 characters and a terminator, so 16 bytes cannot
  // truncate.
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
  callStaticMethod(vm_, activityClass_.c_str(), method, activityObjectSignature_.c_str(),
                   [](JNIEnv* env, jclass cls, jmethodID id) {
                     // The returned activity is dropped.
                     LocalRef<jobject> result(env, env->CallStaticObjectMethod(cls, id));
                   });
}

void JniHostBridge::callVoidMethod(const char* classPath, const char* method) {
  callStaticMethod(vm_, classPath, method, "()V", [](JNIEnv* env, jclass cls, jmethodID id) {
    env->CallStaticVoidMethod(cls, id);
  });
}

void JniHostBridge::callStringMethod(const char* classPath, const char* method,
                                     const std::string& text) {
  callStaticMethod(vm_, classPath, method, "(Ljava/lang/String;)V",
                   [&text](JNIEnv* env, jclass cls, jmethodID id) {
                     LocalRef<jstring> argument(env, env->NewStringUTF(text.c_str()));
                     // A failed NewStringUTF leaves its exception pending. Cleared here, it is not
                     // reported afterwards as thrown by the Java method, which was not called.
                     if (!argument) {
                       clearPendingException(env);
                       return;
                     }
                     env->CallStaticVoidMethod(cls, id, argument.get());
                   });
}

}  // namespace gamejni
