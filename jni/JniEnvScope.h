// A JNI environment for the calling thread: the thread's own when it is attached already,
// else the thread is attached for the scope's lifetime and detached at its end.
#pragma once

#include <jni.h>

namespace gamejni {

class JniEnvScope {
 public:
  explicit JniEnvScope(JavaVM* vm);
  ~JniEnvScope();
  JniEnvScope(const JniEnvScope&) = delete;
  JniEnvScope& operator=(const JniEnvScope&) = delete;

  // Null when no environment could be had (no VM, or attaching failed).
  JNIEnv* env() const { return env_; }

 private:
  JavaVM* vm_;
  JNIEnv* env_ = nullptr;
  bool attachedHere_ = false;
};

// Clears a pending Java exception; returns true when one was pending.
bool clearPendingException(JNIEnv* env);

// Owns one JNI local reference and deletes it at scope end.
template <class T>
class LocalRef {
 public:
  LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  ~LocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;

  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_;
  T ref_;
};

}  // namespace gamejni
