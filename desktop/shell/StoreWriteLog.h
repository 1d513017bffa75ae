// A key-value store in front of the real one that logs each write as it begins ("store write
// begins: KEY=VALUE") and once it has returned, so once it is durable ("store write returned:
// KEY=VALUE"). Inside a write group a write is durable only when the outermost group ends, so
// its returned line waits for that. A process that watches the log (the kill test) knows which
// writes must survive the game being killed, and which may have been under way.
#pragma once

#include <string>
#include <vector>

#include "stagekit/Log.h"
#include "stagekit/UserDefault.h"

namespace desktop {

class StoreWriteLog : public stagekit::UserDefault {
 public:
  explicit StoreWriteLog(stagekit::UserDefault& inner) : inner_(inner) {}

  bool getBoolForKey(const std::string& key, bool defaultValue) override {
    return inner_.getBoolForKey(key, defaultValue);
  }
  int getIntegerForKey(const std::string& key, int defaultValue) override {
    return inner_.getIntegerForKey(key, defaultValue);
  }
  float getFloatForKey(const std::string& key, float defaultValue) override {
    return inner_.getFloatForKey(key, defaultValue);
  }
  void setBoolForKey(const std::string& key, bool value) override {
    logged(key, value ? "true" : "false", [&] { inner_.setBoolForKey(key, value); });
  }
  void setIntegerForKey(const std::string& key, int value) override {
    logged(key, std::to_string(value), [&] { inner_.setIntegerForKey(key, value); });
  }
  void setFloatForKey(const std::string& key, float value) override {
    logged(key, std::to_string(value), [&] { inner_.setFloatForKey(key, value); });
  }
  void flush() override { inner_.flush(); }
  void beginWriteGroup() override {
    ++groupDepth_;
    inner_.beginWriteGroup();
  }
  void endWriteGroup() override {
    inner_.endWriteGroup();
    if (groupDepth_ > 0 && --groupDepth_ == 0) {
      for (const std::string& write : grouped_) {
        SK_LOGI("store", "store write returned: %s", write.c_str());
      }
      grouped_.clear();
    }
  }

 private:
  template <class Write>
  void logged(const std::string& key, const std::string& value, const Write& write) {
    SK_LOGI("store", "store write begins: %s=%s", key.c_str(), value.c_str());
    write();
    if (groupDepth_ > 0) {
      grouped_.push_back(key + "=" + value);
    } else {
      SK_LOGI("store", "store write returned: %s=%s", key.c_str(), value.c_str());
    }
  }
  stagekit::UserDefault& inner_;
  int groupDepth_ = 0;
  std::vector<std::string> grouped_;  // returned inside the open group, not yet committed
};

}  // namespace desktop
