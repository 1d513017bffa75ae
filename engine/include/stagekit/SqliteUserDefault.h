// The real key-value store: one SQLite file, read through an in-memory cache.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "stagekit/UserDefault.h"

struct sqlite3;
struct sqlite3_stmt;

namespace stagekit {

// Durability: every write outside a write group is its own transaction in WAL mode with
// synchronous=FULL, so a value is on disk when the setter returns and survives the process being
// killed as well as a power cut right after. (WAL with synchronous=NORMAL would survive a killed
// process but could lose the last writes on power loss; the game writes a handful of keys per tap,
// so the fsync per write costs nothing that matters.)
//
// Reads never touch the file: the whole store is loaded into a cache when opened and every
// write goes through it, so per-frame reads cost a hash lookup.
//
// Values of the wrong kind (the file may have been written by something else): a row whose
// value is not a number, or of a type this store does not know, is named in one log line when
// the file is opened and reads as absent. A value read as another type than the one stored is
// read as the nearest value of the type asked for (a nonzero number is true, true is 1, a real
// rounds to the nearest int), named once in a log line; an integer beyond an int reads as the
// nearest int (the game's own ranges say what it makes of that).
//
// Only a file proven bad (not a database, damaged pages, a foreign schema, or it or a companion
// larger than its limit: SQLite would read it all before the first frame) is set aside,
// renamed "<file>.corrupt-<n>" with the first unused n (its -wal and -shm companions
// likewise), with a logged error, and a fresh store starts with defaults. A damaged file is
// never written to nor deleted. Any other failure (a companion that cannot be opened, no
// permission, no file descriptors, a lock held elsewhere, a read-only folder, a full disk)
// leaves the file untouched for the next launch: its values are read when they can be, and
// this run's changes are kept in memory only, with one logged error. The same holds when no
// store can be created at all, or a damaged one cannot be set aside.
class SqliteUserDefault : public UserDefault {
 public:
  // The store file's name inside the writable folder.
  static constexpr const char* kFileName = "UserDefault.sqlite";
  // The largest store file and companion ("-wal", "-shm") opened. The game's few dozen keys take
  // a few pages; the write-ahead log is checkpointed back near 4 MB, and its index is 32 KiB for
  // every 4096 pages of log.
  static constexpr std::uintmax_t kMaxFileBytes = 8 * 1024 * 1024;
  static constexpr std::uintmax_t kMaxCompanionBytes = 32 * 1024 * 1024;

  // Opens (or creates) the store at `filePath`.
  explicit SqliteUserDefault(std::string filePath);
  ~SqliteUserDefault() override;
  SqliteUserDefault(const SqliteUserDefault&) = delete;
  SqliteUserDefault& operator=(const SqliteUserDefault&) = delete;

  bool getBoolForKey(const std::string& key, bool defaultValue = false) override;
  int getIntegerForKey(const std::string& key, int defaultValue = 0) override;
  float getFloatForKey(const std::string& key, float defaultValue = 0.0f) override;
  void setBoolForKey(const std::string& key, bool value) override;
  void setIntegerForKey(const std::string& key, int value) override;
  void setFloatForKey(const std::string& key, float value) override;
  void flush() override;
  void beginWriteGroup() override;
  void endWriteGroup() override;

  // The store file's path.
  const std::string& getFilePath() const { return filePath_; }
  // True when values reach a file (false: memory only, see the log).
  bool isPersistent() const { return db_ != nullptr; }
  // The path a damaged file was moved to when this store was opened ("" when none was).
  const std::string& getSetAsidePath() const { return setAsidePath_; }

 private:
  enum class Type : int { BOOL = 0, INTEGER = 1, FLOAT = 2 };
  struct Entry {
    Type type = Type::INTEGER;
    int64_t integer = 0;  // bool and int values
    double real = 0;      // float values
    bool persisted = false;
  };

  // Why the file or a companion is too large to open ("" when none is).
  std::string oversized() const;
  // Opens the file and loads the cache; false (with the reason in `error`) when it cannot be
  // used, `damaged` telling a bad file from a passing failure (a lock held elsewhere, say).
  bool open(std::string& error, bool& damaged);
  bool openChecked(std::string& error, bool& damaged);
  // Checks the open file and loads its values into the cache.
  bool load(std::string& error, bool& damaged);
  // Sets up the journal and the write statement; false when the file cannot be written.
  bool prepareWrites(std::string& error);
  // Loads the values of a file that cannot be opened for writing; false when it cannot be read.
  bool readOnly();
  void close();
  // Moves the damaged file and its companions aside; false when that fails.
  bool setAside();
  // Writes one entry through the cache to the file.
  void write(const std::string& key, Entry entry);
  bool persist(const std::string& key, const Entry& entry);
  // Writes every entry not yet on disk in one transaction; all of them or none.
  void persistPending();
  // The entry of a key (null when absent).
  const Entry* find(const std::string& key) const;
  // Names, once per key, a value read as another type than the one stored and what it reads as.
  void reportKind(const std::string& key, const Entry& entry, Type asked,
                  const std::string& readAs);

  std::string filePath_;
  std::string setAsidePath_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::unordered_map<std::string, Entry> cache_;
  int groupDepth_ = 0;
  std::unordered_set<std::string> kindReported_;  // keys already named by reportKind
  bool writeFailing_ = false;  // the failure is logged once, until a write succeeds again
};

}  // namespace stagekit
