// The platform log: printf-style lines with a tag, to stderr by default; tests install a sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace stagekit {

enum class LogLevel { DEBUG, INFO, WARN, ERROR };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

// Writes one line with a tag and a printf-style message.
void logMessage(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Replaces where lines go (an empty sink restores stderr); returns the former sink.
LogSink setLogSink(LogSink sink);

}  // namespace stagekit

#define SK_LOGD(tag, ...) ::stagekit::logMessage(::stagekit::LogLevel::DEBUG, tag, __VA_ARGS__)
#define SK_LOGI(tag, ...) ::stagekit::logMessage(::stagekit::LogLevel::INFO, tag, __VA_ARGS__)
#define SK_LOGW(tag, ...) ::stagekit::logMessage(::stagekit::LogLevel::WARN, tag, __VA_ARGS__)
#define SK_LOGE(tag, ...) ::stagekit::logMessage(::stagekit::LogLevel::ERROR, tag, __VA_ARGS__)
