// Whole-file reads within a limit: the size is checked before anything is read, so files of
// any size (sparse here, so the tests use no disk) cost nothing past the limit.
#include "stagekit/FileRead.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

namespace fs = std::filesystem;
using FileReadTest = stagekit::test::ServicesTest;

// This is 2^40 bytes, about a million times the 1 << 20 limit it is tried against, so a read that
// began before checking the size would show at once as a very slow test.
constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;

// Each row is run through both overloads of readFileWithin, the text one and the byte one, and
// must give the same result and length from each.
TEST_F(FileReadTest, ReadsWithinTheLimitAndRefusesEverythingElseBeforeReadingIt) {
  const fs::path folder = services.tempDir();
  struct Case {
    const char* what;
    // The path comes from a function so that the file is made when its row runs, not when the
    // table is built. The lambdas hold folder and sized by reference, so the table must not
    // outlive them.
    std::function<fs::path()> make;
    std::size_t limit;
    FileRead expected;
    std::size_t bytes;  // what is read when OK
  };
  // Size 0 cuts "head" away again, while 15 keeps those four bytes and adds eleven zero bytes.
  auto sized = [&](const char* name, std::uintmax_t size) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << "head";
    fs::resize_file(path, size);  // sparse past its first bytes
    return path;
  };
  // The limit is inclusive: with 16, a file of 16 bytes is read and one of 17 is refused. A path
  // below a plain file counts as missing, like an empty path.
  const Case cases[] = {
      {"empty", [&] { return sized("empty", 0); }, 16, FileRead::OK, 0},
      {"below the limit", [&] { return sized("below", 15); }, 16, FileRead::OK, 15},
      {"at the limit", [&] { return sized("at", 16); }, 16, FileRead::OK, 16},
      {"one byte over", [&] { return sized("over", 17); }, 16, FileRead::TOO_LARGE, 0},
      {"a terabyte", [&] { return sized("huge", kTerabyte); }, 1 << 20, FileRead::TOO_LARGE, 0},
      {"larger than a chunk", [&] { return sized("chunks", 200000); }, 200000, FileRead::OK,
       200000},
      {"missing", [&] { return folder / "nothing"; }, 16, FileRead::NOT_FOUND, 0},
      {"under a file", [&] { return sized("plain", 4) / "below"; }, 16, FileRead::NOT_FOUND, 0},
      {"no path", [] { return fs::path(); }, 16, FileRead::NOT_FOUND, 0},
      {"a folder",
       [&] {
         fs::create_directories(folder / "dir");
         return folder / "dir";
       },
       16, FileRead::NOT_A_FILE, 0},
      {"a pipe (not waited on)",
       [&] {
         ::mkfifo((folder / "pipe").c_str(), 0600);
         return folder / "pipe";
       },
       16, FileRead::NOT_A_FILE, 0},
      {"an endless device", [] { return fs::path("/dev/zero"); }, 16, FileRead::NOT_A_FILE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = c.make();
    // The output starts filled so that a refusal has to empty it and a success has to replace it,
    // not append: 15 bytes read must leave 15, not 20.
    std::string text = "stale";
    EXPECT_EQ(readFileWithin(path.string(), c.limit, text), c.expected);
    EXPECT_EQ(text.size(), c.bytes);
    std::vector<uint8_t> data{1, 2, 3};
    EXPECT_EQ(readFileWithin(path.string(), c.limit, data), c.expected);
    EXPECT_EQ(data.size(), c.bytes);
    if (c.bytes > 0) {
      EXPECT_EQ(text.substr(0, 4), "head");
    }
  }
}

// The process is given a gigabyte less address space than the file needs (in a child, so the
// limit binds nothing else), as on a phone short of memory.
TEST_F(FileReadTest, AFileTooLargeForTheMemoryLeftIsRefusedNotThrown) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#else
  const fs::path path = fs::path(services.tempDir()) / "gigabytes";
  std::ofstream(path, std::ios::binary) << "head";
  // The file is 2 GiB long, twice the spare address space the child gets.
  fs::resize_file(path, std::uintmax_t{2} << 30);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first field of statm is the process's whole virtual size in pages, the same quantity
    // RLIMIT_AS bounds, so it is turned into bytes before the spare gigabyte is added.
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const auto inUse = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    const rlimit limit{inUse + (rlim_t{1} << 30), inUse + (rlim_t{1} << 30)};
    ::setrlimit(RLIMIT_AS, &limit);
    // The child reports only through its exit code: 0 for a refusal with empty text, 1 for another
    // result, 2 for an exception. It leaves by _exit so that it never goes on to run the test
    // framework's own ending.
    try {
      std::string text;
      // With SIZE_MAX as the limit the size check cannot refuse the file, so only the shortage of
      // memory can.
      const FileRead read = readFileWithin(path.string(), SIZE_MAX, text);
      ::_exit(read == FileRead::OUT_OF_MEMORY && text.empty() ? 0 : 1);
    } catch (...) {
      ::_exit(2);  // what would have ended the game
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // An exit code means something only after a normal exit, so this must hold before the code is
  // read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 2) << "the read threw";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a file too large for the memory left was not refused";
#endif
}

TEST(FileReadWords, SayWhatWentWrongAndTheLimit) {
  EXPECT_EQ(describeFileRead(FileRead::TOO_LARGE, 16), "is larger than 16 bytes");
  EXPECT_EQ(describeFileRead(FileRead::OUT_OF_MEMORY, 16), "is too large for the memory left");
  EXPECT_EQ(describeFileRead(FileRead::NOT_FOUND, 16), "is missing");
}

}  // namespace
