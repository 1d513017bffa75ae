/*
 * Performs none of the host calls but keeps each as a line of text, in order of arrival, for later
 * inspection. The calls go through record, and one mutex guards the list for writers and readers
 * alike.
 */
#include <algorithm>
#include <string>

#include "stagekit/HostBridge.h"

namespace stagekit {

void RecordingHostBridge::showMore() {
  record(describeHostCall("showMore"));
}
void RecordingHostBridge::hideMore() {
  record(describeHostCall("hideMore"));
}
void RecordingHostBridge::mainScreenTrue() {
  record(describeHostCall("mainScreenTrue"));
}
void RecordingHostBridge::mainScreenFalse() {
  record(describeHostCall("mainScreenFalse"));
}
// Recorded as "getInstance()", so a count has to ask for that text and not for this method's name.
void RecordingHostBridge::activityGetInstance() {
  record(describeHostCall("getInstance"));
}

void RecordingHostBridge::call_multilang(int languageId) {
  record(describeHostCall("call_multilang", std::to_string(languageId)));
}

void RecordingHostBridge::SaveImageAndroidJNI(const std::string& fileName) {
  record(describeHostCall("SaveImageAndroidJNI", fileName));
}

void RecordingHostBridge::taskbarRemoveCallback() {
  record(describeHostCall("taskbarRemoveCallback"));
}

void RecordingHostBridge::showInterstitialAd() {
  record(describeHostCall("showInterstitialAd"));
}

// Returns a copy made under the lock, so the caller can walk it while further calls are recorded.
std::vector<std::string> RecordingHostBridge::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

// Matches the whole line with its argument: "call_multilang(2)" does not count
// "call_multilang(3)".
std::size_t RecordingHostBridge::count(const std::string& line) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), line));
}

void RecordingHostBridge::clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void RecordingHostBridge::record(std::string line) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(line));
}

}  // namespace stagekit
