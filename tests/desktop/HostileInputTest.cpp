// Hostile command lines and scripts through the real executable: numbers that are negative,
// huge, not numbers, NaN or infinite; very long lines; binary garbage; a data folder that is a
// file. Each either plays on or stops with a clear line and exit code 2, never a crash.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "support/CaseName.h"

namespace {
namespace fs = std::filesystem;

#ifdef __SANITIZE_ADDRESS__
// Put straight in front of the quoted executable path, so the shell sets it for that one command
// only. The trailing space keeps the two apart.
constexpr const char* kChildEnvironment = "ASAN_OPTIONS=detect_leaks=0 ";
#else
constexpr const char* kChildEnvironment = "";
#endif

// One run of the executable: extra arguments or a script go in, an exit code and a piece of the
// error output are expected back. The word DATA in args stands for the case's own data folder and
// is filled in by the test body.
struct HostileCase {
  const char* what;
  const char* args;    // after --headless --window 48x64 --frames 5 --data-dir DATA
  // A std::string rather than a C string, because the binary case may hold zero bytes that would
  // otherwise end the text early.
  std::string script;  // written to script.txt when not empty (and passed with --script)
  int exitCode;
  const char* says;  // a text the error output holds ("" for none asked)
};

// The fixed seed makes the same 4096 bytes on every run, since the standard fixes the output of
// mt19937, so a failure can be repeated.
std::string binaryGarbage() {
  std::mt19937 rng(7);
  std::string bytes(4096, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// The args come after the default options on the command line, so "--frames -5" follows "--frames
// 5" and must still be noticed. Oversized but finite tilts and taps are expected to play on with
// code 0, while nan and infinite ones stop with code 2 and the script line. Code 1 is expected
// only where the screenshot cannot be saved.
const HostileCase kCases[] = {
    {"negative frames", "--frames -5", "", 2, "--frames expects"},
    {"huge frames", "--frames 99999999999999999999999", "", 2, "--frames expects"},
    {"frames not a number", "--frames ten", "", 2, "--frames expects"},
    {"negative window", "--window -5x10", "", 2, "--window"},
    {"huge window", "--window 100000x100000", "", 2, "--window"},
    {"nan tilt rate", "--accel-rate nan", "", 2, "--accel-rate"},
    {"infinite tilt rate", "--accel-rate inf", "", 2, "--accel-rate"},
    {"native with a huge number", "--native ScaleMyView=-99999999999999999", "", 0, ""},
    {"native with nan", "--native ScaleMyView=nan", "", 0, ""},
    {"nan tilt", "", "at 0 tilt nan 0\n", 2, "line 1"},
    {"infinite tilt", "", "at 0 tilt 0 -inf\n", 2, "line 1"},
    {"huge tilt", "", "at 0 tilt 1e300 -1e300\n", 0, ""},
    {"negative time", "", "at -1 tap 1 2\n", 2, "line 1"},
    {"nan time", "", "at nan tap 1 2\n", 2, "line 1"},
    {"huge time", "", "at 0 tap 1 2\nat 1e300 tap 1 2\n", 2, "line 2"},
    {"huge tap", "", "at 0 tap 1e30 -1e30\n", 0, ""},
    {"tap beyond a number", "", "at 0 tap 99999999999999999999999999999 2\n", 0, ""},
    {"nan tap", "", "at 0 tap nan 5\n", 2, "line 1"},
    {"negative drag", "", "at 0 drag 1 1 5 5 over -1\n", 2, "line 1"},
    {"huge drag", "", "at 0 drag 1 1 5 5 over 1e300\n", 2, "line 1"},
    {"very long line", "", "at 0 tap 1 2 " + std::string(200000, 'x') + "\n", 2, "line 1"},
    {"very long comment", "", "#" + std::string(3000000, 'x') + "\nat 0 tap 1 2\n", 0, ""},
    {"binary garbage", "", binaryGarbage(), 2, "line"},
    {"screenshot in an unwritable folder", "--screenshot /proc/last.png", "", 1,
     "could not save the screenshot"},
    {"data folder that is a file", "--data-dir DATA/file", "", 2, "is not a folder"},
    {"data folder under a file", "--data-dir DATA/file/below/", "", 2, "is not a folder"},
};

class HostileInput : public ::testing::TestWithParam<HostileCase> {
 protected:
  // Process id and case name together keep cases that run at the same time in separate folders.
  // Clearing first removes what an earlier process with the same id may have left. The plain file
  // inside data is what the last two cases name as their folder.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("hostile-" + std::to_string(getpid()) + "-" + stagekit::test::caseName(GetParam().what));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "file") << "not a folder";
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
};

TEST_P(HostileInput, StopsClearlyOrPlaysOn) {
  const HostileCase& c = GetParam();
  std::string args = c.args;
  for (std::size_t at; (at = args.find("DATA")) != std::string::npos;) {
    args.replace(at, 4, (dir / "data").string());
  }
  if (!c.script.empty()) {
    // Binary mode writes the bytes unchanged. The unnamed stream closes at the end of the
    // statement, so the script is complete on disk before the executable starts.
    std::ofstream(dir / "script.txt", std::ios::binary) << c.script;
    args += " --script '" + (dir / "script.txt").string() + "'";
  }
  // Paths are in single quotes so that spaces in them survive, while args stays bare so that the
  // shell splits it into separate options. Only the error output is kept for the checks.
  const std::string command = std::string(kChildEnvironment) +
                              "'" SK_DESKTOP_EXE
                              "' --headless --window 48x64 --frames 5 --data-dir '" +
                              (dir / "data").string() + "/' " + args + " 2> '" +
                              (dir / "stderr.txt").string() + "' > /dev/null";
  // Blocks until the command has ended, so stderr.txt is complete when it is read below. The
  // result is a wait status, not yet an exit code.
  const int status = std::system(command.c_str());
  std::ifstream in(dir / "stderr.txt");
  std::ostringstream errors;
  errors << in.rdbuf();
  // WEXITSTATUS has a meaning only after a normal exit, hence the assertion first. A shell can
  // also report a child killed by a signal as an exit code above 128, which the comparison below
  // then catches. The messages are cut at 4000 characters to keep long reports readable.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal\n" << errors.str().substr(0, 4000);
  EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << errors.str().substr(0, 4000);
  EXPECT_NE(errors.str().find(c.says), std::string::npos) << errors.str().substr(0, 4000);
}

// Test names are made from the what field, so two cases must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Table, HostileInput, ::testing::ValuesIn(kCases),
                         stagekit::test::caseNameOf(&HostileCase::what));

}  // namespace
