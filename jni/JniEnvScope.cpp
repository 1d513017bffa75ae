/*
 * Borrows the calling thread's JNI environment from the VM, attaching the thread when GetEnv
 * reports it detached.
 */
#include "JniEnvScope.h"

namespace gamejni {

JniEnvScope::JniEnvScope(JavaVM* vm) : vm_(vm) {
  if (!vm_) return;
  void* env = nullptr;
  jint state = vm_->GetEnv(&env, JNI_VERSION_1_6);
  if (state == JNI_OK) {
    env_ = static_cast<JNIEnv*>(env);
  } else if (state == JNI_EDETACHED) {
    if (vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) {
      env_ = static_cast<JNIEnv*>(env);
      // Marks the attachment as this scope's own; a thread that arrived attached must stay so
      // afterwards.
      attachedHere_ = true;
    }
  }
}

JniEnvScope::~JniEnvScope() {
  if (attachedHere_) vm_->DetachCurrentThread();
}

bool clearPendingException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

}  // namespace gamejni
