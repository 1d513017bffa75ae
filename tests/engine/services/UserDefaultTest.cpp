// The SQLite key-value store: what survives a reopen and a killed process, type rules, and
// damaged files set aside.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/LogRecorder.h"
#include "stagekit/SqliteUserDefault.h"
#include "support/ServicesFixture.h"

using namespace stagekit;
using stagekit::test::LogRecorder;

namespace {

// The bytes are taken unchanged, and a file that cannot be opened gives an empty string.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so the file is closed by the end of the statement and can be opened
// as a store straight after.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

using UserDefaultTest = stagekit::test::ServicesTest;

TEST_F(UserDefaultTest, ReopenKeepsEveryTypeAndValue) {
  struct Case {
    const char* key;
    enum { BOOL, INT, FLOAT } type;
    // A double holds any 32-bit int and any float exactly, so one field serves all three types and
    // the casts back give the value first written, INT_MIN and 0.1f included.
    double value;
  };
  const Case cases[] = {
      {"isGameLaunchFirstTime", Case::BOOL, 1},
      {"Tool7", Case::BOOL, 0},
      {"TotalCoinsInGame", Case::INT, 1230},
      {"Low", Case::INT, INT_MIN},
      {"High", Case::INT, INT_MAX},
      {"Scale_Ratio", Case::FLOAT, 1.0},
      {"AdScaleRatio", Case::FLOAT, 0.1f},
      {"Negative", Case::FLOAT, -3.75},
      {"key with spaces %d", Case::INT, -1},
  };
  for (const Case& c : cases) {
    UserDefault& store = services.store();
    if (c.type == Case::BOOL) store.setBoolForKey(c.key, c.value != 0);
    if (c.type == Case::INT) store.setIntegerForKey(c.key, static_cast<int>(c.value));
    if (c.type == Case::FLOAT) store.setFloatForKey(c.key, static_cast<float>(c.value));
  }
  services.store().setIntegerForKey("TotalCoinsInGame", 1240);  // a write replaces

  // Everything below is read through the reopened store, so the values must have come back from
  // the file.
  SqliteUserDefault& store = services.reopenStore();
  ASSERT_TRUE(store.isPersistent());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    switch (c.type) {
      case Case::BOOL:
        // The default is the opposite of the value expected, so a key that was lost cannot pass by
        // chance. The 7 used for numbers serves the same end, as no row holds it.
        EXPECT_EQ(store.getBoolForKey(c.key, c.value == 0), c.value != 0);
        break;
      case Case::INT:
        // This key was overwritten with 1240 after the table was stored, so it is checked on its
        // own after the loop.
        if (std::string(c.key) != "TotalCoinsInGame") {
          EXPECT_EQ(store.getIntegerForKey(c.key, 7), static_cast<int>(c.value));
        }
        break;
      case Case::FLOAT:
        EXPECT_EQ(store.getFloatForKey(c.key, 7), static_cast<float>(c.value));
        break;
    }
  }
  EXPECT_EQ(store.getIntegerForKey("TotalCoinsInGame"), 1240);
}

TEST_F(UserDefaultTest, KeysAreWholeAndCaseSensitive) {
  services.store().setBoolForKey("Tool1", true);
  // The first round asks the store that took the write and the second one opened from the file, so
  // both must match keys exactly, trailing space included.
  for (bool reopen : {false, true}) {
    UserDefault& store = reopen ? services.reopenStore() : services.store();
    for (const char* other : {"tool1", "Tool", "Tool10", "Tool1 ", ""}) {
      EXPECT_FALSE(store.getBoolForKey(other)) << '"' << other << '"';
    }
    EXPECT_TRUE(store.getBoolForKey("Tool1"));
  }
}

