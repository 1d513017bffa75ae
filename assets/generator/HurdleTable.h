// The falling game's ledges: one size table draws "Level2_Hurdle1..4.png" and writes their
// physics bodies, so the shapes always match the pictures. Sizes leave a gap of at least 130
// for the 80-wide character in every row pattern of the game.
#pragma once

namespace assetgen {

struct Hurdle {
  const char* name;  // body name; the picture is name + ".png"
  int width;
  int height;
};

inline constexpr Hurdle kHurdles[4] = {
    {"Level2_Hurdle1", 200, 40},
    {"Level2_Hurdle2", 160, 40},
    {"Level2_Hurdle3", 260, 40},
    {"Level2_Hurdle4", 120, 40},
};

// Bevel cut from each end of a ledge's shape, so its ends are rounded like the picture.
inline constexpr int kHurdleBevel = 8;

}  // namespace assetgen
