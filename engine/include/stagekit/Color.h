// Colours and blend functions.
#pragma once

#include <cstdint>

namespace stagekit {

// Opaque 8-bit colour, white by default, which leaves a picture unchanged when used as a tint. The
// named constants are only declared here, because the type is still incomplete inside its own
// body; the inline definitions below let every includer share one object.
struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

// Adds alpha to the three channels; equality compares it too, so the same colour at two opacities
// is unequal.
struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B& o) const {
    return r == o.r && g == o.g && b == o.b && a == o.a;
  }
};

// A tint at an opacity as a vertex colour premultiplied by alpha: each channel is
// tint * opacity / 255 (rounded), alpha is the opacity.
constexpr Color4B premultipliedTint(Color3B tint, uint8_t opacity) {
  auto mul = [opacity](uint8_t c) {
    // Adding 127 before the division rounds to nearest: 127 at opacity 128 gives 16383 / 255 = 64,
    // where plain truncation gives 63. Opacity 255 returns the channel unchanged, and the result
    // never exceeds 255, so the narrowing cast loses nothing.
    return static_cast<uint8_t>((static_cast<unsigned>(c) * opacity + 127) / 255);
  };
  return {mul(tint.r), mul(tint.g), mul(tint.b), opacity};
}

// Float channels where 1 is full intensity; nothing here clamps them.
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
};

// GL blend factors, with the values OpenGL ES gives them.
namespace blend {
inline constexpr uint32_t ZERO = 0;
inline constexpr uint32_t ONE = 1;
inline constexpr uint32_t SRC_COLOR = 0x0300;
inline constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
inline constexpr uint32_t SRC_ALPHA = 0x0302;
inline constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
inline constexpr uint32_t DST_ALPHA = 0x0304;
inline constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
inline constexpr uint32_t DST_COLOR = 0x0306;
inline constexpr uint32_t ONE_MINUS_DST_COLOR = 0x0307;
}  // namespace blend

// GL adds source times src to destination times dst. The default src is ONE because premultiplied
// colours already carry their alpha; SRC_ALPHA would apply it twice and darken translucent edges.
struct BlendFunc {
  uint32_t src = blend::ONE;
  uint32_t dst = blend::ONE_MINUS_SRC_ALPHA;
  constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
  constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
  // Premultiplied pictures: (ONE, ONE_MINUS_SRC_ALPHA), the default of every node.
  static const BlendFunc ALPHA_PREMULTIPLIED;
  // For colours not yet multiplied by alpha: the blend does it.
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
  // Keeps the destination whole and adds the source scaled by its alpha, so overlaps brighten.
  static const BlendFunc ADDITIVE;
  // The source overwrites the destination, transparent pixels included.
  static const BlendFunc DISABLE;
};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{blend::ONE, blend::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{blend::SRC_ALPHA,
                                                              blend::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{blend::SRC_ALPHA, blend::ONE};
inline constexpr BlendFunc BlendFunc::DISABLE{blend::ONE, blend::ZERO};

}  // namespace stagekit
