// The portrait screen and finished picture: pen and tool buttons, colour grids, stickers and
// the painting brushes (white on alpha: the pen colour tints them).
#include <cmath>

#include "Helpers.h"

namespace assetgen {
namespace {

// Rows are red, green and blue from 0 to 255. Position is meaning here: row n - 1 is colour n of
// each pen grid, so moving a row recolours the file with that number for all four pen kinds.
const int kPalette[24][3] = {
    {0, 0, 0},     {255, 255, 255}, {132, 130, 132}, {206, 0, 0},   {123, 0, 0},   {255, 101, 165},
    {0, 121, 255}, {0, 19, 255},    {81, 0, 255},    {148, 0, 255}, {255, 0, 255}, {255, 121, 255},
    {0, 199, 255}, {139, 239, 255}, {99, 255, 188},  {0, 255, 41},  {24, 190, 8},  {0, 108, 24},
    {255, 0, 0},   {255, 121, 0},   {255, 182, 0},   {255, 223, 0}, {255, 255, 0}, {231, 255, 0}};

// Takes the 1-based number used in the file names and looks up row n - 1, so 1 is black and 24 the
// last yellow-green. There is no range check: n must be 1 to 24, as the grid loop below keeps it.
Rgba paletteColour(int n) {
  const int* p = kPalette[n - 1];
  return rgb(p[0], p[1], p[2]);
}

// A grid item: the pen kind's icon in palette colour n on a small card.
Drawer swatch(Icon pen, int n) {
  // Both values are captured by copy because the drawer is stored in the picture list and runs
  // after this call has returned.
  return [pen, n](Canvas& c) {
    c.roundRect(4, 4, 72, 92, 16);
    c.fill(pal::cream, 3, pal::wood);
    drawIcon(c, pen, 40, 50, 78, paletteColour(n), 25);
  };
}

// One motif feeds two pictures, the small thumbnail and the large stamp, which is what keeps them
// alike.
struct StickerMotif {
  Icon icon;
  Rgba tint;
};

// Entry n - 1 is sticker n, for thumbnail and stamp together. Heart, Flower and Balloon each
// appear twice and are told apart only by their tint. The loop below counts to 24, so the table
// must keep that length.
const StickerMotif kStickers[24] = {
    {Icon::Star, pal::yellow},   {Icon::Heart, pal::red},        {Icon::Flower, pal::pink},
    {Icon::Sun, pal::yellow},    {Icon::Moon, pal::yellow},      {Icon::Balloon, pal::blue},
    {Icon::Fish, pal::orange},   {Icon::Butterfly, pal::purple}, {Icon::Rainbow, pal::red},
    {Icon::Cloud, pal::white},   {Icon::Banana, pal::yellow},    {Icon::Apple, pal::red},
    {Icon::Cap, pal::blue},      {Icon::Ribbon, pal::pink},      {Icon::Goggles, pal::teal},
    {Icon::Note, pal::purple},   {Icon::Coin, pal::gold},        {Icon::Trophy, pal::gold},
    {Icon::Bone, pal::white},    {Icon::Heart, pal::pink},       {Icon::Flower, pal::orange},
    {Icon::Carrot, pal::orange}, {Icon::Mango, pal::orange},     {Icon::Balloon, pal::green},
};

}  // namespace

// Only builds the list: the drawers are stored here and paint when they are later called with a
// canvas. Whatever a drawer needs must therefore be captured by value.
std::vector<Picture> portraitPictures() {
  std::vector<Picture> out;
  const char* bottom = "bottom buttons in a row at (384, 150): tap areas";
  out.push_back(
      {"Paint.png", 150, 150, iconButton(pal::orange, true, Icon::Brush, pal::red), bottom});
  out.push_back({"Sticker.png", 150, 150, iconButton(pal::purple, true, Icon::Sticker), bottom});
  out.push_back({"Eraser.png", 150, 150, iconButton(pal::teal, true, Icon::Eraser), bottom});
  out.push_back({"particleTexture.png", 64, 64, [](Canvas& c) { c.glow(32, 32, 32, pal::white); },
                 "halo brush: white, alpha 1 at the centre falling to 0"});
  out.push_back({"Pencil_Brush.png", 64, 64,
                 [](Canvas& c) {
                   // The gradient runs from the centre to radius 31 on a canvas whose half width
                   // is 32, so the dab is fully clear before the edge and leaves no square
                   // outline. The 0.8 stop keeps it solid out to 24.8 pixels.
                   cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 0, 32, 32, 31);
                   cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
                   cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 1, 1, 1);
                   // The last stop is still white and only its alpha drops, so the rim fades
                   // without changing colour.
                   cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
                   cairo_set_source(c.cr(), g);
                   cairo_paint(c.cr());
                   // The context holds its own reference to the pattern after cairo_set_source, so
                   // this gives back the one from creation. Without it each drawing would leak a
                   // pattern.
                   cairo_pattern_destroy(g);
                 },
                 "pencil and eraser dab: white disc, hard core, soft edge"});
  out.push_back({"HighLighter_Brush.png", 64, 24,
                 [](Canvas& c) {
                   c.roundRect(2, 2, 60, 20, 8);
                   // Each dab covers 4% of what is still uncovered. After 29 dabs 0.96 to the
                   // power 29, about 0.31, is left, so the stroke reaches roughly 0.69 opacity and
                   // stays see-through.
                   c.fill(pal::white.withAlpha(0.04));
                 },
                 "white, flat, alpha ~0.04: about 29 overlapping dabs give a translucent stroke"});
  out.push_back({"Chalk_Brush.png", 64, 64,
                 [](Canvas& c) {
                   // The seed is set inside the drawer, so every run gives the same speckles. It
                   // is unsigned because the multiplication overflows on purpose, and unsigned
                   // overflow wraps.
                   unsigned seed = 12345;
                   for (int i = 0; i < 420; ++i) {
                     seed = seed * 1103515245u + 12345u;
                     // The low 8 bits are dropped because they repeat quickly in this kind of
                     // generator. The remainder gives 0 to 6.282, just under a full turn in
                     // radians.
                     double a = ((seed >> 8) % 6283) / 1000.0;
                     seed = seed * 1103515245u + 12345u;
                     // The square root spreads the speckles evenly over the disc; without it they
                     // would crowd the centre. A draw of 0.25 lands at radius 14, half way out.
                     // With the 1.6 dot the speckles stay within 29.6 of the centre, inside the
                     // canvas.
                     double r = std::sqrt(((seed >> 8) % 1000) / 1000.0) * 28;
                     c.circle(32 + r * std::cos(a), 32 + r * std::sin(a), 1.6);
                     c.fill(pal::white.withAlpha(0.85));
                   }
                 },
                 "white speckles on alpha: grainy strokes"});
  out.push_back({"btn_close.png", 80, 80, iconButton(pal::red, true, Icon::Close), ""});
  out.push_back({"opacity-panel.png", 360, 40,
                 [](Canvas& c) {
                   c.roundRect(4, 10, 352, 20, 10);
                   c.fillVertical(pal::white, pal::grey, 10, 30, 3);
                 },
                 "slider track: the drag range is x 211 to 540"});
  out.push_back({"opacity_button.png", 40, 60,
                 [](Canvas& c) {
                   c.roundRect(4, 4, 32, 52, 12);
                   c.fill(pal::orange, 4);
                 },
                 "slider knob: its box is the grab area"});
  // The names follow no common pattern, so they are listed whole instead of being built from a
  // number.
  const std::pair<const char*, Icon> pens[5] = {
      {"Main_Button_pencil1.png", Icon::Pencil},
      {"Main_Button_highlighter2.png", Icon::Highlighter},
      {"Main_Button_CHalk3.png", Icon::Chalk},
      {"Main_Button_two_colour_pen4.png", Icon::TwoColourPen},
      {"Main_Button_RainbowPen5.png", Icon::RainbowPen}};
  for (const auto& [name, ic] : pens) {
    out.push_back({name, 100, 100, iconButton(pal::sky, true, ic, pal::red, 0.6),
                   "pen buttons in a row at (375, 840), padding 10"});
  }
  // Four pen kinds with 24 colours each make 96 pictures. The rainbow pen has no grid and gets a
  // single picture after the loop.
  const std::pair<const char*, Icon> grids[4] = {{"Pencil_Color_", Icon::Pencil},
                                                 {"Highlighter_Color_", Icon::Highlighter},
                                                 {"Chalk_Color_", Icon::Chalk},
                                                 {"TwoColor_Color_", Icon::TwoColourPen}};
  for (const auto& [prefix, ic] : grids) {
    for (int n = 1; n <= 24; ++n) {
      out.push_back({numbered(prefix, n, ".png"), 80, 100, swatch(ic, n),
                     "grid item in palette colour n: tap area within the 90 x 110 pitch"});
    }
  }
  out.push_back({"RainbowPen_pen.png", 200, 200,
                 iconButton(pal::white, true, Icon::RainbowPen, pal::red, 0.7), ""});
  for (int n = 1; n <= 24; ++n) {
    const StickerMotif& m = kStickers[n - 1];
    // m is a reference, but capturing it copies the motif into each drawer. Thumbnail and stamp
    // use the same motif and tint at sizes 62 and 132, so a change to the table reaches both.
    out.push_back({"Stickers_Thumbs (" + std::to_string(n) + ").png", 80, 100,
                   [m](Canvas& c) {
                     c.roundRect(4, 4, 72, 92, 16);
                     c.fill(pal::cream, 3, pal::wood);
                     drawIcon(c, m.icon, 40, 50, 62, m.tint);
                   },
                   "thumbnail grid item: tap area within the 90 x 110 pitch"});
    out.push_back({"Stickers (" + std::to_string(n) + ").png", 150, 150,
                   [m](Canvas& c) { drawIcon(c, m.icon, 75, 75, 132, m.tint); },
                   "stamp: the motif on transparency, matching its thumbnail"});
  }
  return out;
}

}  // namespace assetgen
