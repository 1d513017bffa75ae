// The six natives the Java side calls, exported under the names the JNI naming rule gives
// them. Each turns its Java arguments into plain C++ values and hands them to Classes/core's
// entries, which queue any engine work onto the engine's thread.
#include <jni.h>

#include <string>

#include "JniEnvScope.h"
#include "core/Natives.h"

namespace {

// The UTF-8 text of a Java string, released at scope end; null for a null string.
class JavaText {
 public:
  JavaText(JNIEnv* env, jstring text) : env_(env), text_(text) {
    if (text_) {
      chars_ = env_->GetStringUTFChars(text_, nullptr);
      if (!chars_) gamejni::clearPendingException(env_);
    }
  }
  ~JavaText() {
    if (chars_) env_->ReleaseStringUTFChars(text_, chars_);
  }
  JavaText(const JavaText&) = delete;
  JavaText& operator=(const JavaText&) = delete;

  const char* c_str() const { return chars_; }

 private:
  JNIEnv* env_;
  jstring text_;
  const char* chars_ = nullptr;
};

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_bramcot_stagekit_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jobject,
                                                                            jstring text) {
  JavaText value(env, text);
  Natives::ScaleMyView(value.c_str());
}

JNIEXPORT void JNICALL Java_com_bramcot_stagekit_jni_AndroidJNI_getMountFilePath(JNIEnv* env,
                                                                                 jobject,
                                                                                 jstring folder) {
  JavaText value(env, folder);
  Natives::getMountFilePath(value.c_str());
}

JNIEXPORT jstring JNICALL Java_org_stagekit_lib_AsyncExtractor_getKeyValue(JNIEnv* env, jobject) {
  const std::string key = Natives::getKeyValue();
  jstring result = env->NewStringUTF(key.c_str());
  if (!result) gamejni::clearPendingException(env);
  return result;
}

JNIEXPORT void JNICALL Java_com_bramcot_stagekit_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*,
                                                                                      jobject) {
  Natives::isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_com_bramcot_stagekit_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*,
                                                                                   jobject) {
  Natives::AdColonyVideoShown();
}

JNIEXPORT void JNICALL Java_com_bramcot_stagekit_jni_AndroidJNI_saveShareCallback(JNIEnv*,
                                                                                  jobject) {
  Natives::saveShareCallback();
}

}  // extern "C"
