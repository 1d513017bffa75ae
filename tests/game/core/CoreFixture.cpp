#include "CoreFixture.h"

#include <cmath>

#include "core/Globals.h"
#include "core/Natives.h"

namespace coretest {

namespace {
template <class T>
T read(const std::map<std::string, RecordingStore::Stored>& values, const std::string& key,
       T fallback) {
  auto found = values.find(key);
  if (found == values.end() || !std::holds_alternative<T>(found->second)) return fallback;
  return std::get<T>(found->second);
}

std::string text(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}
}  // namespace

bool RecordingStore::getBoolForKey(const std::string& key, bool defaultValue) {
  return read(values_, key, defaultValue);
}
int RecordingStore::getIntegerForKey(const std::string& key, int defaultValue) {
  return read(values_, key, defaultValue);
}
float RecordingStore::getFloatForKey(const std::string& key, float defaultValue) {
  return read(values_, key, defaultValue);
}
void RecordingStore::setBoolForKey(const std::string& key, bool value) {
  values_[key] = value;
  log_.push_back("set " + key + "=" + (value ? "true" : "false"));
}
void RecordingStore::setIntegerForKey(const std::string& key, int value) {
  values_[key] = value;
  log_.push_back("set " + key + "=" + std::to_string(value));
}
void RecordingStore::setFloatForKey(const std::string& key, float value) {
  values_[key] = value;
  log_.push_back("set " + key + "=" + text(value));
}

std::vector<std::string> RecordingStore::writesOf(const std::string& key) const {
  std::vector<std::string> lines;
  const std::string prefix = "set " + key + "=";
  for (const std::string& line : log_) {
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  }
  return lines;
}

CoreTest::CoreTest() : previousBridge_(stagekit::HostBridge::getInstance()) {
  textures.setMissing("missing.png", stagekit::Size(40, 30));
  stagekit::UserDefault::setInstance(&store);
  stagekit::HostBridge::setInstance(&bridge);
  stagekit::LocalDate::setInstance(&date);
  director = std::make_unique<stagekit::Director>();
  director->setTextureSource(&textures);
}

CoreTest::~CoreTest() {
  director.reset();
  // Work a test queued and never stepped to runs now, not in the next test.
  Natives::runQueuedWork();
  stagekit::LocalDate::setInstance(nullptr);
  stagekit::HostBridge::setInstance(previousBridge_);
  stagekit::UserDefault::setInstance(&services.store());
  // The globals go back to their values at load, for the next test.
  totalGameCoin = 0;
  LanguageID = 10;
  towerPositions.clear();
  iphone = false;
  isIphone5 = false;
  isIphonneeeee = false;
  BtnScaleY = 1.0f;
  music = 1;
  effects = 1;
  ScalePixels = 100.0f;
}

void CoreTest::advanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) director->step(1.0f / 60);
}

void CoreTest::advanceSeconds(double seconds) {
  advanceFrames(static_cast<int>(std::lround(seconds * 60)));
}

bool CoreTest::logged(const std::string& needle) const {
  for (const stagekit::test::LogRecorder::Line& line : log.lines()) {
    if ((line.tag + ": " + line.message).find(needle) != std::string::npos) return true;
  }
  return false;
}

}  // namespace coretest
