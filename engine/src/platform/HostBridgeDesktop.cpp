/*
 * Stands in for the phone's host on a desktop: calls the phone would act on are logged, and a
 * share request copies the picture into a folder. The host calls pass through note, which counts
 * them and folds identical calls in a row into one log line. Sharing also takes its destination
 * from shareFolder and remembers the last copy that succeeded. The state kept here is plain, with
 * no lock around it.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "stagekit/FileUtils.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Log.h"

namespace stagekit {

namespace {
constexpr const char* kTag = "HostBridge";

// Gives the folders one form whether or not they came with a slash. An empty string stays empty,
// since "/" alone would name the root.
std::string withTrailingSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}
}  // namespace

DesktopHostBridge::DesktopHostBridge(std::string shareFolder)
    : shareFolder_(std::move(shareFolder)) {}

// A call equal to the one before only raises the counters. With hideMore() five times and then
// showMore(), the log gets the first hideMore() at once and "came 4 more times" when showMore()
// arrives.
void DesktopHostBridge::note(const std::string& line, const char* effect) {
  ++callCount_;
  if (line == lastCall_) {
    ++repeats_;
    return;
  }
  if (repeats_ > 0) {
    SK_LOGI(kTag, "%s came %zu more times", lastCall_.c_str(), repeats_);
  }
  repeats_ = 0;
  lastCall_ = line;
  SK_LOGI(kTag, "%s: %s", line.c_str(), effect);
}

void DesktopHostBridge::showMore() {
  promotionShown_ = true;
  note(describeHostCall("showMore"), "the cross-promotion button would show now");
}

void DesktopHostBridge::hideMore() {
  promotionShown_ = false;
  note(describeHostCall("hideMore"), "the cross-promotion button would hide now");
}

void DesktopHostBridge::mainScreenTrue() {
  note(describeHostCall("mainScreenTrue"), "the home screen is showing");
}

void DesktopHostBridge::mainScreenFalse() {
  note(describeHostCall("mainScreenFalse"), "the home screen is not showing");
}

void DesktopHostBridge::activityGetInstance() {
  note(describeHostCall("getInstance"), "the activity instance was asked for");
}

void DesktopHostBridge::call_multilang(int languageId) {
  note(describeHostCall("call_multilang", std::to_string(languageId)),
       "the Java side is told the language id");
}

// A repeated share of the same file is left out of the note log, but the copy still runs.
// lastSharedPath_ changes only after a copy succeeds, so a failed share keeps the former path.
void DesktopHostBridge::SaveImageAndroidJNI(const std::string& fileName) {
  note(describeHostCall("SaveImageAndroidJNI", fileName), "the phone would open its share sheet");
  namespace fs = std::filesystem;
  const fs::path source = FileUtils::getInstance()->getWritablePath() + fileName;
  std::error_code error;
  if (!fs::is_regular_file(source, error)) {
    SK_LOGE(kTag, "share: no picture at %s, nothing shared", source.c_str());
    return;
  }
  const fs::path folder = shareFolder();
  fs::create_directories(folder, error);
  // Only the last part of the name is used, so "shots/a.png" lands as "a.png" directly in the
  // folder.
  const fs::path target = folder / source.filename();
  // A failure to create the folder is not reported by itself; the copy into it then fails and
  // gives the message.
  error.clear();
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
  if (error) {
    SK_LOGE(kTag, "share: could not copy %s to %s: %s", source.c_str(), target.c_str(),
            error.message().c_str());
    return;
  }
  lastSharedPath_ = target.string();
  SK_LOGI(kTag, "share: the picture was copied to %s", lastSharedPath_.c_str());
}

void DesktopHostBridge::taskbarRemoveCallback() {
  note(describeHostCall("taskbarRemoveCallback"), "a size report came with no scene running");
}

void DesktopHostBridge::showInterstitialAd() {
  note(describeHostCall("showInterstitialAd"), "a full-screen advertisement would show now");
}

// The folder given to the constructor wins, then XDG_PICTURES_DIR, then an existing Pictures
// folder under HOME, then "shared/" under the writable path. A variable that is set but empty
// counts as unset.
std::string DesktopHostBridge::shareFolder() const {
  if (!shareFolder_.empty()) return withTrailingSlash(shareFolder_);
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) {
    return withTrailingSlash(pictures);
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(home) / "Pictures";
    if (std::filesystem::is_directory(folder, error)) return withTrailingSlash(folder.string());
  }
  return FileUtils::getInstance()->getWritablePath() + "shared/";
}

std::string DesktopHostBridge::lastSharedPath() const {
  return lastSharedPath_;
}

bool DesktopHostBridge::isPromotionButtonShown() const {
  return promotionShown_;
}

std::string DesktopHostBridge::lastCall() const {
  return lastCall_;
}

// Includes the repeats that note keeps out of the log.
std::size_t DesktopHostBridge::callCount() const {
  return callCount_;
}

}  // namespace stagekit
