/*
 * Runs a program as a child process and hands out its standard error line by line. startProgram()
 * leaves the child's id in pid_ and the pipe's read end in errors_; nextLine() collects bytes in
 * pending_ and moves each complete line to output_. kill() and wait() reap the child and set pid_
 * to -1, but the pipe stays open until destruction, so lines written before a kill can still be
 * read.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace reliability {

bool GameProcess::start(const std::vector<std::string>& args) {
  std::vector<std::string> headless{"--headless"};
  headless.insert(headless.end(), args.begin(), args.end());
  return startProgram(SK_DESKTOP_EXE, headless);
}

bool GameProcess::startProgram(const std::string& program, const std::vector<std::string>& args) {
  int pipeEnds[2];
  // Both ends close themselves at exec; the copy that dup2 puts on standard error does not inherit
  // the flag and stays open.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(pipeEnds[1], STDERR_FILENO);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
#ifdef __SANITIZE_ADDRESS__
    // The GL driver leaks a little at exit in any program that makes a context; the child's
    // exit code must not depend on it.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
#endif
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  errors_ = pipeEnds[0];
  // Tells only whether the fork worked; a failed exec shows up as exit code 127 from wait().
  return pid_ > 0;
}

GameProcess::~GameProcess() {
  if (pid_ > 0) kill();
  if (errors_ >= 0) ::close(errors_);
}

bool GameProcess::nextLine(std::string& line, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
      line = pending_.substr(0, end);
      output_.append(pending_, 0, end + 1);
      pending_.erase(0, end + 1);
      return true;
    }
    if (errors_ < 0) return false;
    // Never below 0, since poll takes a negative time as no limit. A timeout of 0 still fetches
    // what is already in the pipe.
    const auto left = std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                            until - std::chrono::steady_clock::now())
                                            .count());
    pollfd waiting{errors_, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, static_cast<int>(left));
    if (ready == 0) return false;  // nothing more within the time
    if (ready < 0) continue;       // interrupted
    char buffer[4096];
    const ssize_t n = ::read(errors_, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

void GameProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

int GameProcess::wait() {
  if (pid_ <= 0) return -1;
  std::string line;
  // Drained before waitpid, because a child blocked on a full pipe would never exit. The two
  // minutes apply to each line.
  while (nextLine(line, std::chrono::minutes(2))) {
  }
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace reliability
