// A key-value store in front of the real one that checks every write against the key table and
// remembers the first key written outside it.
#pragma once

#include <string>

#include "KnownKeys.h"
#include "stagekit/UserDefault.h"

namespace soak {

class WatchingStore : public stagekit::UserDefault {
 public:
  WatchingStore(stagekit::UserDefault& inner, const KnownKeys& keys) : inner_(inner), keys_(keys) {}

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
    check(key);
    inner_.setBoolForKey(key, value);
  }
  void setIntegerForKey(const std::string& key, int value) override {
    check(key);
    inner_.setIntegerForKey(key, value);
  }
  void setFloatForKey(const std::string& key, float value) override {
    check(key);
    inner_.setFloatForKey(key, value);
  }
  void flush() override { inner_.flush(); }
  void beginWriteGroup() override { inner_.beginWriteGroup(); }
  void endWriteGroup() override { inner_.endWriteGroup(); }

  // The first key written that the table does not know ("" when none).
  const std::string& unknownKey() const { return unknown_; }
  long writes() const { return writes_; }

 private:
  void check(const std::string& key) {
    ++writes_;
    if (unknown_.empty() && !keys_.contains(key)) unknown_ = key.empty() ? "(empty)" : key;
  }

  stagekit::UserDefault& inner_;
  const KnownKeys& keys_;
  std::string unknown_;
  long writes_ = 0;
};

}  // namespace soak
