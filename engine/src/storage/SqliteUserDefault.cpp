// The key-value store on SQLite, with a write-through cache.
#include "stagekit/SqliteUserDefault.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "stagekit/Log.h"

namespace stagekit {
namespace {

// Keeps typed key-value pairs in one SQLite table and answers reads from a cache filled when the
// store is built. Setters change the cache first and mark the entry as pending. Pending entries
// then go to the file in one transaction, either at once or when the outermost write group ends. A
// prepared upsert_ means the file can be written; while it is null, saving does nothing and the
// cache alone serves the run. Opening sorts failures into damage, where the file is moved aside
// and a fresh one is made, and everything else, where the file stays in place.
constexpr const char* kTag = "store";

// The error_code overload does not throw: a path that cannot be examined counts as absent.
bool exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Runs a statement that returns nothing of interest; false with the reason in `error`.
bool exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  // The text is copied before the free, since the message is SQLite's own allocation. sqlite3_free
  // accepts null, so the fallback path needs no branch.
  error = message ? message : sqlite3_errmsg(db);
  sqlite3_free(message);
  return false;
}

// True only for failures that prove the file itself is bad (it is not a database, or its pages
// are damaged). Every other failure (a companion file that cannot be opened, no permission,
// no file descriptors left, a lock held elsewhere, a full disk) may pass, and must not cost
// the player the file.
bool isDamage(int code) {
  // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
  // & 0xFF is 11, SQLITE_CORRUPT.
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// What a stored type code (the file's "type" column: 0, 1, 2) holds, for log lines.
const char* typeName(int type) {
  switch (type) {
    case 0:
      return "a bool";
    case 1:
      return "an integer";
    default:
      return "a real";
  }
}

}  // namespace

// Tries the outcomes in order: readable and writable, readable only, not openable, damaged. The
// constructor does not report failure to its caller; each fallback logs its reason and leaves an
// object whose getters and setters still work from the cache.
SqliteUserDefault::SqliteUserDefault(std::string filePath) : filePath_(std::move(filePath)) {
  std::error_code ignored;
  std::filesystem::path folder = std::filesystem::path(filePath_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);

  // Sizes are checked before SQLite touches the file. An oversized one counts as damaged and skips
  // open(), going straight to the move aside.
  std::string error = oversized();
  bool damaged = !error.empty();
  if (!damaged && open(error, damaged)) {
    if (prepareWrites(error)) return;
    // close() leaves cache_ alone, so the values just loaded still answer reads. It also clears
    // upsert_, which turns later saves into no-ops.
    close();
    SK_LOGE(kTag,
            "the store %s can be read but not written (%s): changes are kept in memory only "
            "this run",
            filePath_.c_str(), error.c_str());
    return;
  }
  close();
  if (!damaged) {
    // The file is left as it is for the next launch; its values are used if they can be read.
    if (exists(filePath_) && readOnly()) {
      SK_LOGE(kTag,
              "cannot open the store %s for writing (%s): its values are read, changes are "
              "kept in memory only this run",
              filePath_.c_str(), error.c_str());
    } else {
      SK_LOGE(kTag, "cannot open the store %s (%s): values are kept in memory only this run",
              filePath_.c_str(), error.c_str());
    }
    return;
  }
  // Damage with no main file can happen when a leftover companion alone is over its limit; there
  // is then no store to move.
  if (!exists(filePath_)) {
    SK_LOGE(kTag, "cannot create the store %s (%s): values are kept in memory only",
            filePath_.c_str(), error.c_str());
    return;
  }
  if (!setAside()) {
    SK_LOGE(kTag,
            "the store %s is unreadable (%s) and cannot be moved aside: values are kept "
            "in memory only",
            filePath_.c_str(), error.c_str());
    return;
  }
  SK_LOGE(kTag, "the store %s is unreadable (%s): moved to %s, starting with defaults",
          filePath_.c_str(), error.c_str(), setAsidePath_.c_str());
  // The old file is gone from this path, so open() creates an empty database and prepareWrites()
  // gives it its table.
  if (!open(error, damaged) || !prepareWrites(error)) {
    close();
    SK_LOGE(kTag, "cannot create a fresh store %s (%s): values are kept in memory only",
            filePath_.c_str(), error.c_str());
  }
}

SqliteUserDefault::~SqliteUserDefault() {
  close();
}

// Returns the reason for the first file over its limit, or an empty string. A size exactly at the
// limit passes, and a file whose size cannot be read, such as a missing companion, is skipped.
std::string SqliteUserDefault::oversized() const {
  for (const char* companion : {"", "-wal", "-shm"}) {
    const std::string path = filePath_ + companion;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The main file has the empty suffix, whose first character is the terminator, so it gets
    // kMaxFileBytes; "-wal" and "-shm" get the companion limit.
    const std::uintmax_t limit = companion[0] ? kMaxCompanionBytes : kMaxFileBytes;
    if (!error && size > limit) {
      return std::filesystem::path(path).filename().string() + " is larger than " +
             std::to_string(limit) + " bytes";
    }
  }
  return "";
}

// Wraps openChecked() so that a failure leaves no half-loaded values in cache_. The handle may
// still be open afterwards, and the caller must close() it.
bool SqliteUserDefault::open(std::string& error, bool& damaged) {
  damaged = false;
  bool ok = openChecked(error, damaged);
  // Steps that failed without a verdict of their own are judged by the connection's last error
  // code, which must be read before the handle is closed.
  if (!ok && !damaged) damaged = db_ ? isDamage(sqlite3_extended_errcode(db_)) : false;
  if (!ok) cache_.clear();
  return ok;
}

bool SqliteUserDefault::openChecked(std::string& error, bool& damaged) {
  cache_.clear();
  // NOMUTEX drops SQLite's own locking on the connection, and cache_ has no lock either, so calls
  // on one store must not overlap across threads.
  int rc =
      sqlite3_open_v2(filePath_.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and its message is the more
    // detailed one; with no handle, only the code can be described.
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    damaged = isDamage(rc);
    return false;
  }
  // Waits up to 1000 ms for a lock held elsewhere before a statement fails as busy.
  sqlite3_busy_timeout(db_, 1000);
  return load(error, damaged);
}

// Checks the file, then copies its rows into cache_. It only reads, so readOnly() can use it too.
// A database with no tables succeeds with an empty cache.
bool SqliteUserDefault::load(std::string& error, bool& damaged) {
  int rc = SQLITE_OK;
  // Check before anything writes: a damaged file must be left as it is.
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  rc = sqlite3_step(check);
  // A healthy file gives a single row, "ok"; otherwise the first row describes a problem and is
  // enough to condemn the file. No row at all means the check could not run, which is not proof of
  // damage.
  const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  bool sound = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
  if (!sound && verdict) {
    // Copied before the finalize below, which frees the text that verdict points to.
    error = reinterpret_cast<const char*>(verdict);
    damaged = true;
  } else if (!sound) {
    error = sqlite3_errmsg(db_);
  }
  sqlite3_finalize(check);
  if (!sound) return false;

  // A table of another shape is someone else's file, not ours to reuse.
  sqlite3_stmt* load = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &load, nullptr) != SQLITE_OK) {
    // Saved now because the next call on this connection overwrites the message.
    std::string missing = sqlite3_errmsg(db_);
    bool hasTables = true;
    sqlite3_stmt* count = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &count, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW) {
      // Tells a brand-new database, whose kv table prepareWrites() will create, from one that
      // holds other tables.
      hasTables = sqlite3_column_int(count, 0) > 0;
    }
    sqlite3_finalize(count);
    if (hasTables) {
      error = "not a key-value store: " + missing;
      damaged = true;
      return false;
    }
  }
  if (load) {
    try {
      while ((rc = sqlite3_step(load)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(load, 0);
        if (!key) continue;
        const int type = sqlite3_column_int(load, 1);
        const int held = sqlite3_column_type(load, 2);
        const bool known = sqlite3_column_type(load, 1) == SQLITE_INTEGER && type >= 0 &&
                           type <= static_cast<int>(Type::FLOAT);
        // A FLOAT row may hold an integer, so type 2 with value 3 loads as 3.0. A BOOL or INTEGER
        // row must hold an integer: type 1 with value 1.5 is skipped.
        const bool number = held == SQLITE_INTEGER || (held == SQLITE_FLOAT && known &&
                                                       type == static_cast<int>(Type::FLOAT));
        if (!known || !number) {
          SK_LOGE(kTag, "\"%s\" in %s holds %s: read as absent", key, filePath_.c_str(),
                  !known ? "a value of no type this store knows" : "no number of its type");
          // One bad row costs only its own key; the rest of the table still loads.
          continue;
        }
        Entry entry;
        entry.type = static_cast<Type>(type);
        entry.integer = sqlite3_column_int64(load, 2);
        entry.real = sqlite3_column_double(load, 2);
        entry.persisted = true;
        cache_[reinterpret_cast<const char*>(key)] = entry;
      }
    } catch (const std::bad_alloc&) {
      sqlite3_finalize(load);
      error = "its values are too large for the memory left";
      return false;
    }
    sqlite3_finalize(load);
    // Leaving the loop on anything but SQLITE_DONE means rows may be missing, so a partial read
    // counts as a failure.
    if (rc != SQLITE_DONE) {
      error = sqlite3_errmsg(db_);
      return false;
    }
  }

  return true;
}

