// The care screen's close-ups: teeth, the foot with its nails, the colour panel.
#include <cmath>

#include "Helpers.h"

namespace assetgen {
namespace {

// Nail points of the close-up in design units, and the foot picture's centre.
const Pt kNailPoints[5] = {{340, 364}, {304, 394}, {282, 424}, {268, 456}, {253, 483}};
// The design point that lands on the middle of Leg.png; onLeg measures from it.
const Pt kLegCentre{391, 546};

// Turns a design point into a pixel of Leg.png. The offset from kLegCentre is added to the
// picture's middle, with y negated because design y grows upward and canvas y downward: (340, 364)
// gives 250 - 51 = 199 and 300 + 182 = 482. The 250 and 300 are half of the 500 x 600 canvas, so
// they must change with its size.
Pt onLeg(const Pt& design) {
  return {250 + design.x - kLegCentre.x, 300 - (design.y - kLegCentre.y)};
}

Drawer nail(bool perfect) {
  return [perfect](Canvas& c) {
    if (perfect) {
      c.roundRect(8, 8, 24, 26, 10);
    } else {
      // The ragged top edge dips between two peaks at y 2, above the clean nail's top at y 8,
      // while both shapes end at y 34.
      c.blob({{8, 30}, {8, 10}, {16, 2}, {24, 8}, {32, 2}, {34, 20}, {32, 34}});
    }
    c.fill(rgb(255, 252, 248), 2, rgb(214, 204, 196));
    c.ellipse(16, 14, 3, 6, -20);
    c.fill(pal::white);
  };
}

// The teeth picture stands at design (369, 570) and is 430 x 340: a design point maps to the
// canvas at (x - 154, 740 - y). The brush's foam bubbles and the dirt spots lie on these
// design points, so the two rows of teeth are drawn through them: the upper row straight
// along y 612 to 690, the lower row along the smile the lower points make, lowest in the middle.
constexpr double kTeethLeft = 154, kTeethTop = 740;
// The lower row's middle, where its teeth stand lowest, and how fast the smile rises.
constexpr double kSmileX = 385, kSmileY = 418, kSmileRise = 0.0019;

Drawer teeth(bool white) {
  return [white](Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(4, 4, w - 8, h - 8, 90);
    c.fill(rgb(200, 70, 80), 5);
    c.roundRect(24, 24, w - 48, h - 48, 76);
    c.fill(rgb(120, 30, 45));
    c.ellipse(w / 2, h / 2 + 10, w / 2 - 90, 46);
    c.fill(rgb(240, 120, 130));
    Rgba tooth = white ? pal::white : rgb(236, 214, 120);
    auto draw = [&](double x, double top, double width, double height) {
      c.roundRect(x - kTeethLeft - width / 2, kTeethTop - top, width, height, 10);
      c.fill(tooth, 3);
    };
    // Upper row: seven teeth 52.5 apart from x 206 to 521, hanging from the upper gum.
    for (int i = 0; i < 7; ++i) draw(206 + 52.5 * i, 690, 50, 78);
    // Lower row: seven teeth 51 apart from x 214 to 520, each reaching from 16 below to 50 above
    // the smile, so its middle stays inside the picture.
    for (int i = 0; i < 7; ++i) {
      const double x = 214 + 51.0 * i;
      const double smile = kSmileY + kSmileRise * (x - kSmileX) * (x - kSmileX);
      draw(x, smile + 50, 49, 66);
    }
  };
}

}  // namespace

std::vector<Picture> careCloseUpPictures() {
  std::vector<Picture> out;
  for (int i = 1; i <= 5; ++i) {
    out.push_back({numbered("Not_Perfect_Nail", i, ".png"), 40, 40, nail(false),
                   "box-tested against the cutter dummy; near-white for the tint; one canvas "
                   "with Perfect_Nail"});
    out.push_back({numbered("Perfect_Nail", i, ".png"), 40, 40, nail(true),
                   "same canvas as Not_Perfect_Nail; near-white for the tint"});
    out.push_back({numbered("dumy nail", i, ".png"), 50, 50, invisible(),
                   "invisible paint tap target on nail i"});
  }
  out.push_back({"Leg.png", 500, 600,
                 [](Canvas& c) {
                   c.blob({{330, 40},
                           {440, 60},
                           {470, 250},
                           {400, 470},
                           {260, 560},
                           {90, 520},
                           {60, 380},
                           {150, 300},
                           {260, 200}});
                   c.fill(pal::fur, 5);
                   c.blob({{300, 120},
                           {400, 160},
                           {400, 330},
                           {320, 470},
                           {190, 520},
                           {100, 460},
                           {130, 370},
                           {230, 280}});
                   c.fill(pal::skin);
                   for (int i = 0; i < 5; ++i) {
                     Pt p = onLeg(kNailPoints[i]);
                     c.circle(p.x, p.y, 26 - i * 1.5);
                     c.fill(pal::skin, 4);
                   }
                 },
                 "toes at the five nail points (340, 364) to (253, 483)"});
  out.push_back({"Cutting_Nail.png", 20, 20,
                 [](Canvas& c) {
                   c.blob({{3, 14}, {10, 4}, {17, 14}, {10, 11}});
                   c.fill(rgb(255, 250, 240), 2, pal::grey);
                 },
                 ""});
  out.push_back({"Shine_Star.png", 40, 40,
                 [](Canvas& c) {
                   c.star(20, 20, 4, 19, 5);
                   c.fill(pal::white, 2, pal::yellow);
                 },
                 ""});
  out.push_back(
      {"tranfanat_bg.png", 768, 1024, flat(rgb(0, 0, 0, 0.55)), "full window translucent dim"});
  out.push_back({"teeth_Yellow.png", 430, 340, teeth(false),
                 "teeth under every dirt spot and foam bubble point of the close-up; one "
                 "canvas with teeth_White"});
  out.push_back({"teeth_White.png", 430, 340, teeth(true), "same canvas as teeth_Yellow"});
  out.push_back({"Magnifying_Glass.png", 660, 660,
                 [](Canvas& c) {
                   c.circle(330, 330, 300);
                   c.stroke(pal::outline, 44);
                   c.circle(330, 330, 300);
                   c.stroke(pal::navy.lighter(0.3), 32);
                   c.circle(330, 330, 300);
                   c.stroke(pal::white.withAlpha(0.3), 6);
                   cairo_new_path(c.cr());
                   cairo_arc(c.cr(), 330, 330, 270, 1.1 * M_PI, 1.4 * M_PI);
                   c.stroke(pal::white.withAlpha(0.5), 12);
                 },
                 "the ring round the close-ups, transparent inside"});
  for (int i = 1; i <= 2; ++i) {
    out.push_back({numbered("teeth_Dirty_", i, ".png"), 40, 30,
                   [i](Canvas& c) {
                     c.ellipse(20, 15, 16 - 3 * i, 11);
                     c.fill(rgb(170, 140, 60, 0.9));
                   },
                   ""});
  }
  out.push_back({"color_Panel.png", 170, 760, board(pal::cream, pal::wood),
                 "board behind the brushes at x 120, y 172 to 802"});
  out.push_back(
      {"color_Panel_Close.png", 70, 70, iconButton(pal::red, true, Icon::Close), "tap target"});
  const Rgba brushes[6] = {rgb(255, 0, 0),  rgb(48, 42, 255), rgb(1, 104, 105),
                           rgb(1, 138, 11), rgb(96, 89, 1),   rgb(156, 43, 4)};
  for (int i = 1; i <= 6; ++i) {
    out.push_back({numbered("Panel_Brush", i, ".png"), 140, 100,
                   [b = brushes[i - 1]](Canvas& c) {
                     c.blob({{14, 52}, {40, 18}, {100, 14}, {128, 44}, {110, 82}, {50, 86}});
                     c.fill(b, 4);
                     c.shine(56, 34, 18, 7, 0.4);
                     drawIcon(c, Icon::NailPaint, 112, 64, 44, b);
                   },
                   "tap targets 126 apart: under 126 tall; drawn in the brush's colour"});
  }
  return out;
}

}  // namespace assetgen
