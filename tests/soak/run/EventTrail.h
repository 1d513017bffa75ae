// The last events of a soak run, kept as ready-made text so that a crash handler can print
// them with nothing but write(2). A failure (an invariant, a sanitizer report, a fatal signal)
// prints the seed, the event number and the trail, then the command that replays the run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace soak {

class EventTrail {
 public:
  static constexpr std::size_t kKept = 40;
  static constexpr std::size_t kLineSize = 200;

  // What the header of a failure report says: the seed, the entry and the replay command.
  void setRun(uint64_t seed, const std::string& entry, const std::string& replayCommand);
  // Records one event (its number counts from 0).
  void add(uint64_t number, const std::string& text);
  // Writes the report to standard error, with `why` as its first line.
  void report(const char* why) const;

  // Prints the installed trail on a fatal signal or a sanitizer's death, then lets the process
  // die as it would have. One trail at a time; null uninstalls.
  static void installCrashReport(const EventTrail* trail);

 private:
  std::array<std::array<char, kLineSize>, kKept> lines_{};
  uint64_t count_ = 0;
  std::array<char, kLineSize> header_{};
  std::array<char, kLineSize> replay_{};
};

}  // namespace soak