// Runs after load() has accepted the file, because these are the first statements that may change
// it. On failure the caller must close() the store.
bool SqliteUserDefault::prepareWrites(std::string& error) {
  if (sqlite3_db_readonly(db_, "main") == 1) {
    error = "the file is read-only";
    return false;
  }
  // Each write is its own transaction, committed to the WAL with an fsync (see the header).
  if (!exec(db_, "PRAGMA journal_mode=WAL", error) ||
      !exec(db_, "PRAGMA synchronous=FULL", error) ||
      !exec(db_,
            "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
            "value NOT NULL)",
            error)) {
    return false;
  }
  // Taking the write lock needs every companion file: a store that cannot take it cannot
  // save anything, and is better known as such now than at every write.
  if (!exec(db_, "BEGIN IMMEDIATE", error)) return false;
  if (!exec(db_, "COMMIT", error)) return false;
  // Prepared last, since it compiles only once the kv table exists. The key is the primary key, so
  // saving an existing key replaces its row.
  if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)",
                         -1, &upsert_, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

// Fills cache_ and closes the connection again, whatever the result. The values outlive it because
// load() copied them.
bool SqliteUserDefault::readOnly() {
  // Immutable: nothing is written, no lock or companion file is needed to read the pages.
  std::string uri = "file:" + filePath_ + "?immutable=1";
  std::string error;
  bool damaged = false;
  bool ok = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                SQLITE_OK &&
            load(error, damaged);
  close();
  if (!ok) cache_.clear();
  return ok;
}

