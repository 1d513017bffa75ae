// Backgrounds and scenery: the home and picker screens, the care garden, the titles, birds.
#include <cmath>

#include "Helpers.h"

namespace assetgen {
namespace {

// Builds the list of scenery pictures, each entry holding a file name, a canvas size, a drawing
// function and a placement note. The helpers for sky, hills, palms, clouds and flowers paint
// straight onto a canvas, while jungle, title, bird and well return a function that paints when it
// is given one. Later shapes cover earlier ones, so the order of calls sets the depth. Many
// coordinates are fixed for the canvas size in the list, so change a size and its drawing
// together.
void skyGradient(Canvas& c, const Rgba& top, const Rgba& bottom) {
  c.roundRect(0, 0, c.width(), c.height(), 0);
  c.fillVertical(top, bottom, 0, c.height());
}

// Rolling hills whose top edge is at y (picture rows, y down).
void hills(Canvas& c, double y, double amp, const Rgba& col, double phase) {
  // Samples start 40 left of the canvas so the outlined side edge stays out of sight. At 768 wide
  // the last one is x = 800, still past the right edge; check this for another width, as the step
  // of 60 can stop short of w + 40.
  std::vector<Pt> top;
  double w = c.width(), h = c.height();
  for (double x = -40; x <= w + 40; x += 60)
    top.push_back({x, y + amp * std::sin(x / 140 + phase)});
  c.curve(top);
  // Continues the path that curve() left open, so nothing may fill or stroke in between. Closing
  // it 40 below the canvas hides the bottom outline.
  cairo_line_to(c.cr(), w + 40, h + 40);
  cairo_line_to(c.cr(), -40, h + 40);
  cairo_close_path(c.cr());
  c.fill(col, 4, col.darker(0.3));
}

// ground is the y of the trunk's foot, and height is subtracted because y runs down. A negative
// lean tilts the palm to the left.
void palm(Canvas& c, double x, double ground, double height, double lean) {
  // The same curve is stroked twice, 26 wide and then 18, which leaves a dark rim of 4 on each
  // side of the wood.
  c.curve({{x, ground}, {x + lean * 0.5, ground - height * 0.5}, {x + lean, ground - height}});
  c.stroke(pal::outline, 26);
  c.curve({{x, ground}, {x + lean * 0.5, ground - height * 0.5}, {x + lean, ground - height}});
  c.stroke(pal::wood, 18);
  Pt top{x + lean, ground - height};
  for (int i = 0; i < 6; ++i) {
    // Angles run from 189 to 351 degrees, where the sine is negative, so the fronds fan from left
    // to right over the trunk top. The first is centred about 69 left of it and 15 below, the
    // middle ones slightly above it.
    double a = M_PI * (1.05 + i * 0.18);
    c.ellipse(top.x + 50 * std::cos(a) * 1.4, top.y + 50 * std::sin(a) * 0.6 + 20, 58, 16,
              a * 180 / M_PI + 180);
    c.fill(i % 2 ? pal::green : pal::darkGreen, 3);
  }
  c.circle(top.x - 8, top.y + 10, 9);
  c.fill(pal::woodDark, 2);
  c.circle(top.x + 8, top.y + 12, 9);
  c.fill(pal::woodDark, 2);
}

void cloud(Canvas& c, double x, double y, double s) {
  drawIcon(c, Icon::Cloud, x, y, s, pal::white);
}

// Scatters n flowers between y0 and y1 with a small generator of its own, so the same seed and
// canvas width give the same picture on each run. The width must not be zero, as it is the divisor
// of a remainder.
void flowers(Canvas& c, double y0, double y1, int n, unsigned seed) {
  const Rgba cols[4] = {pal::pink, pal::yellow, pal::red, pal::purple};
  for (int i = 0; i < n; ++i) {
    // Unsigned overflow wraps by definition and is part of the sequence. The shift drops the low
    // bits, which repeat quickly in this kind of generator.
    seed = seed * 1103515245u + 12345u;
    double x = (seed >> 8) % (unsigned)c.width();
    seed = seed * 1103515245u + 12345u;
    double y = y0 + ((seed >> 8) % 1000) / 1000.0 * (y1 - y0);
    drawIcon(c, Icon::Flower, x, y, 22, cols[i % 4]);
  }
}

Drawer jungle(bool withPath) {
  return [withPath](Canvas& c) {
    skyGradient(c, rgb(110, 196, 250), rgb(200, 236, 255));
    drawIcon(c, Icon::Sun, 110, 110, 150);
    cloud(c, 520, 120, 170);
    cloud(c, 300, 220, 120);
    hills(c, 470, 30, rgb(140, 205, 110), 0.5);
    palm(c, 80, 640, 380, 40);
    palm(c, 690, 600, 320, -40);
    // Drawn after the palms so that the nearer crest, at about y = 613 there, hides the left
    // trunk's foot at 640.
    hills(c, 600, 24, rgb(110, 190, 80), 2.0);
    if (withPath) {
      // Narrows from 108 wide at the bottom edge to 50 at y = 620, so the path seems to recede.
      c.polygon({{330, 1024}, {438, 1024}, {420, 620}, {370, 620}});
      c.fill(rgb(230, 200, 140), 3, rgb(200, 160, 100));
    }
    flowers(c, 660, 1000, 26, withPath ? 7u : 11u);
  };
}

// The returned function copies the text, because it may run after the caller's string is gone.
Drawer title(const std::string& text, Face face) {
  return [text, face](Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(10, 30, w - 20, h - 60, 60);
    c.fill(pal::yellow, 6, pal::orange.darker(0.2));
    c.roundRect(24, 44, w - 48, h - 88, 48);
    c.fillVertical(pal::yellow.lighter(0.4), pal::orange.lighter(0.2), 44, h - 44);
    drawIcon(c, Icon::Star, 40, 40, 60);
    drawIcon(c, Icon::Heart, w - 44, h - 44, 56, pal::red);
    drawIcon(c, Icon::Banana, w - 52, 46, 62);
    c.text(text, face, 70, w / 2, h / 2, pal::white, 7, pal::red.darker(0.3), w - 90);
  };
}

Drawer bird(int frame) {
  return [frame](Canvas& c) {
    // Wings from up (1) through level to down (3) and back.
    static const double wing[5] = {-16, -6, 8, -2, -12};
    // frame must be 1 to 5; anything else reads outside the table.
    double f = wing[frame - 1];
    c.ellipse(30, 22, 18, 11);
    c.fill(pal::blue, 2.5);
    c.polygon({{10, 20}, {2, 24}, {11, 24}});
    c.fill(pal::orange, 1.5);
    c.circle(17, 18, 2);
    c.fill(pal::outline);
    c.polygon({{44, 20}, {58, 14}, {56, 28}});
    c.fill(pal::blue.darker(0.2), 2);
    // The tip moves by the full f and the points beside it by about half, so the wing bends. Frame
    // 1 (f = -16) puts the tip at y = 4, frame 3 (f = 8) at y = 28.
    c.blob({{26, 20}, {36, 20 + f * 0.5}, {40, 20 + f}, {30, 21 + f * 0.6}});
    c.fill(pal::sky, 2.5);
  };
}

// A stone wishing well with a little roof.
Drawer well() {
  return [](Canvas& c) {
    c.roundRect(30, 20, 140, 26, 8);
    c.fill(pal::red, 4);
    c.polygon({{10, 60}, {100, 6}, {190, 60}});
    c.fill(pal::red.darker(0.1), 4);
    c.roundRect(40, 56, 12, 120, 3);
    c.fill(pal::woodDark, 3);
    c.roundRect(148, 56, 12, 120, 3);
    c.fill(pal::woodDark, 3);
    c.curve({{100, 62}, {100, 120}});
    c.stroke(pal::outline, 3);
    c.roundRect(88, 118, 24, 22, 4);
    c.fill(pal::wood, 3);
    // The wall comes after the posts and covers their feet, which run down to y = 176.
    c.roundRect(20, 160, 160, 94, 20);
    c.fill(pal::grey, 5);
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 4; ++k) {
        // Stones repeat every 38 and are 32 wide, leaving joints of 6. The odd row shifts by 18,
        // about half a stone, so joints do not line up between rows.
        c.roundRect(26 + k * 38 + (r % 2) * 18, 168 + r * 28, 32, 22, 6);
        c.fill(pal::silver, 2, pal::grey.darker(0.3));
      }
    }
    // The water goes on last, since it overlaps the top of the first row of stones.
    c.ellipse(100, 162, 80, 12);
    c.fill(rgb(40, 80, 140), 4);
  };
}

}  // namespace

