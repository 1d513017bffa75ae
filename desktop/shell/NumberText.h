// Strict number reading for command lines and scripts: the whole text must be the number.
#pragma once

#include <optional>
#include <string_view>

namespace desktop {

// A finite decimal number ("12", "-0.5", "1e3"); nullopt for anything else.
std::optional<double> parseNumber(std::string_view text);
// A whole decimal number within long; nullopt for anything else.
std::optional<long> parseInteger(std::string_view text);

}  // namespace desktop