// The statement is finalized before its connection. Both pointers end up null, so closing twice,
// or after a failed open, does nothing more.
void SqliteUserDefault::close() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteUserDefault::setAside() {
  std::string target;
  for (int n = 1;; ++n) {
    target = filePath_ + ".corrupt-" + std::to_string(n);
    // The number must be free for all three names, since a rename can replace an existing file. If
    // ".corrupt-1" or ".corrupt-1-wal" exists, the next try is ".corrupt-2".
    if (!exists(target) && !exists(target + "-wal") && !exists(target + "-shm")) break;
  }
  std::error_code error;
  // The main file goes first: if it cannot move, the companions have not been touched.
  std::filesystem::rename(filePath_, target, error);
  if (error) return false;
  // SQLite finds companions by the database's name, so they take the new name too and stay paired
  // with the file they belong to.
  for (const char* companion : {"-wal", "-shm"}) {
    if (exists(filePath_ + companion)) {
      std::filesystem::rename(filePath_ + companion, target + companion, error);
    }
  }
  setAsidePath_ = target;
  return true;
}

// The pointer leads into cache_ and is good only while that entry stays there.
const SqliteUserDefault::Entry* SqliteUserDefault::find(const std::string& key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return nullptr;
  return &it->second;
}

// A value of another type is converted rather than dropped: integer 7 and real 0.5 both read as
// true, while a real that is not finite reads as false.
bool SqliteUserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
  const Entry* entry = find(key);
  if (!entry) return defaultValue;
  if (entry->type == Type::BOOL) return entry->integer != 0;
  const bool value = entry->type == Type::INTEGER ? entry->integer != 0
                                                  : std::isfinite(entry->real) && entry->real != 0;
  reportKind(key, *entry, Type::BOOL, value ? "true" : "false");
  return value;
}

int SqliteUserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
  const Entry* entry = find(key);
  if (!entry) return defaultValue;
  // A value beyond an int (written by something else) reads as the nearest int.
  if (entry->type == Type::INTEGER) {
    return static_cast<int>(std::clamp<int64_t>(entry->integer, INT_MIN, INT_MAX));
  }
  int value = defaultValue;
  if (entry->type == Type::BOOL) {
    value = entry->integer != 0 ? 1 : 0;
  } else if (std::isfinite(entry->real)) {
    // Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. The clamp comes before the
    // cast because casting a double outside int's range is undefined. A real that is not finite
    // keeps the default.
    value = static_cast<int>(std::clamp(std::round(entry->real), double{INT_MIN}, double{INT_MAX}));
  }
  reportKind(key, *entry, Type::INTEGER, std::to_string(value));
  return value;
}

float SqliteUserDefault::getFloatForKey(const std::string& key, float defaultValue) {
  const Entry* entry = find(key);
  if (!entry) return defaultValue;
  if (entry->type == Type::FLOAT) return static_cast<float>(entry->real);
  // Large integers lose precision in a float: 16777217 reads as 16777216.
  const auto value = static_cast<float>(entry->type == Type::BOOL ? (entry->integer != 0 ? 1 : 0)
                                                                  : entry->integer);
  reportKind(key, *entry, Type::FLOAT, std::to_string(value));
  return value;
}

