// Feeds arbitrary bytes to the .fnt reader and the line breaker.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stagekit/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  stagekit::BitmapFontData font;
  std::string error;
  if (stagekit::parseBitmapFont(text, font, error)) {
    std::u32string sample = stagekit::decodeUtf8(text.substr(0, 64));
    stagekit::wrapBitmapText(font, sample, 40);
  }
  return 0;
}
