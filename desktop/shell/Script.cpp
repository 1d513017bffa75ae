/*
 * Turns script text into a list of timed commands, or an error that names the source and line.
 * parseScript cuts each line into words, checks the leading "at T" itself and passes the whole
 * word list to readCommand, which matches the verb and fills in the fields that verb uses. Reading
 * stops at the first bad line, and a failed result carries no commands. On success the list is in
 * time order, whatever order the lines had.
 */
#include "shell/Script.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "shell/NumberText.h"

namespace desktop {
namespace {

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool endsWithPng(const std::string& name) {
  // Needs a character before the extension, so ".png" alone fails, and keeps the unsigned
  // subtraction below from wrapping.
  if (name.size() <= 4) return false;
  std::string tail = name.substr(name.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".png";
}

// Reads the command after "at T"; returns an error text, empty when the command is good.
std::string readCommand(const std::vector<std::string>& w, ScriptCommand& cmd) {
  const std::string& verb = w[2];
  // parseScript has already refused lines of fewer than three words; a shorter list would wrap
  // this unsigned count to a huge value.
  std::size_t args = w.size() - 3;
  auto number = [&](std::size_t i) { return parseNumber(w[i]); };

  if (verb == "tap") {
    if (args != 2) return "tap expects X Y";
    auto x = number(3), y = number(4);
    if (!x || !y) return "tap expects numbers X Y";
    cmd.kind = ScriptCommand::Kind::Tap;
    cmd.points = {{static_cast<float>(*x), static_cast<float>(*y)}};
    return {};
  }
  if (verb == "drag") {
    // A last word "cancel" ends the touch as the system's cancel instead of a lift.
    const bool cancelled = w.back() == "cancel";
    // Leaves the cancel word out, so the checks below see the same shape with or without it.
    const auto end = cancelled ? w.end() - 1 : w.end();
    auto over = std::find(w.begin() + 3, end, "over");
    std::size_t coords = static_cast<std::size_t>(over - (w.begin() + 3));
    // The word after "over" must be the last before end. In "at 1 drag 10 20 30 40 over 2 cancel"
    // over is at index 7 and end at 9, which gives coords = 4, two points.
    if (over == end || over + 2 != end) return "drag expects X1 Y1 X2 Y2 ... over D";
    if (coords < 4 || coords % 2 != 0) return "drag expects two or more points X Y";
    cmd.kind = ScriptCommand::Kind::Drag;
    for (std::size_t i = 3; i < 3 + coords; i += 2) {
      auto x = number(i), y = number(i + 1);
      if (!x || !y) return "drag point \"" + w[i] + " " + w[i + 1] + "\" is not two numbers";
      cmd.points.push_back({static_cast<float>(*x), static_cast<float>(*y)});
    }
    const std::string& durationWord = *(end - 1);
    auto duration = parseNumber(durationWord);
    if (!duration || *duration < 0) return "drag expects a duration of 0 seconds or more";
    if (*duration > kMaxScriptSeconds) {
      return "drag duration \"" + durationWord + "\" is too long";
    }
    cmd.duration = *duration;
    cmd.cancelled = cancelled;
    return {};
  }
  if (verb == "back" || verb == "quit") {
    if (args != 0) return verb + " takes nothing after it";
    cmd.kind = verb == "back" ? ScriptCommand::Kind::Back : ScriptCommand::Kind::Quit;
    return {};
  }
  if (verb == "background" || verb == "foreground") {
    if (args != 0) return verb + " takes nothing after it";
    cmd.kind =
        verb == "background" ? ScriptCommand::Kind::Background : ScriptCommand::Kind::Foreground;
    return {};
  }
  if (verb == "tilt") {
    if (args != 2) return "tilt expects AX AY";
    auto x = number(3), y = number(4);
    if (!x || !y) return "tilt expects numbers AX AY";
    cmd.kind = ScriptCommand::Kind::Tilt;
    cmd.tilt = {static_cast<float>(*x), static_cast<float>(*y)};
    return {};
  }
  if (verb == "shot") {
    if (args != 1) return "shot expects one NAME.png";
    const std::string& name = w[3];
    // Both slash styles are refused on every platform; name[0] can be read because endsWithPng
    // passed only a name longer than four characters.
    if (!endsWithPng(name) || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name[0] == '.') {
      return "shot expects a plain file name ending .png (got \"" + name + "\")";
    }
    cmd.kind = ScriptCommand::Kind::Shot;
    cmd.name = name;
    return {};
  }
  return "unknown command \"" + verb + "\"";
}

}  // namespace

ScriptParseResult parseScript(const std::string& text, const std::string& source) {
  ScriptParseResult result;
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    // Cuts from the first # wherever it stands, even inside a word: "shot a#b.png" is read as
    // "shot a" and refused.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> words = splitWords(line);
    if (words.empty()) continue;

    auto fail = [&](const std::string& why) {
      result.error = source + " line " + std::to_string(lineNumber) + ": " + why;
      result.commands.clear();
      return result;
    };
    if (words[0] != "at" || words.size() < 3) return fail("expected \"at T COMMAND ...\"");
    auto time = parseNumber(words[1]);
    if (!time || *time < 0) return fail("time \"" + words[1] + "\" is not 0 or more seconds");
    if (*time > kMaxScriptSeconds) return fail("time \"" + words[1] + "\" is too late");

    ScriptCommand cmd;
    cmd.time = *time;
    cmd.line = lineNumber;
    if (std::string why = readCommand(words, cmd); !why.empty()) return fail(why);
    result.commands.push_back(std::move(cmd));
  }
  // Stable, so commands with equal times keep their line order: a tap at 1 written above a shot at
  // 1 stays ahead of it.
  std::stable_sort(result.commands.begin(), result.commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
  result.ok = true;
  return result;
}

}  // namespace desktop
