// The pack's one palette: flat, warm cartoon colours shared by every picture.
#pragma once

namespace assetgen {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
  // The same colour with another alpha.
  Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixed towards another colour by t (0 keeps this one).
  Rgba mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Rgba darker(double t = 0.25) const { return mix({0, 0, 0, a}, t); }
  Rgba lighter(double t = 0.35) const { return mix({1, 1, 1, a}, t); }
};

constexpr Rgba rgb(int r, int g, int b, double a = 1.0) {
  return {r / 255.0, g / 255.0, b / 255.0, a};
}

namespace pal {
inline constexpr Rgba outline = rgb(74, 44, 24);  // every shape's dark brown outline
inline constexpr Rgba white = rgb(255, 255, 255);
inline constexpr Rgba black = rgb(30, 24, 20);
inline constexpr Rgba fur = rgb(150, 94, 52);      // monkey fur
inline constexpr Rgba furDark = rgb(118, 70, 36);  // inner ears, shading
inline constexpr Rgba skin = rgb(246, 212, 166);   // face mask, belly, palms
inline constexpr Rgba skinShade = rgb(228, 184, 134);
inline constexpr Rgba blush = rgb(255, 128, 140);
inline constexpr Rgba red = rgb(232, 64, 60);
inline constexpr Rgba orange = rgb(250, 146, 40);
inline constexpr Rgba yellow = rgb(255, 214, 60);
inline constexpr Rgba lime = rgb(150, 210, 60);
inline constexpr Rgba green = rgb(72, 176, 80);
inline constexpr Rgba darkGreen = rgb(40, 120, 56);
inline constexpr Rgba teal = rgb(40, 180, 170);
inline constexpr Rgba sky = rgb(120, 200, 245);
inline constexpr Rgba blue = rgb(56, 120, 220);
inline constexpr Rgba navy = rgb(40, 56, 130);
inline constexpr Rgba purple = rgb(150, 90, 200);
inline constexpr Rgba pink = rgb(255, 140, 190);
inline constexpr Rgba brown = rgb(160, 104, 56);
inline constexpr Rgba wood = rgb(196, 134, 72);
inline constexpr Rgba woodDark = rgb(140, 88, 44);
inline constexpr Rgba grey = rgb(160, 166, 176);
inline constexpr Rgba silver = rgb(214, 220, 228);
inline constexpr Rgba cream = rgb(255, 246, 222);
inline constexpr Rgba gold = rgb(255, 196, 30);
inline constexpr Rgba water = rgb(70, 170, 230);
}  // namespace pal

}  // namespace assetgen
