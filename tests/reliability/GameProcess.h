// The desktop game (or another program built on the game) run as a separate process, headless, with
// its standard error read line by line as it comes (a pipe), so that a test can act on what the
// game has said so far and kill it at any moment.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace reliability {

class GameProcess {
 public:
  // Starts the desktop game with `args` (after --headless); false when it could not start.
  bool start(const std::vector<std::string>& args);
  // Starts any program with its arguments.
  bool startProgram(const std::string& program, const std::vector<std::string>& args);
  ~GameProcess();

  // The next line of standard error; false at the end of the output or when `timeout` passes.
  bool nextLine(std::string& line, std::chrono::milliseconds timeout);
  // Kills the process with SIGKILL and reaps it.
  void kill();
  // Reads the rest of the output (kept in output()) and waits for the process to end; its
  // exit code (-1 when a signal ended it).
  int wait();
  // Every line read so far, each ending in a newline.
  const std::string& output() const { return output_; }

 private:
  pid_t pid_ = -1;
  int errors_ = -1;
  std::string pending_;
  std::string output_;
};

}  // namespace reliability
