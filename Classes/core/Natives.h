// The natives the Java side calls, as plain C++ entries: the JNI exports (jni/) and the
// desktop command line (--native NAME=VALUE) both land here. Natives that change engine state
// (the running scene, the search paths, the message box) queue their work onto the engine's
// thread, where it runs at the start of the next frame (or in the launch step, for work that
// came before it), also when called on the engine's thread; the others act at once.
#pragma once

#include <string>

// The number the Java side last reported through ScaleMyView, plus 1; 100.0 at load.
extern float ScalePixels;

namespace Natives {

// The size report: text holds a decimal integer n. Sets `ScalePixels` to n + 1 (n is 0 when
// the text does not start with a number; a number beyond int is clamped), then re-anchors
// the running scene (demoClass::ScaleMyView_Global) or, with no scene running, calls the Java
// side's taskbarRemoveCallback; logs "%d View Scale" with n. A null or empty text is ignored.
void ScaleMyView(const char* text);

// The folder where the expansion file is mounted: the search paths become the one folder
// folder + "/QOR". When that folder does not exist the search paths are kept, with a log line.
// A null or empty text is ignored.
void getMountFilePath(const char* folder);

// The expansion-file key (three decimal digits, a build setting); empty, with a log line,
// when the build has none.
std::string getKeyValue();

// Shows the native message box "AdColony ad Available" (text and title).
void isAdColonyAdAvailable();

// Shows the native message box "AdColony Video Compelte" (text and title).
void AdColonyVideoShown();

// Logs "Sharing Done".
void saveShareCallback();

// Runs the queued work of the natives now, oldest first (on the engine's thread); work queued
// meanwhile waits for the next run. The director calls it at the start of the step after each
// native; the launch step calls it first, so what the Java side sent before the engine was
// ready (even before any director existed) takes effect before anything is loaded.
void runQueuedWork();

}  // namespace Natives

// Runs a native by its name from the desktop command line (ScaleMyView=50,
// getMountFilePath=/mnt/obb, getKeyValue, isAdColonyAdAvailable, AdColonyVideoShown,
// saveShareCallback; the value is ignored by the natives that take none). Returns false, with
// a log line, for an unknown name.
bool runNativeFromCommandLine(const std::string& name, const std::string& value);
