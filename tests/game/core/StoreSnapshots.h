// A store stand-in that shows what a process killed right after any write would leave: it
// forwards every call to the test's store and, after each write, reads a few keys from the
// file as a fresh launch would. While it lives it is the installed store.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "stagekit/SqliteUserDefault.h"

namespace game_test {

class StoreSnapshots : public stagekit::UserDefault {
 public:
  using Snapshot = std::vector<std::string>;  // one value a key, "" when absent

  StoreSnapshots(stagekit::SqliteUserDefault& inner, std::vector<std::string> keys)
      : inner_(inner), keys_(std::move(keys)), previous_(getInstance()) {
    setInstance(this);
  }
  ~StoreSnapshots() override { setInstance(previous_); }
  StoreSnapshots(const StoreSnapshots&) = delete;
  StoreSnapshots& operator=(const StoreSnapshots&) = delete;

  // The keys' values on disk after each write so far.
  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  // The keys' values on disk now.
  Snapshot now() const {
    Snapshot values;
    sqlite3* db = nullptr;
    sqlite3_open_v2(inner_.getFilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const std::string& key : keys_) {
      std::string value;
      sqlite3_stmt* read = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &read, nullptr) ==
          SQLITE_OK) {
        sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(read) == SQLITE_ROW) {
          value = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        }
      }
      sqlite3_finalize(read);
      values.push_back(value);
    }
    sqlite3_close(db);
    return values;
  }

  bool getBoolForKey(const std::string& key, bool value) override {
    return inner_.getBoolForKey(key, value);
  }
  int getIntegerForKey(const std::string& key, int value) override {
    return inner_.getIntegerForKey(key, value);
  }
  float getFloatForKey(const std::string& key, float value) override {
    return inner_.getFloatForKey(key, value);
  }
  void setBoolForKey(const std::string& key, bool value) override {
    inner_.setBoolForKey(key, value);
    snapshots_.push_back(now());
  }
  void setIntegerForKey(const std::string& key, int value) override {
    inner_.setIntegerForKey(key, value);
    snapshots_.push_back(now());
  }
  void setFloatForKey(const std::string& key, float value) override {
    inner_.setFloatForKey(key, value);
    snapshots_.push_back(now());
  }
  void flush() override {
    inner_.flush();
    snapshots_.push_back(now());
  }
  void beginWriteGroup() override { inner_.beginWriteGroup(); }
  void endWriteGroup() override {
    inner_.endWriteGroup();
    snapshots_.push_back(now());
  }

 private:
  stagekit::SqliteUserDefault& inner_;
  std::vector<std::string> keys_;
  stagekit::UserDefault* previous_;
  std::vector<Snapshot> snapshots_;
};

}  // namespace game_test
