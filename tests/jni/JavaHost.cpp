/*
 * Starts one Java virtual machine for the test process on first use and wraps the calls the tests
 * make into its Java classes. env() and vm() both go through machine(), whose first use runs
 * start(), so there is no separate set-up call. The helpers look up class and method by name at
 * each call, check for a pending Java exception, and delete the local references they made.
 */
#include "JavaHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace jnitest {

namespace {

constexpr const char* kDriverClass = "org/stagekit/test/NativeDriver";

struct Machine {
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
};

// The result is a local reference that the caller deletes. A missing class ends the process, since
// no driver call could work without it.
jclass driverClass(JNIEnv* e) {
  jclass cls = e->FindClass(kDriverClass);
  if (!cls) {
    e->ExceptionDescribe();
    std::abort();
  }
  return cls;
}

Machine start() {
  Machine m;
  std::string classPath = std::string("-Djava.class.path=") + SK_JNI_TEST_JAR;
  std::string library = std::string("-Dsk.jni.library=") + SK_JNI_LIBRARY;
  // The options point into classPath and library, so both strings must live until JNI_CreateJavaVM
  // has returned.
  JavaVMOption options[] = {
      {const_cast<char*>(classPath.c_str()), nullptr},
      {const_cast<char*>(library.c_str()), nullptr},
      // Checks every JNI call the library makes (exceptions left pending, bad references).
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Xrs"), nullptr},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = sizeof options / sizeof options[0];
  args.options = options;
  // An option the machine does not know makes the start fail instead of being dropped unnoticed.
  args.ignoreUnrecognized = JNI_FALSE;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&m.vm, &env, &args) != JNI_OK) {
    std::fprintf(stderr, "could not start the Java virtual machine\n");
    std::abort();
  }
  m.env = static_cast<JNIEnv*>(env);
  jclass cls = driverClass(m.env);
  jmethodID load = m.env->GetStaticMethodID(cls, "loadLibrary", "()V");
  m.env->CallStaticVoidMethod(cls, load);
  if (m.env->ExceptionCheck()) {
    m.env->ExceptionDescribe();
    std::abort();
  }
  m.env->DeleteLocalRef(cls);
  return m;
}

// The local static runs start() exactly once, even when two threads arrive together.
Machine& machine() {
  static Machine m = start();
  return m;
}

}  // namespace

JNIEnv* env() {
  return machine().env;
}
JavaVM* vm() {
  return machine().vm;
}

void callDriver(const char* method) {
  JNIEnv* e = env();
  jclass cls = driverClass(e);
  jmethodID id = e->GetStaticMethodID(cls, method, "()V");
  ASSERT_NE(id, nullptr) << method;
  e->CallStaticVoidMethod(cls, id);
  expectNoPendingException();
  e->DeleteLocalRef(cls);
}

void callDriver(const char* method, const char* text) {
  JNIEnv* e = env();
  jclass cls = driverClass(e);
  jmethodID id = e->GetStaticMethodID(cls, method, "(Ljava/lang/String;)V");
  ASSERT_NE(id, nullptr) << method;
  jstring argument = text ? e->NewStringUTF(text) : nullptr;
  e->CallStaticVoidMethod(cls, id, argument);
  expectNoPendingException();
  if (argument) e->DeleteLocalRef(argument);
  e->DeleteLocalRef(cls);
}

// A Java null becomes the text "<null>", which keeps it distinct from an empty key.
std::string expansionKey() {
  JNIEnv* e = env();
  jclass cls = driverClass(e);
  jmethodID id = e->GetStaticMethodID(cls, "expansionKey", "()Ljava/lang/String;");
  auto result = static_cast<jstring>(e->CallStaticObjectMethod(cls, id));
  expectNoPendingException();
  std::string text = "<null>";
  if (result) {
    const char* chars = e->GetStringUTFChars(result, nullptr);
    text = chars;
    e->ReleaseStringUTFChars(result, chars);
    e->DeleteLocalRef(result);
  }
  e->DeleteLocalRef(cls);
  return text;
}

std::vector<std::string> takeJavaCalls() {
  JNIEnv* e = env();
  jclass cls = e->FindClass("org/stagekit/test/CallLog");
  jmethodID take = e->GetStaticMethodID(cls, "take", "()[Ljava/lang/String;");
  auto lines = static_cast<jobjectArray>(e->CallStaticObjectMethod(cls, take));
  std::vector<std::string> calls;
  // An exception is reported as a test failure; a null array without one just gives an empty list.
  if (e->ExceptionCheck() || !lines) {
    expectNoPendingException();
    e->DeleteLocalRef(cls);
    return calls;
  }
  const jsize count = e->GetArrayLength(lines);
  for (jsize i = 0; i < count; ++i) {
    // Each element is a new local reference, deleted within the loop so that a long log does not
    // pile them up.
    auto line = static_cast<jstring>(e->GetObjectArrayElement(lines, i));
    const char* chars = e->GetStringUTFChars(line, nullptr);
    calls.emplace_back(chars);
    e->ReleaseStringUTFChars(line, chars);
    e->DeleteLocalRef(line);
  }
  e->DeleteLocalRef(lines);
  e->DeleteLocalRef(cls);
  return calls;
}

// The exception is cleared because most JNI calls are not allowed while one is pending. The
// failure is non-fatal, so the calling helper still releases its references.
void expectNoPendingException() {
  JNIEnv* e = env();
  if (e->ExceptionCheck()) {
    e->ExceptionDescribe();
    e->ExceptionClear();
    ADD_FAILURE() << "a Java exception was pending";
  }
}

}  // namespace jnitest