std::vector<Picture> backgroundPictures() {
  std::vector<Picture> out;
  const char* full = "full screen 768 x 1024";
  out.push_back({"main_bg.png", 768, 1024, jungle(false), full});
  out.push_back({"level_screen_bg.png", 768, 1024, jungle(true), full});
  out.push_back({"Default.png", 768, 1024, jungle(false), "fallback portrait background"});
  out.push_back({"wel.png", 200, 260, well(), "the well at (127, 548), under ~230 wide"});
  // Titles: about 450 x 250 at (299, 775).
  const std::pair<const char*, std::pair<const char*, Face>> titles[] = {
      {"title_eng.png", {"Monkey Care", Face::Round}},
      {"title_Chinise.png", {"小猴子护理", Face::Cjk}},
      {"title_French.png", {"Soin du Singe", Face::Round}},
      {"title_German.png", {"Affenpflege", Face::Round}},
      {"title_Spanish.png", {"Cuida al Mono", Face::Round}},
      {"title_Russian.png", {"Забота о Мартышке", Face::Round}},
      {"title_Korian.png", {"원숭이 돌보기", Face::Cjk}},
      {"title_Japanese.png", {"おさるのおせわ", Face::Cjk}},
      {"title_Dutch.png", {"Apenzorg", Face::Round}},
      {"title_Arabic.png", {"رعاية القرد", Face::Arabic}},
      {"title_Hindi.png", {"बंदर की देखभाल", Face::Devanagari}},
  };
  for (const auto& [name, t] : titles) {
    out.push_back({name, 450, 250, title(t.first, t.second), "title, one canvas per language"});
  }
  // Runs over exactly the frames that bird() has wing positions for.
  for (int i = 1; i <= 5; ++i) {
    out.push_back({numbered("bird", i, ".png"), 60, 40, bird(i), "flap frames share a canvas"});
  }
  // The care garden: full-window layers and strips.
  out.push_back({"Sky.png", 768, 1024,
                 [](Canvas& c) { skyGradient(c, rgb(100, 190, 250), rgb(210, 240, 255)); },
                 "opaque over the whole window: hides the negative-z hit sprites"});
  out.push_back({"Cloud.png", 768, 1024,
                 [](Canvas& c) {
                   cloud(c, 160, 150, 200);
                   cloud(c, 560, 90, 150);
                   cloud(c, 640, 300, 110);
                 },
                 "full window, transparent but for clouds"});
  out.push_back({"Bg_Shine.png", 768, 1024,
                 [](Canvas& c) {
                   for (int i = 0; i < 9; ++i) {
                     // Rays are 0.09 radians wide and 0.22 apart, so they do not overlap and their
                     // transparency does not add up. They swing from just above horizontal (-0.2)
                     // to almost straight down (1.56).
                     double a = -0.2 + i * 0.22;
                     // A length of 1400 carries each ray past the canvas edge: the farthest
                     // corner, (768, 1024), is about 1042 from the centre.
                     c.polygon(
                         {{218, 139},
                          {218 + 1400 * std::cos(a), 139 + 1400 * std::sin(a)},
                          {218 + 1400 * std::cos(a + 0.09), 139 + 1400 * std::sin(a + 0.09)}});
                     c.fill(pal::white.withAlpha(0.12));
                   }
                 },
                 "translucent rays from the sun, full window"});
  out.push_back({"back_view.png", 768, 400,
                 [](Canvas& c) {
                   hills(c, 120, 40, rgb(120, 196, 100), 1.0);
                   // The foot at y = 300 ends up behind the nearer hills painted next, whose crest
                   // is around 255 there.
                   palm(c, 640, 300, 240, -30);
                   hills(c, 240, 20, rgb(100, 180, 80), 2.6);
                 },
                 "far bank, 768 wide"});
  out.push_back({"Water.png", 768, 1024,
                 [](Canvas& c) { skyGradient(c, rgb(80, 180, 230), rgb(40, 120, 200)); },
                 "opaque base: hides the sunk auto-complete button"});
  out.push_back({"Water_wave.png", 768, 60,
                 [](Canvas& c) {
                   std::vector<Pt> wave;
                   // 768 is a multiple of 24, so the last point falls exactly on the right edge.
                   for (double x = 0; x <= 768; x += 24)
                     wave.push_back({x, 30 + 8 * std::sin(x / 30)});
                   c.curve(wave);
                   c.stroke(pal::white.withAlpha(0.8), 8);
                 },
                 "wave line, 768 wide"});
  out.push_back({"Water_Running.png", 2048, 120,
                 [](Canvas& c) {
                   // Whole periods over 2048 so the strips join seamlessly.
                   for (int row = 0; row < 3; ++row) {
                     std::vector<Pt> wave;
                     for (double x = 0; x <= 2048; x += 16) {
                       // A period of 256 fits 8 times into 2048, and the step of 16 lands on 2048
                       // exactly, so both ends have the same height. Keep both divisions whole
                       // when changing either number. Adding row to the phase staggers the three
                       // lines.
                       wave.push_back({x, 24 + row * 34 + 6 * std::sin(x * 2 * M_PI / 256 + row)});
                     }
                     c.curve(wave);
                     c.stroke(pal::white.withAlpha(0.45), 5);
                   }
                 },
                 "2048 wide, seamless left to right (strips 2048 apart)"});
  out.push_back({"Front_view.png", 768, 1024,
                 [](Canvas& c) {
                   hills(c, 820, 26, rgb(120, 200, 90), 0.3);
                   flowers(c, 860, 1010, 16, 3u);
                 },
                 "near bank at the bottom, transparent above it"});
  out.push_back({"Sun.png", 180, 180, icon(Icon::Sun, pal::yellow, 0.98), ""});
  out.push_back({"Portrait_background.png", 768, 1024,
                 [](Canvas& c) {
                   skyGradient(c, rgb(255, 236, 200), rgb(255, 210, 170));
                   c.roundRect(20, 20, 728, 984, 40);
                   // The stroke is centred on a path 20 in from the edges, so the frame covers 12
                   // to 28 and a strip of gradient remains outside it.
                   c.stroke(pal::wood, 16);
                 },
                 "opaque panel backdrop, full window"});
  return out;
}

}  // namespace assetgen
