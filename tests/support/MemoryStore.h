// A store in memory for tests that need no file: it keeps each value with its type (a read of
// another type gives the default, as the real store does) and records, in order, each write
// ("set Key=value") and flush ("flush"), and which write group each write fell in. Header-only, so
// the JNI suite can take it too.
//
//   stagekit::test::MemoryStore store;
//   stagekit::test::ServiceInstall<stagekit::UserDefault> installed(&store);
//   CoinWallet::earn(5);
//   EXPECT_EQ(store.writesOf("TotalCoinsInGame"), std::vector<std::string>{"set
//   TotalCoinsInGame=5"});
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "stagekit/UserDefault.h"

namespace stagekit::test {

class MemoryStore : public UserDefault {
 public:
  using Stored = std::variant<bool, int, float>;

  bool getBoolForKey(const std::string& key, bool defaultValue = false) override {
    return read(key, defaultValue);
  }
  int getIntegerForKey(const std::string& key, int defaultValue = 0) override {
    return read(key, defaultValue);
  }
  float getFloatForKey(const std::string& key, float defaultValue = 0.0f) override {
    return read(key, defaultValue);
  }
  void setBoolForKey(const std::string& key, bool value) override {
    values_[key] = value;
    groupOf_[key] = depth_ > 0 ? groupsOpened_ : 0;
    log_.push_back("set " + key + "=" + (value ? "true" : "false"));
  }
  void setIntegerForKey(const std::string& key, int value) override {
    values_[key] = value;
    groupOf_[key] = depth_ > 0 ? groupsOpened_ : 0;
    log_.push_back("set " + key + "=" + std::to_string(value));
  }
  void setFloatForKey(const std::string& key, float value) override {
    values_[key] = value;
    groupOf_[key] = depth_ > 0 ? groupsOpened_ : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    log_.push_back("set " + key + "=" + buffer);
  }
  void flush() override { log_.push_back("flush"); }
  // Groups nest; writes inside the outermost one belong to it (numbered from 1).
  void beginWriteGroup() override {
    if (depth_++ == 0) ++groupsOpened_;
  }
  void endWriteGroup() override {
    if (depth_ > 0) --depth_;
  }
  // The group the last write of `key` fell in: 0 outside any group, else its number.
  int groupOfWrite(const std::string& key) const {
    auto found = groupOf_.find(key);
    return found == groupOf_.end() ? 0 : found->second;
  }

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  // Every write and flush so far, in order.
  const std::vector<std::string>& log() const { return log_; }
  // The recorded lines that name `key` ("set key=...").
  std::vector<std::string> writesOf(const std::string& key) const {
    std::vector<std::string> lines;
    const std::string prefix = "set " + key + "=";
    for (const std::string& line : log_) {
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
  }
  void clearLog() { log_.clear(); }

 private:
  template <class T>
  T read(const std::string& key, T fallback) const {
    auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) return fallback;
    return std::get<T>(found->second);
  }

  std::map<std::string, Stored> values_;
  std::vector<std::string> log_;
  std::map<std::string, int> groupOf_;
  int depth_ = 0;
  int groupsOpened_ = 0;
};

}  // namespace stagekit::test
