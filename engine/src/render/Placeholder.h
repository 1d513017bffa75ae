// The stand-in for a picture that cannot be shown (internal): its pixels and its error line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace stagekit::detail {

// A magenta and black checker of 8-pixel cells, width x height, magenta at the top-left.
std::vector<uint8_t> placeholderPixels(int width, int height);

// The one error line for a picture that was found but cannot be decoded: the reader's reason
// and the name the picture was asked for under.
void logPlaceholderFor(const std::string& reason, const std::string& name);

}  // namespace stagekit::detail