// A value read as another type than the one stored (a file written by something else) reads
// as the nearest value of the type asked for, named once however often it is read.
TEST_F(UserDefaultTest, ReadingAnotherTypeGivesTheNearestValueOfThatTypeNamedOnce) {
  struct Case {
    const char* key;
    const char* stored;  // SQL: type and value
    bool asBool;
    int asInt;
    float asFloat;
  };
  // The first number is the type as stored: 0 for a bool, 1 for an integer, 2 for a real. Any
  // number other than zero is true, so -0.4 reads as true although it rounds to the int 0, and
  // 1e30 stops at INT_MAX.
  const Case cases[] = {
      {"Tool3", "1, 1", true, 1, 1.0f},  // an integer flag: owned
      {"Tool4", "1, 0", false, 0, 0.0f},
      {"Tool5", "1, -7", true, -7, -7.0f},
      {"RemainingMinigameToPlay", "0, 1", true, 1, 1.0f},  // a bool where an int is kept
      {"AdView", "0, 0", false, 0, 0.0f},
      {"Scale_Ratio", "2, 2.6", true, 3, 2.6f},  // a real: rounds to the nearest int
      {"AdScaleRatio", "2, -0.4", true, 0, -0.4f},
      {"LastDate", "2, 1e30", true, INT_MAX, 1e30f},
  };
  const std::string path = services.storePath();
  // Going through the store first gives the second connection a file with the kv table its inserts
  // need.
  services.store().setIntegerForKey("seed", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  for (const Case& c : cases) {
    const std::string sql =
        std::string("INSERT OR REPLACE INTO kv VALUES ('") + c.key + "', " + c.stored + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(db);
  SqliteUserDefault& store = services.reopenStore();
  // The recorder starts after the reopening because these rows are named when they are read, not
  // when the file is opened.
  LogRecorder log;
  // Each key is read nine times in all, six of them as a type other than its own, and must still
  // be named once.
  for (int pass = 0; pass < 3; ++pass) {  // read again and again: named once
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      EXPECT_EQ(store.getBoolForKey(c.key, !c.asBool), c.asBool);
      EXPECT_EQ(store.getIntegerForKey(c.key, -99), c.asInt);
      EXPECT_FLOAT_EQ(store.getFloatForKey(c.key, -99.0f), c.asFloat);
    }
  }
  for (const Case& c : cases) {
    int naming = 0;
    for (const std::string& line : log.errors()) {
      // The quotes on both sides of the key keep one key's line from counting for another whose
      // name contains it.
      if (line.find(std::string("\"") + c.key + "\" holds") != std::string::npos) ++naming;
    }
    EXPECT_EQ(naming, 1) << c.key;
  }
  EXPECT_TRUE(log.contains("\"Tool3\" holds an integer (1) where a bool is read: read as true"));

  // A write of another type replaces the value and its type.
  store.setBoolForKey("LastDate", true);
  EXPECT_TRUE(services.reopenStore().getBoolForKey("LastDate"));
  // The same number under another type is a change too: true over the integer 1.
  services.store().setIntegerForKey("AdView", 1);
  services.store().setBoolForKey("AdView", true);
  // A row still typed as an integer would also read as true, but with an error line. The empty log
  // is what proves that the type was replaced along with the value.
  LogRecorder quiet;
  EXPECT_TRUE(services.reopenStore().getBoolForKey("AdView"));
  EXPECT_TRUE(quiet.errors().empty());
}

// Rows that hold no number of their type, or a type no store writes, are named when the file
// is opened and read as absent.
TEST_F(UserDefaultTest, ARowOfTheWrongKindIsNamedAtOpeningAndReadsAsAbsent) {
  const std::string path = services.storePath();
  services.store().setIntegerForKey("TotalCoinsInGame", 40);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Each row breaks one rule: text or a blob where a number belongs, a fraction in a bool, an
  // unknown type number, and a type that is itself text.
  sqlite3_exec(db,
               "INSERT OR REPLACE INTO kv VALUES ('Text', 1, 'many');"
               "INSERT OR REPLACE INTO kv VALUES ('Blob', 0, x'01');"
               "INSERT OR REPLACE INTO kv VALUES ('RealFlag', 0, 0.5);"
               "INSERT OR REPLACE INTO kv VALUES ('Kind7', 7, 1);"
               "INSERT OR REPLACE INTO kv VALUES ('KindText', 'bool', 1)",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // Here the recorder must be in place before the store is reopened, since opening is when these
  // rows are named.
  LogRecorder log;
  SqliteUserDefault& store = services.reopenStore();
  for (const char* key : {"Text", "Blob", "RealFlag", "Kind7", "KindText"}) {
    SCOPED_TRACE(key);
    // Both reads must return the caller's default, so 0.5 in a bool row is not rounded or taken as
    // true in the way a real of its own type would be.
    EXPECT_EQ(store.getIntegerForKey(key, -5), -5);
    EXPECT_TRUE(store.getBoolForKey(key, true));
    EXPECT_TRUE(log.contains(std::string("\"") + key + "\" in " + path + " holds"));
  }
  // Five bad rows give five lines, so the ten reads above added none. The good row and the file
  // itself stay in use.
  EXPECT_EQ(log.errors().size(), 5u);
  EXPECT_EQ(store.getIntegerForKey("TotalCoinsInGame"), 40);
  EXPECT_TRUE(store.isPersistent());
}

TEST_F(UserDefaultTest, AWriteSurvivesTheProcessBeingKilledRightAfterItReturns) {
  std::string path = services.writablePath() + "killed.sqlite";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    // The store is opened after the fork because an SQLite connection must not be carried across
    // one.
    SqliteUserDefault store(path);
    store.setIntegerForKey("TotalCoinsInGame", 40);
    store.setBoolForKey("Tool3", true);
    store.setIntegerForKey("TotalCoinsInGame", 50);
    store.setFloatForKey("Scale_Ratio", 0.75f);
    // Tell the parent the calls have returned, then wait to be killed.
    if (write(ready[1], "k", 1) != 1) _exit(1);
    // Waiting here keeps the store's destructor from running, so nothing can be written late on
    // closing.
    for (;;) pause();
  }
  // With the parent's copy of the writing end closed, a child that dies early makes the read below
  // return 0 instead of blocking for good.
  close(ready[1]);
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  // Waiting for the child to be gone also means that its file locks are released before the store
  // is opened again.
  waitpid(child, &status, 0);
  close(ready[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  SqliteUserDefault store(path);
  EXPECT_EQ(store.getIntegerForKey("TotalCoinsInGame"), 50);
  EXPECT_TRUE(store.getBoolForKey("Tool3"));
  EXPECT_EQ(store.getFloatForKey("Scale_Ratio"), 0.75f);
}

// Bytes of a sound store holding a few keys.
std::string soundStoreBytes(const std::string& folder) {
  std::string path = folder + "model.sqlite";
  {
    // The inner scope closes the store before its bytes are read, since SQLite moves what is in
    // the -wal file into the main file when the last connection closes.
    SqliteUserDefault store(path);
    for (int i = 0; i < 200; ++i) store.setIntegerForKey("key" + std::to_string(i), i);
  }
  return readBytes(path);
}

// A database that is sound but holds some other program's tables.
std::string foreignDatabaseBytes(const std::string& folder) {
  std::string path = folder + "foreign.sqlite";
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // The file is a valid SQLite database without a kv table, so a check of its soundness alone
  // would accept it.
  sqlite3_exec(db, "CREATE TABLE notes (id INTEGER, body TEXT); INSERT INTO notes VALUES (1, 'x')",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return readBytes(path);
}

TEST_F(UserDefaultTest, ADamagedFileIsSetAsideUntouchedAndTheGameStartsWithDefaults) {
  std::string model = soundStoreBytes(services.tempDir());
  // The damage and the cut below are both placed just past byte 4096, so the model has to reach
  // well beyond that point.
  ASSERT_GT(model.size(), 4096u * 2);
  std::string damagedPage = model;
  // Bytes 4104 to 5119 are overwritten. The first 4096 bytes and the length stay as they were, so
  // the file still looks like a database from its start.
  for (size_t i = 4096 + 8; i < 4096 + 1024; ++i) damagedPage[i] = static_cast<char>(0xA5);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"text", "TotalCoinsInGame=999\n"},
      {"truncated header", model.substr(0, 60)},
      {"truncated pages", model.substr(0, 4096 + 100)},
      {"damaged page", damagedPage},
      {"foreign tables", foreignDatabaseBytes(services.tempDir())},
  };
  std::string path = services.tempDir() + "UserDefault.sqlite";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++n;
    // This leaves a working store holding 5 at the path, closed at the end of the statement. The 5
    // must not turn up again once the bytes are replaced.
    SqliteUserDefault(path).setIntegerForKey("TotalCoinsInGame", 5);
    writeBytes(path, c.bytes);
    // A companion left from the working store could be applied to the damaged bytes and change
    // what the case tests.
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");

    LogRecorder log;
    {
      SqliteUserDefault store(path);
      // All rows use one path, so the copies pile up and the number has to move on: the third
      // damaged file becomes .corrupt-3.
      std::string aside = path + ".corrupt-" + std::to_string(n);
      EXPECT_EQ(store.getSetAsidePath(), aside);
      ASSERT_EQ(log.errors().size(), 1u);
      EXPECT_NE(log.errors()[0].find(aside), std::string::npos);
      EXPECT_TRUE(store.isPersistent());
      // The default -1 comes back, neither the earlier 5 nor the 999 in the text file. The 10
      // written next must then survive a reopening, which shows that a working file took the old
      // one's place.
      EXPECT_EQ(store.getIntegerForKey("TotalCoinsInGame", -1), -1);
      store.setIntegerForKey("TotalCoinsInGame", 10);
    }
    EXPECT_EQ(SqliteUserDefault(path).getIntegerForKey("TotalCoinsInGame"), 10);
  }
  // Every damaged file is kept as it was found.
  for (int i = 1; i <= n; ++i) {
    // Copies are numbered from 1 and rows from 0. Comparing them after the last row also shows
    // that no later copy replaced an earlier one.
    EXPECT_EQ(readBytes(path + ".corrupt-" + std::to_string(i)), cases[i - 1].bytes) << i;
  }
}

// A store file or companion larger than its limit is set aside as it was found (without being
// read: the files here are sparse, gigabytes long) and the game starts with defaults.
TEST_F(UserDefaultTest, AFileOrCompanionOverItsLimitIsSetAsideUnread) {
  struct Case {
    const char* file;  // "" for the store itself
    std::uintmax_t size;
  };
  // One byte over the limit is the smallest size that must be refused, and 4 GiB stands for a file
  // far past it. A companion over its limit condemns the store along with it.
  const Case cases[] = {
      {"", SqliteUserDefault::kMaxFileBytes + 1},
      {"", std::uintmax_t{4} << 30},
      {"-wal", SqliteUserDefault::kMaxCompanionBytes + 1},
      {"-shm", std::uintmax_t{4} << 30},
  };
  const std::string path = services.tempDir() + "UserDefault.sqlite";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("the store") + c.file + " of " + std::to_string(c.size) + " bytes");
    ++n;
    SqliteUserDefault(path).setIntegerForKey("TotalCoinsInGame", 5);
    // Appending creates a companion that is absent and keeps a store that exists; resize_file
    // needs the file to be there.
    std::ofstream(path + c.file, std::ios::binary | std::ios::app).flush();
    std::filesystem::resize_file(path + c.file, c.size);

    LogRecorder log;
    {
      SqliteUserDefault store(path);
      const std::string aside = path + ".corrupt-" + std::to_string(n);
      EXPECT_EQ(store.getSetAsidePath(), aside);
      ASSERT_EQ(log.errors().size(), 1u);
      // The line must name the file that is too large, so for a companion its suffix stands before
      // the words.
      EXPECT_NE(
          log.errors()[0].find(std::string("UserDefault.sqlite") + c.file + " is larger than"),
          std::string::npos)
          << log.errors()[0];
      // A companion moves under the store's new name with its own suffix, for example
      // .corrupt-3-wal. Only the size is compared, as reading it back would mean reading
      // gigabytes.
      EXPECT_EQ(std::filesystem::file_size(aside + c.file), c.size);
      EXPECT_TRUE(store.isPersistent());
      EXPECT_EQ(store.getIntegerForKey("TotalCoinsInGame", -1), -1);
      store.setIntegerForKey("TotalCoinsInGame", 10);
    }
    EXPECT_EQ(SqliteUserDefault(path).getIntegerForKey("TotalCoinsInGame"), 10);
  }
}

