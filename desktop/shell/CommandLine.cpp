/*
 * Turns the argument list into ShellOptions in one pass from left to right, stopping at the first
 * error. Plain switches are matched in the loop itself; an option with a value is looked up in a
 * table of readers, each of which checks the text, stores the result and returns an empty string,
 * or returns the reason for refusing it. The loop puts the option's name before that reason to
 * make the error line. Options read before an error stay filled in, so callers must test ok first.
 */
#include "shell/CommandLine.h"

#include <cctype>
#include <functional>
#include <map>

#include "shell/NumberText.h"

namespace desktop {
namespace {

constexpr int kMinWindowSide = 16;
constexpr int kMaxWindowSide = 16384;
// The error text in readAccelerationRate spells this limit out as 1000, so the two must change
// together.
constexpr double kMaxAccelerationRate = 1000;

// Reads one option's value into the options; returns an error text, empty when it is good.
using ValueReader = std::function<std::string(const std::string& value, ShellOptions&)>;

// Splits at the first x of either case: "576x768" gives "576" and "768". A side that is not a
// whole number fails the whole value.
std::string readWindow(const std::string& value, ShellOptions& options) {
  auto x = value.find_first_of("xX");
  if (x == std::string::npos) return "expects WIDTHxHEIGHT, e.g. 576x768";
  auto w = parseInteger(std::string_view(value).substr(0, x));
  auto h = parseInteger(std::string_view(value).substr(x + 1));
  if (!w || !h) return "expects WIDTHxHEIGHT, e.g. 576x768";
  // The range is checked before the casts to int, so no value is cut short by them.
  if (*w < kMinWindowSide || *h < kMinWindowSide || *w > kMaxWindowSide || *h > kMaxWindowSide) {
    return "each side must be from " + std::to_string(kMinWindowSide) + " to " +
           std::to_string(kMaxWindowSide) + " pixels";
  }
  options.windowWidth = static_cast<int>(*w);
  options.windowHeight = static_cast<int>(*h);
  return {};
}

std::string readLanguage(const std::string& value, ShellOptions& options) {
  // The casts to unsigned char matter: the ctype functions are undefined for negative char values,
  // which bytes beyond ASCII can be.
  if (value.size() != 2 || !std::isalpha(static_cast<unsigned char>(value[0])) ||
      !std::isalpha(static_cast<unsigned char>(value[1]))) {
    return "expects a two-letter language code, e.g. fr";
  }
  options.language = {static_cast<char>(std::tolower(static_cast<unsigned char>(value[0]))),
                      static_cast<char>(std::tolower(static_cast<unsigned char>(value[1])))};
  return {};
}

std::string readFrames(const std::string& value, ShellOptions& options) {
  // Zero is refused because the shell's loop only honours a limit above 0, so it would run on
  // without one.
  auto n = parseInteger(value);
  if (!n || *n < 1) return "expects a whole number of frames, 1 or more";
  options.frames = *n;
  return {};
}

std::string readAccelerationRate(const std::string& value, ShellOptions& options) {
  auto rate = parseNumber(value);
  if (!rate || *rate <= 0 || *rate > kMaxAccelerationRate) {
    return "expects events a second, more than 0 and at most 1000";
  }
  options.accelerationRate = *rate;
  return {};
}

std::string readNative(const std::string& value, ShellOptions& options) {
  // Only the first '=' splits, so "A=b=c" gives the name "A" and the value "b=c". Without any '='
  // the whole text is the name and the value is empty. Repeats are kept in order, and the shell
  // runs them in that order.
  auto eq = value.find('=');
  std::string name = value.substr(0, eq);
  if (name.empty()) return "expects NAME=VALUE, e.g. ScaleMyView=50";
  options.natives.emplace_back(name, eq == std::string::npos ? "" : value.substr(eq + 1));
  return {};
}

// A reader for an option whose value is any non-empty text stored in a member.
ValueReader textInto(std::string ShellOptions::*member, const char* what) {
  // The lambda keeps only the pointer to the description, so it must be a string that outlives the
  // table, such as a literal.
  return [member, what](const std::string& value, ShellOptions& options) -> std::string {
    if (value.empty()) return std::string("expects ") + what;
    options.*member = value;
    return {};
  };
}

// Built once, on the first call. A new option that takes a value needs a row here and a line in
// usageText.
const std::map<std::string, ValueReader>& valueOptions() {
  static const std::map<std::string, ValueReader> readers = {
      {"--window", readWindow},
      {"--lang", readLanguage},
      {"--data-dir", textInto(&ShellOptions::dataDir, "a folder")},
      {"--frames", readFrames},
      {"--script", textInto(&ShellOptions::scriptPath, "a script file")},
      {"--screenshot", textInto(&ShellOptions::screenshotPath, "a PNG path")},
      {"--accel-rate", readAccelerationRate},
      {"--native", readNative},
  };
  return readers;
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Parsing goes on after this, so a bad argument later in the list still ends in an error
    // instead of the help text.
    if (arg == "--help" || arg == "-h") {
      result.options.help = true;
      continue;
    }
    // Switches match the whole argument only: "--headless=1" falls through to the table and is
    // refused as an unknown option.
    if (arg == "--headless") {
      result.options.headless = true;
      continue;
    }
    if (arg == "--log-store-writes") {
      result.options.logStoreWrites = true;
      continue;
    }
    if (arg == "--whole-quads") {
      result.options.wholeQuads = true;
      continue;
    }
    std::string name = arg;
    std::optional<std::string> value;
    // Only arguments starting with "--" are split, again at the first '=':
    // "--native=ScaleMyView=50" becomes "--native" and "ScaleMyView=50".
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    auto reader = valueOptions().find(name);
    if (reader == valueOptions().end()) {
      result.error =
          arg.rfind("-", 0) == 0 ? "unknown option " + name : "unexpected argument \"" + arg + "\"";
      return result;
    }
    // "--script=" has a value, an empty one, which its reader refuses; only a missing value takes
    // the next argument. That one is taken whatever it looks like, so "--script --headless" names
    // a file called "--headless".
    if (!value) {
      if (i + 1 >= args.size()) {
        result.error = name + " needs a value";
        return result;
      }
      value = args[++i];
    }
    // For "--frames 0" the line reads: --frames expects a whole number of frames, 1 or more (got
    // "0").
    if (std::string why = reader->second(*value, result.options); !why.empty()) {
      result.error = name + " " + why + " (got \"" + *value + "\")";
      return result;
    }
  }
  result.ok = true;
  return result;
}

std::string usageText(const std::string& program) {
  return "Usage: " + program +
         " [options]\n"
         "  --window WxH          window size in pixels (default 576x768)\n"
         "  --lang xx             language code, e.g. fr (default: from the locale)\n"
         "  --data-dir DIR        writable folder for the store and screenshots\n"
         "  --headless            run without a display, as fast as possible\n"
         "  --frames N            stop after N frames\n"
         "  --script FILE         play the timed inputs of FILE\n"
         "  --screenshot PATH     save a PNG of the last frame to PATH\n"
         "  --accel-rate HZ       acceleration events a second (default 50)\n"
         "  --native NAME=VALUE   call a native entry at start-up (repeatable)\n"
         "  --log-store-writes    log each store write once it is on disk\n"
         "  --whole-quads         fill every quad whole (the fill cuts off, for comparisons)\n"
         "  --help                show this text\n"
         "Mouse: left button = touch; right-button drag = tilt. Keys: Escape/Backspace = back,\n"
         "arrows/WASD = tilt, F12 or P = screenshot.\n";
}

}  // namespace desktop
