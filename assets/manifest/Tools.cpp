// Care and doctor tools: column icons, strip icons, shop icons, the held tools and their
// targets on the monkey.
#include <cmath>

#include "Helpers.h"

namespace assetgen {
namespace {

// Position sets the file number: entry i - 1 draws tool_i.png and, but for 11,
// progressBar_tool_i.png. Reordering or inserting an icon here changes which tool a numbered
// picture shows.
const Icon kCareIcons[12] = {Icon::Vacuum,    Icon::DustShower, Icon::ToothBrush,
                             Icon::Shampoo,   Icon::Sponge,     Icon::Towel,
                             Icon::HairDryer, Icon::Comb,       Icon::NailCutter,
                             Icon::Plucker,   Icon::NailPaint,  Icon::Headphones};
// Used by both the doctorePanalTool_ and Status_Bar_doctor_ loops, so the two sets keep the same
// order.
const Icon kDoctorIcons[4] = {Icon::Stethoscope, Icon::Thermometer, Icon::Syringe, Icon::XRayLens};
// These continue the strip numbering after the twelve care icons: progressBar_tool_13 is the apple
// and progressBar_tool_18 the milk.
const Icon kFoodIcons[6] = {Icon::Apple,    Icon::Banana, Icon::Carrot,
                            Icon::Cucumber, Icon::Mango,  Icon::Milk};

// An icon on a soft round plate (column and strip icons).
Drawer plated(Icon i, const Rgba& plate, const Rgba& tint = pal::red) {
  // Captured by value, because the drawer outlives this call and its reference parameters.
  return [=](Canvas& c) {
    // Half the shorter side less 3 leaves a margin for the plate's edge. A 110 canvas gives r 52
    // and an icon box of about 75; a 60 canvas gives r 27 and a box of about 39.
    double r = std::min(c.width(), c.height()) / 2.0 - 3;
    c.circle(c.width() / 2.0, c.height() / 2.0, r);
    c.fill(plate, 3, plate.darker(0.25));
    drawIcon(c, i, c.width() / 2.0, c.height() / 2.0, r * 1.45, tint);
  };
}

// An icon on a card with a light backing (shop items).
Drawer shopCard(std::vector<std::pair<Icon, Rgba>> icons) {
  // Splits the card's width into equal columns, one per icon, and centres an icon in each. An
  // empty list leaves a bare card, as the loop that divides by n never runs.
  return [=](Canvas& c) {
    c.roundRect(6, 4, c.width() - 12, c.height() - 14, 18);
    c.fill(pal::cream, 4, pal::wood);
    double n = (double)icons.size();
    for (size_t k = 0; k < icons.size(); ++k) {
      // On a 144 x 108 card a single icon stands at x 72 with size 108 * 0.78 = 84; two stand at x
      // 36 and 108 with size 72 * 0.78 = 56. The * 1.0 makes the height a double, as std::min
      // needs two arguments of one type.
      double x = c.width() * (k + 0.5) / n, s = std::min(c.width() / n, c.height() * 1.0) * 0.78;
      // The lift of 4 follows the card, which has a margin of 4 above and 10 below, so its middle
      // lies 3 above the canvas's.
      drawIcon(c, icons[k].first, x, c.height() / 2.0 - 4, s, icons[k].second);
    }
  };
}

// Takes frames 1 to 7, the red column growing with the frame. The bulb covers x 3 to 29, so the
// tip point 193 left of the right-hand anchor, x 27 on the 220 canvas, falls inside it.
Drawer thermometer(int frame) {
  return [=](Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(14, h / 2 - 9, w - 20, 18, 9);
    c.fill(pal::white, 3);
    c.circle(16, h / 2, 13);
    c.fill(pal::red, 3);
    // A width, not an x position: the column starts at x 16. At w 220, frame 1 is about 43 wide
    // and frame 7 is 180, ending at x 196. The 7.0 must match the number of frames pushed in
    // toolPictures, and being a double it avoids integer division.
    double fillTo = 20 + (w - 60) * (frame / 7.0);
    c.roundRect(16, h / 2 - 4, fillTo, 8, 4);
    c.fill(pal::red);
    // Ten marks, 15 apart at w 220, from x 40 to 175. They stop at the column's upper edge, so
    // they stay readable above the red.
    for (int i = 0; i < 10; ++i) {
      double x = 40 + i * (w - 70) / 10;
      c.curve({{x, h / 2 - 9}, {x, h / 2 - 4}});
      c.stroke(pal::grey, 2);
    }
    // Drawn last so that the cap, from x 194 at w 220, hides the end of the full column at x 196.
    c.roundRect(w - 26, h / 2 - 12, 22, 24, 6);
    c.fill(pal::blue, 3);
  };
}

// Takes frames 1 to 4. Grid and baseline are the same in each, so only the beat seems to travel
// when the frames are swapped.
Drawer ecg(int frame) {
  return [=](Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(3, 3, w - 6, h - 6, 12);
    c.fill(rgb(20, 60, 50), 4, pal::grey.darker(0.3));
    for (int i = 1; i < 8; ++i) {
      c.curve({{w * i / 8, 8}, {w * i / 8, h - 8}});
      c.stroke(rgb(40, 100, 80), 1);
    }
    // A heartbeat trace whose peak moves along the strip frame by frame.
    std::vector<Pt> pts;
    // At w 200 the peak stands at x 40, 80, 120 and 160 for frames 1 to 4.
    double peak = w * (0.2 + 0.2 * (frame - 1));
    // The step of 4 decides which points of the beat are sampled. For a peak at 40 the nearest
    // samples are 38 and 42, so a coarser step could miss the spike, which is under 12 wide.
    for (double x = 10; x <= w - 10; x += 4) {
      double d = x - peak, y = h / 2;
      // Canvas y grows downwards, so subtracting raises the line. The samples 2 either side of the
      // peak rise 32 * (1 - 2/6), about 21; those 6 away stay on the baseline.
      if (std::abs(d) < 6) y -= 32 * (1 - std::abs(d) / 6);
      // The dip after the spike is deepest 10 past the peak. With the peak at 40, the sample at x
      // 50 drops the full 14, while those at 46 and 54 are excluded by the strict bounds.
      if (d > 6 && d < 14) y += 14 * (1 - std::abs(d - 10) / 4);
      pts.push_back({x, y});
    }
    c.curve(pts);
    c.stroke(rgb(90, 255, 140), 3);
  };
}

// Any part other than 1 or 2 gives the barrel. Most measures are shares of the height, so the
// parts line up only on canvases of equal size: at 220 the medicine spans y 62 to 163, inside the
// barrel's 48 to 176.
Drawer syringePart(int part) {
  // 1 medicine, 2 plunger, 3 barrel; one canvas so the three stack at their anchors.
  return [=](Canvas& c) {
    double w = c.width(), h = c.height(), cx = w / 2;
    if (part == 1) {
      c.roundRect(cx - 16, h * 0.28, 32, h * 0.46, 4);
      c.fill(pal::lime.withAlpha(0.9));
    } else if (part == 2) {
      c.roundRect(cx - 5, h * 0.55, 10, h * 0.4, 3);
      c.fill(pal::grey, 3);
      c.roundRect(cx - 28, h - 14, 56, 10, 4);
      c.fill(pal::grey, 3);
      // The seal is as wide as the medicine, 32, and is drawn after the rod to cover its upper
      // end.
      c.roundRect(cx - 16, h * 0.52, 32, 12, 3);
      c.fill(pal::black, 2);
    } else {
      // The 40 wide barrel leaves 4 on either side of the medicine, and its faint fill lets the
      // medicine and plunger show through when it is stacked over them.
      c.roundRect(cx - 20, h * 0.22, 40, h * 0.58, 6);
      c.fill(pal::white.withAlpha(0.35), 4);
      for (int i = 0; i < 6; ++i) {
        double y = h * 0.3 + i * h * 0.08;
        c.curve({{cx - 20, y}, {cx - 8, y}});
        c.stroke(pal::outline, 2);
      }
      c.roundRect(cx - 32, h * 0.78, 64, 9, 4);
      c.fill(pal::silver, 3);
      // The hub narrows from the barrel's top edge to 0.15 of the height, where the needle begins;
      // change those shares together or a gap opens.
      c.polygon({{cx - 8, h * 0.22}, {cx + 8, h * 0.22}, {cx + 3, h * 0.15}, {cx - 3, h * 0.15}});
      c.fill(pal::silver, 2);
      // The needle ends at y 2, close to the top edge, which is 0.2 * 220 = 44 above an anchor at
      // 0.8 counted from the bottom.
      c.polygon({{cx - 1.5, h * 0.15}, {cx + 1.5, h * 0.15}, {cx, 2}});
      c.fill(pal::silver, 1.5);
    }
  };
}

// x is measured from the canvas's middle but y is fixed, so the drawing needs a canvas about 600
// tall. The two versions differ only at the forearm, so swapping them leaves the other bones in
// place.
Drawer skeleton(bool broken) {
  return [=](Canvas& c) {
    double w = c.width();
    // Strokes the line twice, pale blue and then white 6 narrower, which leaves a rim of 3 along
    // both sides.
    auto bone = [&](Pt a, Pt b, double width) {
      c.curve({a, b});
      c.stroke(rgb(200, 220, 240), width + 6);
      c.curve({a, b});
      c.stroke(pal::white, width);
    };
    // skull
    c.ellipse(w / 2 - 20, 150, 120, 115, -10);
    c.fill(pal::white, 5, rgb(190, 210, 235));
    c.ellipse(w / 2 - 62, 150, 28, 32);
    c.fill(rgb(40, 60, 90));
    c.ellipse(w / 2 + 26, 138, 28, 32);
    c.fill(rgb(40, 60, 90));
    c.polygon({{w / 2 - 22, 180}, {w / 2 - 10, 200}, {w / 2 - 34, 200}});
    c.fill(rgb(40, 60, 90));
    for (int i = 0; i < 6; ++i) {
      c.roundRect(w / 2 - 64 + i * 20, 228, 14, 18, 3);
      c.fill(pal::white, 2, rgb(190, 210, 235));
    }
    // spine and ribs
    bone({w / 2 + 10, 270}, {w / 2 + 30, 540}, 16);
    for (int i = 0; i < 5; ++i) {
      double y = 320 + i * 34;
      // Starting a new path matters: cairo_arc would otherwise join the arc to any current point
      // with a straight line.
      cairo_new_path(c.cr());
      // With y pointing down, 0.35 to 0.65 pi is the bottom of the circle, so the ribs sag. Their
      // lowest points run from y 370 to 482 in steps of 28: 34 down for the next rib less 6 for
      // its smaller radius.
      cairo_arc(c.cr(), w / 2 + 18, y - 30, 80 - i * 6, 0.35 * M_PI, 0.65 * M_PI);
      c.stroke(pal::white, 10);
    }
    // left arm (screen left) with the break near the elbow
    bone({w / 2 - 70, 300}, {w / 2 - 130, 420}, 14);
    // Starts where the upper arm ends, so the two share the elbow; move both points together.
    bone({w / 2 - 130, 420}, {w / 2 - 170, 540}, 14);
    if (broken) {
      // The forearm passes x w / 2 - 150 at y 480, halfway down. The red zigzag lies across that
      // place, and the plaster in the other branch covers the same place, so the two must move
      // with the bone.
      c.polygon({{w / 2 - 150, 470}, {w / 2 - 136, 478}, {w / 2 - 152, 486}, {w / 2 - 138, 494}});
      c.stroke(pal::red, 4);
    } else {
      c.roundRect(w / 2 - 162, 462, 30, 36, 6);
      c.fill(pal::cream, 3, pal::pink);
    }
    bone({w / 2 + 90, 300}, {w / 2 + 150, 200}, 14);
    bone({w / 2 - 10, 540}, {w / 2 - 50, 590}, 14);
    bone({w / 2 + 70, 540}, {w / 2 + 110, 590}, 14);
  };
}

// The held stethoscope. The game holds the picture at (0.2, 0.2) of its size under the finger
// and tests the chest contact with a box 280 units left of and 134 above the finger, so the
// chest piece is drawn there: the finger holds the tube's fork, the ear tubes rise to the
// right of it, and the picture's right part stays empty (while listening, the picture is held
// at design (740, 295) with the chest piece on the chest and the ear pieces off the window).
constexpr double kStethoscopeWidth = 1640, kStethoscopeHeight = 300;
// Comes to (328, 240). The hold point counts its height from the bottom while canvas y counts from
// the top, hence 0.8 here for a hold of 0.2.
constexpr Pt kStethoscopeFinger{0.2 * kStethoscopeWidth, 0.8 * kStethoscopeHeight};
// Comes to (48, 106). The chest piece has radius 38, so its left edge is at x 10. This is what
// fixes the large width: 0.2 of it must exceed 280 + 38, and a narrower canvas would cut the disc.
constexpr Pt kChestPiece{kStethoscopeFinger.x - 280, kStethoscopeFinger.y - 134};

// Places everything from the constants and never asks the canvas for its size, so the table entry
// must use the same two constants.
void stethoscope(Canvas& c) {
  const Pt f = kStethoscopeFinger, p = kChestPiece;
  const Rgba tube = pal::navy.lighter(0.2);
  // Starts 35 from the chest piece's centre, inside its radius of 38, so the disc drawn later
  // hides the tube's end.
  const std::vector<Pt> toChest = {
      {p.x + 30, p.y + 18}, {p.x + 90, p.y + 110}, {f.x - 90, f.y + 20}, f};
  const std::vector<Pt> leftEar = {
      f, {f.x + 40, f.y - 40}, {f.x + 80, f.y - 130}, {f.x + 100, f.y - 190}};
  const std::vector<Pt> rightEar = {
      f, {f.x + 80, f.y - 10}, {f.x + 150, f.y - 90}, {f.x + 170, f.y - 165}};
  // Outline and colour are laid tube by tube, so a later tube's dark edge crosses the earlier ones
  // at the fork.
  for (const auto& line : {toChest, leftEar, rightEar}) {
    c.curve(line);
    c.stroke(pal::outline, 14);
    c.curve(line);
    c.stroke(tube, 8);
  }
  // These repeat the last points of leftEar and rightEar; change them together or the ear pieces
  // come off their tubes.
  for (Pt ear : {Pt{f.x + 100, f.y - 190}, Pt{f.x + 170, f.y - 165}}) {
    c.circle(ear.x, ear.y, 9);
    c.fill(pal::grey, 3);
  }
  // Radius 11 covers the fork, where three outlines 14 wide meet.
  c.circle(f.x, f.y, 11);
  c.fill(pal::silver, 3);
  c.circle(p.x, p.y, 38);
  c.fill(pal::silver, 5);
  c.circle(p.x, p.y, 24);
  c.fill(pal::grey.lighter(0.3), 3);
  c.shine(p.x - 12, p.y - 14, 10, 5, 0.6);
}

}  // namespace

// Nothing is drawn here: an entry holds a name, canvas width and height, a drawer and a note. The
// drawers outlive this function, so its lambdas capture by value; capturing a local by reference
// would leave it dangling.
std::vector<Picture> toolPictures() {
  std::vector<Picture> out;
  for (int i = 1; i <= 12; ++i) {
    out.push_back({numbered("tool_", i, ".png"), 110, 110, plated(kCareIcons[i - 1], pal::cream),
                   "icon centred on its 150 x 150 slot, smaller than it"});
  }
  for (int i = 1; i <= 4; ++i) {
    out.push_back({numbered("doctorePanalTool_", i, ".png"), 110, 110,
                   plated(kDoctorIcons[i - 1], pal::cream), "icon centred on its slot"});
    out.push_back({numbered("Status_Bar_doctor_", i, ".png"), 60, 60,
                   plated(kDoctorIcons[i - 1], pal::white), "strip icon"});
  }
  // Care icons fill 1 to 12 and foods 13 to 18. Skipping 11 leaves a gap in the file names and
  // does not shift the later numbers.
  for (int i = 1; i <= 18; ++i) {
    if (i == 11) continue;  // the nail paint shows no strip
    Icon ic = i <= 12 ? kCareIcons[i - 1] : kFoodIcons[i - 13];
    out.push_back(
        {numbered("progressBar_tool_", i, ".png"), 60, 60, plated(ic, pal::white), "strip icon"});
  }
  // The shop has its own order: shop_tool_3 is the nail cutter, while tool_3 is the toothbrush.
  // The loop below reads exactly twelve entries, so the list and its bound must change together.
  const std::vector<std::vector<std::pair<Icon, Rgba>>> shop = {
      {{Icon::ToothBrush, pal::blue}},
      {{Icon::HairDryer, pal::pink}},
      {{Icon::NailCutter, pal::red}},
      {{Icon::NailPaint, pal::red}, {Icon::NailPaint, pal::blue}},
      {{Icon::Carrot, pal::red}, {Icon::Milk, pal::red}},
      {{Icon::Thermometer, pal::red}},
      {{Icon::XRayLens, pal::red}},
      {{Icon::Cap, pal::blue}},
      {{Icon::Ribbon, pal::pink}},
      {{Icon::Goggles, pal::orange}},
      {{Icon::Shoes, pal::red}},
      {{Icon::Dress, pal::purple}},
  };
  for (int i = 1; i <= 12; ++i) {
    out.push_back({numbered("shop_tool_", i, ".png"), 144, 108, shopCard(shop[i - 1]),
                   "price badge at (72, 2) and tick at (72, 54): 144 wide, 108 tall; fits the "
                   "170 x 140 grid pitch"});
  }
  // Held tools. Offsets from the finger are the care screen's; see each reason.
  auto vacuum = [](bool on) {
    // The switched-on picture is the same machine plus the arcs under the nozzle, so nothing else
    // moves in the swap.
    return [on](Canvas& c) {
      c.roundRect(6, 20, 84, 60, 20);
      c.fill(pal::red, 4);
      c.circle(26, 84, 12);
      c.fill(pal::grey, 4);
      c.circle(70, 84, 12);
      c.fill(pal::grey, 4);
      c.curve({{84, 40}, {130, 40}, {150, 80}});
      c.stroke(pal::outline, 16);
      c.curve({{84, 40}, {130, 40}, {150, 80}});
      c.stroke(pal::grey, 9);
      c.polygon({{136, 86}, {176, 86}, {170, 104}, {140, 104}});
      c.fill(pal::silver, 4);
      c.shine(30, 32, 16, 6);
      if (on) {
        for (int i = 0; i < 3; ++i) {
          cairo_new_path(c.cr());
          cairo_arc(c.cr(), 156, 104, 8 + 6 * i, 0.1 * M_PI, 0.9 * M_PI);
          c.stroke(pal::sky.darker(0.2), 3);
        }
      }
    };
  };
  // A plain C string, so a note that joins it to other text has to start from a std::string.
  const char* pair = "a swap pair: one canvas size so the box does not jump";
  out.push_back({"vacuum_1.png", 200, 120, vacuum(false),
                 std::string("nozzle near finger + (154, -35); ") + pair});
  out.push_back({"vacuum_2.png", 200, 120, vacuum(true), pair});
  out.push_back({"Shower_use.png", 160, 160,
                 [](Canvas& c) {
                   c.curve({{30, 140}, {40, 90}, {80, 60}});
                   c.stroke(pal::outline, 22);
                   c.curve({{30, 140}, {40, 90}, {80, 60}});
                   c.stroke(pal::silver, 14);
                   c.ellipse(100, 46, 46, 30, 30);
                   c.fill(pal::silver, 4);
                   c.ellipse(104, 52, 34, 18, 30);
                   c.fill(pal::grey);
                   // The holes step by (7, 4), a slope of about 30 degrees, so the row follows the
                   // tilt of the shower head.
                   for (int i = 0; i < 5; ++i) {
                     c.circle(88 + 7 * i, 46 + 4 * i, 2.5);
                     c.fill(pal::sky);
                   }
                 },
                 "tap target of the rinse pick"});
  // iconStretched draws the icon in a square on the 60 side and widens it by 260 / 60; the half
  // turn is what brings the brush's head to the left.
  out.push_back({"Teeth_Brush.png", 260, 60, iconStretched(Icon::ToothBrush, pal::blue, 180),
                 "head at the left, near finger + (-230, -33)"});
  out.push_back({"Shampoo_Bottle.png", 110, 170, iconStretched(Icon::Shampoo), ""});
  out.push_back({"Drop.png", 30, 40, iconStretched(Icon::Drop, pal::pink), ""});
  out.push_back({"Sponge.png", 140, 100, iconStretched(Icon::Sponge),
                 "its own box is the hit area for the 20 sponge bubbles"});
  out.push_back({"Towel.png", 180, 140, iconStretched(Icon::Towel), ""});
  out.push_back({"Hair_Dryer.png", 160, 100, iconStretched(Icon::HairDryer),
                 "same canvas as the blow frames"});
  // Four waves at y 20, 40, 60 and 80, swinging 6 either way. One phase step of 1.6 moves them 1.6
  // * 14, about 22 units, a quarter of their 88 unit wavelength, so alternating the two frames
  // looks like moving air. Adding i keeps the rows out of step.
  auto blow = [](int phase) {
    return [phase](Canvas& c) {
      for (int i = 0; i < 4; ++i) {
        std::vector<Pt> wave;
        for (double x = 10; x < c.width() - 10; x += 10) {
          wave.push_back({x, 20 + i * 20 + 6 * std::sin(x / 14 + phase * 1.6 + i)});
        }
        c.curve(wave);
        c.stroke(pal::sky.withAlpha(0.85), 5);
      }
    };
  };
  out.push_back({"Hair_Dryer_Blow_1.png", 160, 100, blow(0),
                 "blow frames decide the dryer blow's box; same canvas as the dryer"});
  out.push_back({"Hair_Dryer_Blow_2.png", 160, 100, blow(1), "same canvas as the dryer"});
  out.push_back({"comb.png", 160, 70, iconStretched(Icon::Comb), ""});
  // State 1 is open, 2 pressed, and 3 is the open cutter again with a star at the blade.
  auto cutter = [](int state) {
    return [state](Canvas& c) {
      c.save();
      // Only the lever's middle point depends on this: x 8 when open and 14 when pressed, closer
      // to the body. Its two ends stay put.
      double open = state == 2 ? 0 : 1;
      c.polygon({{32, 10}, {48, 10}, {56, 236}, {24, 236}});
      c.fill(pal::silver, 4);
      c.curve({{30, 236}, {14 - 6 * open, 120}, {32, 40}});
      c.stroke(pal::outline, 14);
      c.curve({{30, 236}, {14 - 6 * open, 120}, {32, 40}});
      c.stroke(pal::red, 8);
      c.roundRect(24, 4, 32, 16, 5);
      c.fill(pal::grey, 4);
      c.restore();
      if (state == 3) {
        c.star(40, 14, 4, 16, 4);
        c.fill(pal::white, 2, pal::yellow);
      }
    };
  };
  out.push_back({"Nail_Cutter1.png", 80, 250, cutter(1),
                 "blade at the top, near finger + (0, 117); one canvas with frame 2 and shine"});
  out.push_back({"Nail_Cutter2.png", 80, 250, cutter(2), "same canvas as Nail_Cutter1"});
  out.push_back({"Nail_Cutter_Shine.png", 80, 250, cutter(3), "same canvas as Nail_Cutter1"});
  auto plucker = [](bool closed) {
    return [closed](Canvas& c) {
      // Moves only the tips. Closed, the arms meet at y 90; open, one tip ends at y 80 and the
      // other starts at y 100. The grip end is common to both frames, so the tool pivots there.
      double gap = closed ? 0 : 10;
      c.polygon({{200, 50}, {206, 62}, {30, 90 - gap}, {26, 84 - gap}});
      c.fill(pal::silver, 3);
      c.polygon({{200, 50}, {206, 62}, {32, 96 + gap}, {28, 90 + gap}});
      c.fill(pal::silver, 3);
      c.roundRect(186, 44, 28, 24, 6);
      c.fill(pal::teal, 3);
    };
  };
  out.push_back({"Plucker_1.png", 220, 120, plucker(false),
                 "tip at the left (finger + (-150, -45)); same canvas as Plucker_2"});
  out.push_back({"Plucker_2.png", 220, 120, plucker(true), "same canvas as Plucker_1"});
  // The casts are required: brace initialisation does not allow a double constant to narrow to an
  // int.
  out.push_back({"Stethoscope.png", static_cast<int>(kStethoscopeWidth),
                 static_cast<int>(kStethoscopeHeight), stethoscope,
                 "held at (0.2, 0.2): the chest piece 280 left of and 134 above the finger, "
                 "where the contact box is; the right part is left empty"});
  for (int i = 1; i <= 4; ++i) {
    out.push_back({numbered("waw", i, ".png"), 200, 100, ecg(i), "ECG frames share one canvas"});
  }
  for (int i = 1; i <= 7; ++i) {
    out.push_back({numbered("Thermometer", i, ".png"), 220, 40, thermometer(i),
                   "anchor (1, 0.5): the tip 193 to the left of the finger; frames share a "
                   "canvas"});
  }
  out.push_back({"injection_indication.png", 40, 40,
                 [](Canvas& c) {
                   c.circle(20, 20, 16);
                   c.fill(pal::red.withAlpha(0.3), 4, pal::red);
                   c.circle(20, 20, 5);
                   c.fill(pal::red);
                 },
                 "needle tip and pulsing target"});
  out.push_back({"InjectionTouch.png", 100, 50,
                 [](Canvas& c) {
                   c.roundRect(4, 4, 92, 42, 18);
                   c.fill(pal::white.withAlpha(0.35), 3, pal::white.withAlpha(0.8));
                   drawIcon(c, Icon::ArrowUp, 50, 25, 34, pal::white);
                 },
                 "push area (scale (1, 2) = 100 x 100): the finger starts inside and rises 38"});
  // The number in the file name is the part number passed to syringePart.
  out.push_back({"injection1.png", 70, 220, syringePart(1), "syringe parts share one canvas"});
  out.push_back({"injection2.png", 70, 220, syringePart(2), "syringe parts share one canvas"});
  out.push_back({"injection3.png", 70, 220, syringePart(3),
                 "needle tip 44 above the anchor (0.5, 0.8) at height 220"});
  out.push_back({"Black_part.png", 220, 220,
                 [](Canvas& c) {
                   // Radius 104 ends beneath the ring of X-Ray.png, whose 18 wide stroke at radius
                   // 102 reaches inwards to 93. With the ring on top no gap shows between the two;
                   // keep that overlap if either radius changes.
                   c.circle(110, 110, 104);
                   c.fill(rgb(10, 16, 30));
                 },
                 "lens hole: opaque disc; same canvas as the ring"});
  out.push_back({"X-Ray.png", 220, 220,
                 [](Canvas& c) {
                   c.circle(110, 110, 102);
                   c.stroke(pal::outline, 18);
                   c.circle(110, 110, 102);
                   c.stroke(pal::teal, 11);
                   c.shine(60, 50, 14, 6);
                 },
                 "ring round the lens hole, same canvas"});
  out.push_back({"Skeleton_1.png", 420, 600, skeleton(true),
                 "covers the head and torso; the break on the left arm"});
  out.push_back({"Skeleton_2.png", 420, 600, skeleton(false), "healed, same canvas"});
  out.push_back({"brokenPart.png", 60, 60,
                 [](Canvas& c) {
                   c.glow(30, 30, 30, pal::red.withAlpha(0.6));
                   drawIcon(c, Icon::Bone, 30, 30, 50, pal::white, -30);
                   c.polygon({{26, 22}, {34, 28}, {26, 34}, {34, 40}});
                   c.stroke(pal::red, 3);
                 },
                 "stain marker and x-ray bone: the probe box must meet it (>= 60 x 60)"});
  out.push_back({"Headphone.png", 300, 200,
                 [](Canvas& c) { drawIcon(c, Icon::Headphones, 150, 110, 260); },
                 "over the head at (372, 742)"});
  const Rgba tones[3] = {pal::purple, pal::blue, pal::pink};
  for (int i = 1; i <= 3; ++i) {
    out.push_back({numbered("Headphone_tone", i, ".png"), 40, 50,
                   iconStretched(Icon::Note, tones[i - 1]), ""});
  }
  out.push_back({"Hand_Indication.png", 90, 110, iconStretched(Icon::Hand), ""});
  out.push_back({"Tray.png", 200, 140,
                 [](Canvas& c) {
                   c.ellipse(100, 80, 94, 50);
                   c.fill(pal::silver, 4);
                   // Set 6 higher than the outer ellipse, so the rim is 8 deep at the back and 20
                   // at the front and the tray looks seen from above.
                   c.ellipse(100, 74, 76, 36);
                   c.fill(pal::silver.darker(0.08), 3, pal::grey);
                 },
                 ">= 200 wide keeps the drop finger inside the window"});
  out.push_back({"tray_dumy.png", 10, 10, invisible(), "invisible drop point"});
  // One drawer serves the three thorns and the one on the tray, so they look the same. It measures
  // from the canvas, with the point at the top.
  auto thorn = [](Canvas& c) {
    double w = c.width(), h = c.height();
    c.polygon({{w / 2 - 5, h - 3}, {w / 2 + 5, h - 3}, {w / 2 + 1, 3}, {w / 2 - 1, 3}});
    c.fill(pal::darkGreen, 2);
  };
  for (int i = 1; i <= 3; ++i) out.push_back({numbered("Thron_", i, ".png"), 20, 40, thorn, ""});
  out.push_back({"Thron_tray.png", 20, 40, thorn, ""});
  // Stains and bubbles on the monkey.
  out.push_back({"Mud_1.png", 50, 40,
                 [](Canvas& c) {
                   c.blob({{6, 20}, {14, 6}, {28, 8}, {44, 6}, {46, 24}, {34, 34}, {16, 34}});
                   c.fill(rgb(110, 76, 40), 2, rgb(80, 54, 28));
                   c.circle(18, 18, 3);
                   c.fill(rgb(140, 100, 60));
                 },
                 "hit by its centre point"});
  // Only odd numbers are written, eight pictures from Dust_1 to Dust_15, with k going from 0 to 1
  // in steps of 1/7.
  for (int f = 1; f <= 15; f += 2) {
    double k = (f - 1) / 14.0;  // dissolving as the frames go on
    out.push_back({numbered("Dust_", f, ".png"), 80, 80,
                   [k](Canvas& c) {
                     // Opacity falls from 1 to 0.15 and the scale from 1 to 0.6.
                     double a = 1 - 0.85 * k, s = 1 - 0.4 * k;
                     for (int i = 0; i < 6; ++i) {
                       double ang = i * M_PI / 3 + k;
                       // The (1 + k) pushes the puffs outwards while s shrinks them: their
                       // distance grows from 16 to 19.2 as their radius falls from 14 to 8.4. The
                       // cloud thins out yet stays within about 31 of the centre, clear of the 80
                       // canvas's edge.
                       c.circle(40 + 16 * s * std::cos(ang) * (1 + k),
                                40 + 14 * s * std::sin(ang) * (1 + k), 14 * s);
                       c.fill(rgb(176, 160, 130, a));
                     }
                     c.circle(40, 40, 16 * s);
                     c.fill(rgb(160, 140, 110, a));
                   },
                   "compact cloud at the centre (hit test is 100 x 100 round the centre); the "
                   "dissolve frames share the canvas"});
  }
  out.push_back({"Hair.png", 60, 60,
                 [](Canvas& c) {
                   for (int i = -2; i <= 2; ++i) {
                     // The strands are 4 apart at the root and 14 at the tip, fanning from x 22 to
                     // 38 out to x 2 to 58. Writing 30.0 keeps the sums double; an int expression
                     // in i would be a narrowing error inside the braces.
                     c.curve({{30.0 + 4 * i, 56}, {30.0 + 8 * i, 30}, {30.0 + 14 * i, 6}});
                     c.stroke(pal::furDark.darker(0.2), 5);
                   }
                 },
                 ""});
  auto lather = [](int v) {
    return [v](Canvas& c) {
      for (int i = 0; i < 9; ++i) {
        // The remainders scatter the bubbles without a random source, so each run gives the same
        // picture. Centres stay within x 20 to 99 and y 20 to 59, and v shifts the pattern: the
        // first bubble is at (33, 27) for v 1 and (46, 34) for v 2.
        double x = 20 + (i * 37 + v * 13) % 80, y = 20 + (i * 23 + v * 7) % 40;
        c.circle(x, y, 14 + (i % 3) * 4);
        c.fill(pal::white.withAlpha(0.92), 2, pal::sky.withAlpha(0.7));
      }
    };
  };
  out.push_back({"liquid_1.png", 120, 80, lather(1), ""});
  out.push_back({"liquid_2.png", 120, 80, lather(2), ""});
  out.push_back({"Sponge_Bubble.png", 50, 50, icon(Icon::Bubble),
                 "box-tested against the sponge and the rinse dummy"});
  out.push_back({"Water_Drop.png", 30, 40, iconStretched(Icon::Drop, pal::water),
                 "box-tested against the towel dummy"});
  out.push_back({"teeth_Bubble.png", 40, 40, icon(Icon::Bubble), "box-tested against the brush"});
  // Hit sprites: invisible, their size is their only property.
  out.push_back({"dumy_1.png", 60, 60, invisible(),
                 "reach of vacuum, shampoo, plucker, the mouth target and the thermometer tip"});
  out.push_back({"dumy_2.png", 60, 60, invisible(),
                 "reach of the showers, brush, comb and cutter; >= 50 wide so the brush, 230 "
                 "left of the finger, reaches teeth bubble 7 with the finger inside the window"});
  out.push_back({"dumy_3.png", 120, 120, invisible(),
                 "towel, chest target, stethoscope head, lens probe; also the tap area of the "
                 "home signposts at (550, 468) and (625, 340), which must not overlap there"});
  return out;
}

}  // namespace assetgen