TEST_F(UserDefaultTest, AnEmptyFileOrMissingFolderIsAFreshStore) {
  // Two levels of folder are absent, and opening the store has to make both.
  std::string path = services.tempDir() + "new/folder/store.sqlite";
  LogRecorder log;
  {
    SqliteUserDefault store(path);
    EXPECT_TRUE(store.isPersistent());
    store.setFloatForKey("AdScaleRatio", 1.0f);
  }
  EXPECT_EQ(SqliteUserDefault(path).getFloatForKey("AdScaleRatio"), 1.0f);
  std::string empty = services.tempDir() + "empty.sqlite";
  // SQLite takes a file of no bytes as a new database, so it must not be treated as damaged or set
  // aside.
  writeBytes(empty, "");
  SqliteUserDefault store(empty);
  EXPECT_TRUE(store.isPersistent());
  EXPECT_TRUE(store.getSetAsidePath().empty());
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace

namespace {

// A store file holding 750 coins and a bought tool, closed as the game leaves it.
void writeHealthyStore(const std::string& path) {
  SqliteUserDefault store(path);
  store.setIntegerForKey("TotalCoinsInGame", 750);
  store.setBoolForKey("Tool3", true);
}

// The same values in a file that keeps the older rollback journal (no -wal or -shm files).
void writeRollbackJournalStore(const std::string& path) {
  writeHealthyStore(path);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // The journal mode is kept in the database file, so it still holds when the store opens the file
  // later and has to change it.
  sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST_F(UserDefaultTest, AStoreThatCannotBeOpenedForAPassingReasonIsReadAndKept) {
  struct Case {
    const char* name;
    void (*prepare)(const std::string& path);
    const char* blocked;  // a companion made a folder, so it cannot be opened as a file
  };
  const Case cases[] = {
      {"its -wal cannot be opened", writeHealthyStore, "-wal"},
      {"its -shm cannot be made", writeHealthyStore, "-shm"},
      {"its journal cannot be set up", writeRollbackJournalStore, "-wal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = services.tempDir() + "passing.sqlite";
    c.prepare(path);
    // A hash keeps a failure message short where the raw bytes would fill the screen. Both hashes
    // are taken in this one process, as std::hash need not agree between runs.
    const size_t bytes = std::hash<std::string>{}(readBytes(path));
    // A folder under the companion's name makes opening it fail while the main file stays sound,
    // which sets this apart from damage.
    std::filesystem::create_directory(path + c.blocked);
    LogRecorder log;
    {
      SqliteUserDefault store(path);
      // The file must stay where it is, and its values must still be read although the store can
      // no longer save.
      EXPECT_EQ(store.getSetAsidePath(), "");
      EXPECT_FALSE(store.isPersistent());
      EXPECT_EQ(store.getIntegerForKey("TotalCoinsInGame"), 750);
      EXPECT_TRUE(store.getBoolForKey("Tool3"));
      // Writes stay in memory for the run, with no line of their own.
      store.setIntegerForKey("TotalCoinsInGame", 760);
      store.setBoolForKey("Tool4", true);
      // A flush must neither reach the file nor add an error, so the one line from opening is the
      // only one for the whole run.
      store.flush();
      EXPECT_EQ(store.getIntegerForKey("TotalCoinsInGame"), 760);
      EXPECT_EQ(log.errors().size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
    EXPECT_EQ(std::hash<std::string>{}(readBytes(path)), bytes) << "the file was changed";
    // Once the obstacle is gone the next launch has the file's values again.
    std::filesystem::remove(path + c.blocked);
    // The value is 750 and not 760, since the writes made while the file was blocked ended with
    // that store.
    EXPECT_EQ(SqliteUserDefault(path).getIntegerForKey("TotalCoinsInGame"), 750);
    std::filesystem::remove(path);
  }
}

}  // namespace

namespace {

// What another connection reads from the file for `key` ("" when absent).
std::string onDisk(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value;
  // A second, read-only connection sees only what has been committed, so it can tell a write held
  // back in a group from one that has reached the file.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &read, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(read) == SQLITE_ROW) {
        // SQLite turns the stored number into text, so true reads as "1". The text belongs to the
        // statement and must be copied before that is finalized.
        value = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
      }
    }
    // The statement has to go before the connection, which would otherwise refuse to close.
    // Finalizing a null one does nothing.
    sqlite3_finalize(read);
  }
  sqlite3_close(db);
  return value;
}

TEST_F(UserDefaultTest, AWriteGroupReachesTheFileWholeWhenTheOutermostGroupEnds) {
  SqliteUserDefault& store = services.store();
  const std::string path = services.storePath();
  store.setIntegerForKey("MyMultiLanguageID", 3);
  {
    UserDefault::WriteGroup outer(&store);
    store.setBoolForKey("IsLocalAppLanguage", true);
    {
      // Groups nest: the end of this one must not commit, because the outer one is still open.
      UserDefault::WriteGroup inner(&store);
      store.setIntegerForKey("MyMultiLanguageID", 19);
    }
    // A flush inside a group does not end it. The store already answers with the new values, while
    // the file still has no language flag and the old 3.
    store.flush();
    EXPECT_TRUE(store.getBoolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(store.getIntegerForKey("MyMultiLanguageID"), 19);
    EXPECT_EQ(onDisk(path, "IsLocalAppLanguage"), "");
    EXPECT_EQ(onDisk(path, "MyMultiLanguageID"), "3");
  }
  EXPECT_EQ(onDisk(path, "IsLocalAppLanguage"), "1");
  EXPECT_EQ(onDisk(path, "MyMultiLanguageID"), "19");
  // Outside a group each write is on disk when it returns.
  store.setIntegerForKey("MyMultiLanguageID", 41);
  EXPECT_EQ(onDisk(path, "MyMultiLanguageID"), "41");
}

}  // namespace

namespace {

TEST_F(UserDefaultTest, AStoredIntegerBeyondAnIntReadsAsTheNearestInt) {
  const std::string path = services.storePath();
  services.store().setIntegerForKey("seed", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // The rows carry the integer type, so only their range is at issue. 1099511627776 is 2^40, and
  // 4294967301 is 2^32 + 5, which would read as a believable 5 if it were merely cut to 32 bits.
  sqlite3_exec(db,
               "INSERT OR REPLACE INTO kv VALUES ('High', 1, 1099511627776);"
               "INSERT OR REPLACE INTO kv VALUES ('Low', 1, -1099511627776);"
               "INSERT OR REPLACE INTO kv VALUES ('Wraps', 1, 4294967301)",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  SqliteUserDefault& store = services.reopenStore();
  EXPECT_EQ(store.getIntegerForKey("High"), INT_MAX);
  EXPECT_EQ(store.getIntegerForKey("Low"), INT_MIN);
  EXPECT_EQ(store.getIntegerForKey("Wraps"), INT_MAX);
}

}  // namespace
