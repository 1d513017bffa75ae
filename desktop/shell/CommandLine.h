// Reads the desktop shell's command line into ShellOptions.
#pragma once

#include <string>
#include <vector>

#include "shell/ShellOptions.h"

namespace desktop {

struct CommandLineResult {
  bool ok = false;
  std::string error;  // one line saying which argument is wrong and why, when !ok
  ShellOptions options;
};

// Parses the arguments after the program name. Every option takes its value as the next
// argument or after '=' (--frames=10). Unknown options, missing or malformed values and
// stray arguments are errors.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

// The usage text printed by --help and after an error.
std::string usageText(const std::string& program);

}  // namespace desktop
