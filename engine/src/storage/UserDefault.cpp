// The installed key-value store, and the in-memory one used until a host installs its own.
#include "stagekit/UserDefault.h"

#include <unordered_map>
#include <variant>

#include "stagekit/Log.h"

namespace stagekit {
namespace {

// Keeps values for the life of the process only; says so once in the log, since anything
// written here is lost at exit.
class MemoryUserDefault : public UserDefault {
 public:
  bool getBoolForKey(const std::string& key, bool defaultValue) override {
    return get(key, defaultValue);
  }
  int getIntegerForKey(const std::string& key, int defaultValue) override {
    return get(key, defaultValue);
  }
  float getFloatForKey(const std::string& key, float defaultValue) override {
    return get(key, defaultValue);
  }
  void setBoolForKey(const std::string& key, bool value) override { set(key, value); }
  void setIntegerForKey(const std::string& key, int value) override { set(key, value); }
  void setFloatForKey(const std::string& key, float value) override { set(key, value); }
  void flush() override {}

 private:
  using Stored = std::variant<bool, int, float>;

  template <class T>
  T get(const std::string& key, T defaultValue) {
    warnOnce();
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return defaultValue;
    return std::get<T>(it->second);
  }
  template <class T>
  void set(const std::string& key, T value) {
    warnOnce();
    values_[key] = value;
  }
  void warnOnce() {
    if (warned_) return;
    warned_ = true;
    SK_LOGE("store", "no key-value store installed: values are kept in memory only");
  }

  bool warned_ = false;
  std::unordered_map<std::string, Stored> values_;
};

UserDefault* installed = nullptr;

}  // namespace

UserDefault* UserDefault::getInstance() {
  static MemoryUserDefault memory;
  return installed ? installed : &memory;
}

void UserDefault::setInstance(UserDefault* store) {
  installed = store;
}

}  // namespace stagekit
