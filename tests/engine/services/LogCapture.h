// Collects the log lines written while it lives.
#pragma once

#include <string>
#include <vector>

#include "stagekit/Log.h"

namespace stagekit::test {

// Puts its own sink in place of the current log sink and gives the former one back when destroyed,
// so nested captures must end in reverse order. Lines are not passed on to the former sink
// meanwhile.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string tag;
    std::string message;
  };

  LogCapture() {
    previous_ = setLogSink([this](LogLevel level, std::string_view tag, std::string_view message) {
      // The views are copied into strings, as their text need not outlive the call.
      lines_.push_back({level, std::string(tag), std::string(message)});
    });
  }
  ~LogCapture() { setLogSink(previous_); }
  // The installed sink holds this object's address, so the object must stay where it is.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // The error lines, in order.
  std::vector<std::string> errors() const {
    std::vector<std::string> found;
    for (const Line& line : lines_) {
      if (line.level == LogLevel::ERROR) found.push_back(line.message);
    }
    return found;
  }

 private:
  LogSink previous_;
  std::vector<Line> lines_;
};

}  // namespace stagekit::test
