#include "stagekit/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace stagekit {

namespace {
LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

// Lines may come from a thread of the host's (the store opened while the window is made): one
// line at a time reaches the sink. Recursive, so a sink may itself log.
std::recursive_mutex& sinkLock() {
  static std::recursive_mutex lock;
  return lock;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::DEBUG:
      return "D";
    case LogLevel::INFO:
      return "I";
    case LogLevel::WARN:
      return "W";
    case LogLevel::ERROR:
      return "E";
  }
  return "?";
}
}  // namespace

void logMessage(LogLevel level, const char* tag, const char* format, ...) {
  // A line that fits the stack buffer is formatted and handed on without touching the heap,
  // so a screen that logs on every touch or landing allocates nothing for it.
  char stackBuffer[1024];
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
  va_end(args);
  std::string_view message;
  std::vector<char> big;
  if (needed < 0) {
    message = format;
  } else if (static_cast<size_t>(needed) < sizeof stackBuffer) {
    message = std::string_view(stackBuffer, static_cast<size_t>(needed));
  } else {
    big.resize(static_cast<size_t>(needed) + 1);
    std::vsnprintf(big.data(), big.size(), format, copy);
    message = std::string_view(big.data(), static_cast<size_t>(needed));
  }
  va_end(copy);
  std::lock_guard<std::recursive_mutex> held(sinkLock());
  if (currentSink()) {
    currentSink()(level, tag ? tag : "", message);
  } else {
    std::fprintf(stderr, "%s/%s: %.*s\n", levelName(level), tag ? tag : "",
                 static_cast<int>(message.size()), message.data());
  }
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::recursive_mutex> held(sinkLock());
  LogSink former = std::move(currentSink());
  currentSink() = std::move(sink);
  return former;
}

}  // namespace stagekit
