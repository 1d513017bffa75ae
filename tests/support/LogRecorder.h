// Collects the log lines written while it lives (nothing reaches stderr meanwhile) and puts back
// the sink it found. Header-only, so suites that do not link the harness library (the JNI suite)
// can take it too.
//
//   stagekit::test::LogRecorder log;
//   runTheThing();
//   EXPECT_TRUE(log.contains("not found"));
//   EXPECT_EQ(log.errors(), std::vector<std::string>{"picture \"a.png\" not found"});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stagekit/Log.h"

namespace stagekit::test {

class LogRecorder {
 public:
  struct Line {
    LogLevel level;
    std::string tag;
    std::string message;
    // "tag: message", as the desktop log prints it.
    std::string text() const { return tag + ": " + message; }
  };

  LogRecorder() {
    previous_ = setLogSink([this](LogLevel level, std::string_view tag, std::string_view message) {
      lines_.push_back({level, std::string(tag), std::string(message)});
    });
  }
  ~LogRecorder() { setLogSink(previous_); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // True when a line's message contains `text`.
  bool contains(std::string_view text) const { return count(text) > 0; }
  // How many lines' messages contain `text`.
  int count(std::string_view text) const {
    int n = 0;
    for (const Line& line : lines_) {
      if (line.message.find(text) != std::string::npos) ++n;
    }
    return n;
  }
  // True when a line written "tag: message" contains `text` (a tag and the start of a message).
  bool containsText(std::string_view text) const {
    for (const Line& line : lines_) {
      if (line.text().find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Messages of the lines at `level`, in order.
  std::vector<std::string> messagesAt(LogLevel level) const {
    std::vector<std::string> found;
    for (const Line& line : lines_) {
      if (line.level == level) found.push_back(line.message);
    }
    return found;
  }
  // Messages of the error lines, in order.
  std::vector<std::string> errors() const { return messagesAt(LogLevel::ERROR); }
  // Every line as "tag: message", in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> found;
    for (const Line& line : lines_) found.push_back(line.text());
    return found;
  }
  void clear() { lines_.clear(); }

 private:
  LogSink previous_;
  std::vector<Line> lines_;
};

}  // namespace stagekit::test
