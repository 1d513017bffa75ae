// The one Java virtual machine of a test process, running the Java test host with the game's
// library loaded, and small helpers to call into it.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace jnitest {

// The main thread's environment; starts the machine and loads the library at the first call.
JNIEnv* env();
// The machine itself.
JavaVM* vm();

// Calls a static method of org.stagekit.test.NativeDriver taking one string (or none).
void callDriver(const char* method);
void callDriver(const char* method, const char* text);  // text may be null
// Calls NativeDriver.expansionKey(); null when Java returned null.
std::string expansionKey();

// The calls the game made into Java since the last take, as "method(argument)" lines.
std::vector<std::string> takeJavaCalls();

// Fails the current test when a Java exception is pending, and clears it.
void expectNoPendingException();

}  // namespace jnitest
