// The persistent key-value store: bool, int and float values under string keys.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

namespace stagekit {

// Keys are compared whole and case-sensitive. Each key holds one value of one type; a read
// asking for another type than the one stored gives the caller's default, like a read of an
// absent key, except in a store whose file something else may have written (SqliteUserDefault
// reads it as the nearest value of the type asked for, and says so once). A write replaces the
// value and its type.
class UserDefault {
 public:
  virtual ~UserDefault() = default;

  // Reads a value; `defaultValue` when the key is absent or holds another type.
  virtual bool getBoolForKey(const std::string& key, bool defaultValue = false) = 0;
  virtual int getIntegerForKey(const std::string& key, int defaultValue = 0) = 0;
  virtual float getFloatForKey(const std::string& key, float defaultValue = 0.0f) = 0;

  // Writes a value; durable when the call returns.
  virtual void setBoolForKey(const std::string& key, bool value) = 0;
  virtual void setIntegerForKey(const std::string& key, int value) = 0;
  virtual void setFloatForKey(const std::string& key, float value) = 0;

  // Makes every write so far durable. Writes already are, so this only retries a write that
  // failed earlier (a full disk, say).
  virtual void flush() = 0;

  // Writes made while a WriteGroup lives are committed together when the outermost group
  // ends: a process killed meanwhile leaves every one of them on disk or none. A flush inside
  // a group waits for its end.
  class WriteGroup {
   public:
    explicit WriteGroup(UserDefault* store = getInstance()) : store_(store) {
      store_->beginWriteGroup();
    }
    ~WriteGroup() { store_->endWriteGroup(); }
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

   private:
    UserDefault* store_;
  };
  // Opens and closes a write group (groups nest); a store whose writes cannot be torn apart
  // needs neither.
  virtual void beginWriteGroup() {}
  virtual void endWriteGroup() {}

  // True the first time it is asked about a key of this store, false after: whoever finds a
  // stored value wrong names it in one log line however often it is read (the shop reads its
  // flags every frame).
  bool firstReport(const std::string& key) { return reported_.insert(key).second; }

  // The installed store; an in-memory one (with one logged error at its first use) when the
  // host has installed none, so game code never meets a null pointer.
  static UserDefault* getInstance();
  // Installs the store game code reaches (not owned; null restores the in-memory one).
  static void setInstance(UserDefault* store);

 private:
  std::unordered_set<std::string> reported_;
};

}  // namespace stagekit
