// The key table the game may write: every quoted key text of Classes/core/PersistentKeys.h,
// read from the header itself so that a key added there is known at once. A text with "%d"
// stands for its numbered keys (the number written bare: digits only, no sign).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace soak {

class KnownKeys {
 public:
  // Reads the header at `headerPath`; empty (and `error` set) when it cannot be read.
  static KnownKeys fromHeader(const std::string& headerPath, std::string& error);
  // Builds the table from header text.
  static KnownKeys fromText(std::string_view text);

  bool contains(std::string_view key) const;
  std::size_t size() const { return exact_.size() + numbered_.size(); }

 private:
  struct Numbered {
    std::string before;
    std::string after;
  };
  std::vector<std::string> exact_;
  std::vector<Numbered> numbered_;
};

}  // namespace soak
