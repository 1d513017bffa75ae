#include "core/Natives.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/LeadingInteger.h"
#include "core/demoClass.h"
#include "stagekit/Device.h"
#include "stagekit/Director.h"
#include "stagekit/FileUtils.h"
#include "stagekit/HostBridge.h"
#include "stagekit/Log.h"

float ScalePixels = 100.0f;

namespace {
constexpr const char* kTag = "Natives";
constexpr const char* kMountSubfolder = "/QOR";
constexpr const char* kAdAvailableText = "AdColony ad Available";
constexpr const char* kVideoShownText = "AdColony Video Compelte";

bool isEmpty(const char* text, const char* native) {
  if (text && *text) return false;
  SK_LOGW(kTag, "%s: %s text ignored", native, text ? "an empty" : "a null");
  return true;
}

// The natives' engine work not yet run, oldest first. It is kept here as well as handed to the
// director, because the Java side may call before any director exists, and because the launch
// step must run what came early before it reads anything from the search paths.
struct QueuedWork {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
};

QueuedWork& queuedWork() {
  static QueuedWork instance;
  return instance;
}

// Queues work for the engine's thread, from any thread: the live director runs the queue at the
// start of its next step (also before a scene runs and while paused); with no director yet the
// work waits for the launch step.
void runOnEngineThread(std::function<void()> work) {
  {
    QueuedWork& queued = queuedWork();
    std::lock_guard lock(queued.mutex);
    queued.work.push_back(std::move(work));
  }
  if (stagekit::Director* director = stagekit::Director::getInstance()) {
    director->runOnEngineThread(Natives::runQueuedWork);
  }
}
}  // namespace

namespace Natives {

void ScaleMyView(const char* text) {
  if (isEmpty(text, "ScaleMyView")) return;
  const LeadingInteger number = parseLeadingInteger(text);
  if (number.clamped) SK_LOGW(kTag, "ScaleMyView: \"%s\" is beyond int; clamped", text);
  const int n = number.value;
  runOnEngineThread([n] {
    ScalePixels = static_cast<float>(static_cast<long long>(n) + 1);
    const stagekit::Director* director = stagekit::Director::getInstance();
    if (director && director->getRunningScene()) {
      demoClass::ScaleMyView_Global();
    } else if (stagekit::HostBridge* bridge = stagekit::HostBridge::getInstance()) {
      bridge->taskbarRemoveCallback();
    }
    SK_LOGD(kTag, "%d View Scale", n);
  });
}

void getMountFilePath(const char* folder) {
  if (isEmpty(folder, "getMountFilePath")) return;
  std::string searchFolder = std::string(folder) + kMountSubfolder;
  runOnEngineThread([searchFolder = std::move(searchFolder)] {
    std::error_code error;
    if (!std::filesystem::is_directory(searchFolder, error)) {
      SK_LOGE(kTag, "getMountFilePath: %s is not a folder; the search paths are kept",
              searchFolder.c_str());
      return;
    }
    SK_LOGD(kTag, "getMountFilePath  1: %s", searchFolder.c_str());
    stagekit::FileUtils::getInstance()->setSearchPaths({searchFolder});
    SK_LOGD(kTag, "getMountFilePath : %s", searchFolder.c_str());
  });
}

std::string getKeyValue() {
#ifdef SK_EXPANSION_KEY
  return SK_EXPANSION_KEY;
#else
  SK_LOGW(kTag, "getKeyValue: the build sets no expansion-file key (SK_EXPANSION_KEY); \"\"");
  return {};
#endif
}

void isAdColonyAdAvailable() {
  runOnEngineThread(
      [] { stagekit::Device::getInstance()->showMessageBox(kAdAvailableText, kAdAvailableText); });
}

void AdColonyVideoShown() {
  runOnEngineThread(
      [] { stagekit::Device::getInstance()->showMessageBox(kVideoShownText, kVideoShownText); });
}

void saveShareCallback() {
  SK_LOGD(kTag, "Sharing Done");
}

void runQueuedWork() {
  std::vector<std::function<void()>> batch;
  {
    QueuedWork& queued = queuedWork();
    std::lock_guard lock(queued.mutex);
    batch.swap(queued.work);
  }
  for (auto& work : batch) work();
}

}  // namespace Natives

bool runNativeFromCommandLine(const std::string& name, const std::string& value) {
  struct Entry {
    std::string_view name;
    std::function<void(const std::string&)> run;
  };
  static const Entry entries[] = {
      {"ScaleMyView", [](const std::string& v) { Natives::ScaleMyView(v.c_str()); }},
      {"getMountFilePath", [](const std::string& v) { Natives::getMountFilePath(v.c_str()); }},
      {"getKeyValue",
       [](const std::string&) {
         SK_LOGI(kTag, "getKeyValue: \"%s\"", Natives::getKeyValue().c_str());
       }},
      {"isAdColonyAdAvailable", [](const std::string&) { Natives::isAdColonyAdAvailable(); }},
      {"AdColonyVideoShown", [](const std::string&) { Natives::AdColonyVideoShown(); }},
      {"saveShareCallback", [](const std::string&) { Natives::saveShareCallback(); }},
  };
  for (const Entry& entry : entries) {
    if (entry.name == name) {
      entry.run(value);
      return true;
    }
  }
  SK_LOGE(kTag, "no native named \"%s\"", name.c_str());
  return false;
}
