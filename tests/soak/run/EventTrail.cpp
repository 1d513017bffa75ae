/*
 * Keeps the latest soak events as ready-made text and prints them to stderr with the reason and
 * the replay command, on request or when the process dies. Lines are formatted into fixed buffers
 * as events are added, so report() only has to write bytes, without allocating, which matters
 * inside a signal handler.
 */
#include "EventTrail.h"

#include <signal.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

// The sanitizers' runtime calls this back before it ends the process (absent without them).
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace soak {
namespace {

const EventTrail* installed = nullptr;

// write() may take only part of the text, so it goes on from where that stopped, and gives up on
// an error.
void writeText(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

void onDeath() {
  if (installed) installed->report("the process is dying (sanitizer report above)");
}

void onSignal(int signal) {
  if (installed) installed->report(signal == SIGABRT ? "abort" : "fatal signal");
  // Cleared so that a death callback set off by the raise below does not report again.
  installed = nullptr;
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

template <std::size_t N>
void copyLine(std::array<char, N>& to, const std::string& text) {
  std::snprintf(to.data(), N, "%s", text.c_str());
}

}  // namespace

void EventTrail::setRun(uint64_t seed, const std::string& entry, const std::string& replayCommand) {
  copyLine(header_, "soak seed " + std::to_string(seed) + ", entry " + entry);
  copyLine(replay_, replayCommand);
}

void EventTrail::add(uint64_t number, const std::string& text) {
  // The slots are reused in a ring, the newest line replacing the oldest.
  auto& line = lines_[count_ % kKept];
  std::snprintf(line.data(), kLineSize, "  #%" PRIu64 " %s\n", number, text.c_str());
  ++count_;
}

void EventTrail::report(const char* why) const {
  writeText("\n=== soak failure: ");
  writeText(why);
  writeText("\n");
  writeText(header_.data());
  writeText("\nlast events, oldest first:\n");
  // With 20 slots and 25 events added, this starts at 5 and reads slots 5 to 19, then 0 to 4.
  const uint64_t first = count_ > kKept ? count_ - kKept : 0;
  for (uint64_t i = first; i < count_; ++i) writeText(lines_[i % kKept].data());
  writeText("replay: ");
  writeText(replay_.data());
  writeText("\n");
}

void EventTrail::installCrashReport(const EventTrail* trail) {
  // Only the pointer is kept, so the trail must outlive its installation; passing null takes the
  // handlers off.
  installed = trail;
  // Under the sanitizers their own handlers report faults (and call back here); only an abort
  // is left to this handler.
  const bool sanitized = __sanitizer_set_death_callback != nullptr;
  if (sanitized) __sanitizer_set_death_callback(trail ? onDeath : nullptr);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    if (sanitized && signal != SIGABRT) continue;
    ::signal(signal, trail ? onSignal : SIG_DFL);
  }
}

}  // namespace soak