void SqliteUserDefault::reportKind(const std::string& key, const Entry& entry, Type asked,
                                   const std::string& readAs) {
  // One report per key for the life of the store, whichever type is asked for later, so a read in
  // every frame cannot flood the log.
  if (!kindReported_.insert(key).second) return;
  const std::string held =
      entry.type == Type::FLOAT ? std::to_string(entry.real) : std::to_string(entry.integer);
  SK_LOGE(kTag, "\"%s\" holds %s (%s) where %s is read: read as %s", key.c_str(),
          typeName(static_cast<int>(entry.type)), held.c_str(), typeName(static_cast<int>(asked)),
          readAs.c_str());
}

void SqliteUserDefault::setBoolForKey(const std::string& key, bool value) {
  Entry entry;
  entry.type = Type::BOOL;
  entry.integer = value ? 1 : 0;
  write(key, entry);
}

void SqliteUserDefault::setIntegerForKey(const std::string& key, int value) {
  Entry entry;
  entry.type = Type::INTEGER;
  entry.integer = value;
  write(key, entry);
}

void SqliteUserDefault::setFloatForKey(const std::string& key, float value) {
  Entry entry;
  entry.type = Type::FLOAT;
  // Widening to double is exact, so the cast in getFloatForKey() gives back the same float.
  entry.real = value;
  write(key, entry);
}

void SqliteUserDefault::write(const std::string& key, Entry entry) {
  auto it = cache_.find(key);
  // The persisted test matters: an equal value whose save failed is still pending and has to go
  // through again.
  if (it != cache_.end() && it->second.persisted && it->second.type == entry.type &&
      it->second.integer == entry.integer && it->second.real == entry.real) {
    return;  // already on disk as it is
  }
  entry.persisted = false;
  // Cached before any save, so a read sees the new value even inside a write group or when the
  // file cannot be written. A change of type replaces the old entry whole.
  cache_[key] = entry;
  if (groupDepth_ == 0) persistPending();
}

// Writes one row inside the transaction that persistPending() has begun; upsert_ must not be null.
bool SqliteUserDefault::persist(const std::string& key, const Entry& entry) {
  // SQLITE_STATIC makes SQLite use the key's characters without copying them, so they must stay
  // put until the step is done; the bindings are cleared below.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(entry.type));
  if (entry.type == Type::FLOAT) {
    sqlite3_bind_double(upsert_, 3, entry.real);
  } else {
    sqlite3_bind_int64(upsert_, 3, entry.integer);
  }
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc == SQLITE_DONE) return true;
  // Only the first failure in a row is logged; a later successful commit clears the flag.
  if (!writeFailing_) {
    SK_LOGE(kTag, "cannot save \"%s\" in %s: %s (kept in memory, retried at the next flush)",
            key.c_str(), filePath_.c_str(), sqlite3_errmsg(db_));
  }
  writeFailing_ = true;
  return false;
}

// Saves every pending entry or none. Entries left by an earlier failure are collected too, so any
// later write outside a group retries them, as flush() does.
void SqliteUserDefault::persistPending() {
  if (!upsert_) return;
  // Holds pointers into cache_, so nothing may be added to or removed from it until the entries
  // are marked at the end.
  std::vector<std::pair<const std::string*, Entry*>> pending;
  for (auto& [key, entry] : cache_) {
    if (!entry.persisted) pending.emplace_back(&key, &entry);
  }
  if (pending.empty()) return;
  std::string error;
  bool ok = exec(db_, "BEGIN IMMEDIATE", error);
  for (std::size_t i = 0; ok && i < pending.size(); ++i) {
    ok = persist(*pending[i].first, *pending[i].second);
  }
  if (ok && !exec(db_, "COMMIT", error)) ok = false;
  if (!ok) {
    // An empty error means a row failed in persist(), which has already handled the logging.
    if (!error.empty() && !writeFailing_) {
      SK_LOGE(kTag, "cannot save in %s: %s (kept in memory, retried at the next flush)",
              filePath_.c_str(), error.c_str());
    }
    writeFailing_ = true;
    // SQLite ends the transaction itself on some errors, and a failed BEGIN never opened one.
    // Autocommit is off only while a transaction is still open, and only then is there something
    // to roll back.
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK", error);
    return;
  }
  writeFailing_ = false;
  // Marked only after the commit: if the second of three rows fails, all three stay pending.
  for (auto& [key, entry] : pending) entry->persisted = true;
}

// Inside a write group this does nothing; the save waits for the outermost endWriteGroup().
void SqliteUserDefault::flush() {
  if (groupDepth_ == 0) persistPending();
}

// Groups nest by count: after two begins, the first end brings the depth from 2 to 1 and saves
// nothing, and the second reaches 0 and saves everything pending.
void SqliteUserDefault::beginWriteGroup() {
  ++groupDepth_;
}

void SqliteUserDefault::endWriteGroup() {
  // The first test stops an unmatched end from taking the depth below zero, which would keep later
  // writes from being saved at once.
  if (groupDepth_ > 0 && --groupDepth_ == 0) persistPending();
}

}  // namespace stagekit
