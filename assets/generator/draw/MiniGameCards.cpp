// The mini-game list's six cards: a coloured frame around a small scene of each game, drawn
// with the pack's palette and outline so they match the games' own sprites.
#include "MiniGameCards.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "Icons.h"
#include "MonkeyHead.h"

namespace assetgen {
namespace {

// The scene area inside the card's frame.
constexpr double kInX = 22, kInY = 22, kInW = 216, kInH = 196, kInR = 30;

// The gradient runs only from kInY to kInY + kInH (22 to 218), the height left visible by the clip
// in cardFrame, so a scene shows both end colours in full.
void sceneBackground(Canvas& c, const Rgba& top, const Rgba& bottom) {
  c.roundRect(0, 0, c.width(), c.height(), 0);
  c.fillVertical(top, bottom, kInY, kInY + kInH);
}

// Short strokes trailing a moving thing.
void speedLines(Canvas& c, const std::vector<std::pair<Pt, Pt>>& lines, double width = 4,
                const Rgba& colour = pal::white.withAlpha(0.85)) {
  for (const auto& [a, b] : lines) {
    c.curve({a, b});
    c.stroke(colour, width);
  }
}

// (x, y) is the top left corner of a plank 20 high whose upper 8 are green. Grain marks begin 18
// in, repeat every 24 and stop 8 before the right end: at x 146 and width 110 they fall at 164,
// 188, 212 and 236.
void ledge(Canvas& c, double x, double y, double w) {
  c.roundRect(x, y, w, 20, 9);
  c.fill(pal::wood, 3);
  c.roundRect(x, y, w, 8, 5);
  c.fill(pal::green, 3);
  for (double lx = x + 18; lx < x + w - 8; lx += 24) {
    c.curve({{lx, y + 11}, {lx, y + 18}});
    c.stroke(pal::woodDark, 2);
  }
}

// The wrapper ends go down first, because their tips reach in to 0.8 r from the centre and the
// disc of radius r then covers them. The whole sweet is 4 r wide, so r = 11 takes 44 units.
void candy(Canvas& c, double cx, double cy, double r, const Rgba& col) {
  c.polygon({{cx - r * 2, cy - r * 0.9}, {cx - r * 0.8, cy}, {cx - r * 2, cy + r * 0.9}});
  c.fill(col, 2.5);
  c.polygon({{cx + r * 2, cy - r * 0.9}, {cx + r * 0.8, cy}, {cx + r * 2, cy + r * 0.9}});
  c.fill(col, 2.5);
  c.circle(cx, cy, r);
  c.fill(col, 3);
  c.curve({{cx - r * 0.55, cy - r * 0.4}, {cx + r * 0.55, cy + r * 0.4}});
  c.stroke(pal::white, r * 0.28);
}

// Both ledges run past the visible window of x 22 to 238 (one ends at 256, the other starts at 4),
// so the clip makes them grow out of the card's sides.
void fallDown(Canvas& c) {
  sceneBackground(c, rgb(140, 210, 255), rgb(205, 238, 255));
  drawIcon(c, Icon::Cloud, 62, 52, 70);
  drawIcon(c, Icon::Cloud, 205, 200, 60);
  ledge(c, 146, 84, 110);
  ledge(c, 4, 176, 118);
  drawIcon(c, Icon::Star, 200, 62, 38);
  drawIcon(c, Icon::Star, 196, 140, 34);
  candy(c, 62, 158, 11, pal::pink);
  speedLines(c, {{{84, 38}, {84, 62}}, {{104, 28}, {104, 58}}, {{124, 38}, {124, 62}}}, 4,
             pal::sky.darker(0.25));
  monkeyHead(c, 104, 108, 32, true);
}

// The ripple is drawn before the stone and lies 3 lower, so it shows 9 units below the stone but
// only 3 above it, which sets the stone in the water.
void stoneTop(Canvas& c, double cx, double cy, double rx, double ry) {
  c.ellipse(cx, cy + 3, rx + 10, ry + 6);
  c.stroke(pal::white.withAlpha(0.55), 3);
  c.ellipse(cx, cy, rx, ry);
  c.fill(rgb(160, 162, 172), 3);
  c.ellipse(cx - rx * 0.2, cy - ry * 0.3, rx * 0.55, ry * 0.4);
  c.fill(rgb(196, 198, 206));
}

// The pig faces right and (cx, cy) is the middle of its body. Legs and tail come before the body
// so that it hides where they join, and the far ear comes before the head while the near ear comes
// after it.
void sidePig(Canvas& c, double cx, double cy) {
  const Rgba leg = pal::pink.darker(0.12);
  // Legs stretched out mid-hop: back pair behind, front pair reaching forward.
  for (auto [x0, y0, x1, y1] : {std::array<double, 4>{cx - 24, cy + 18, cx - 38, cy + 36},
                                {cx - 12, cy + 22, cx - 20, cy + 40},
                                {cx + 16, cy + 20, cx + 30, cy + 38},
                                {cx + 26, cy + 16, cx + 42, cy + 30}}) {
    c.curve({{x0, y0}, {x1, y1}});
    c.stroke(pal::outline, 14);
    c.curve({{x0, y0}, {x1, y1}});
    c.stroke(leg, 8);
  }
  c.curve({{cx - 40, cy - 4},
           {cx - 52, cy - 12},
           {cx - 50, cy - 24},
           {cx - 42, cy - 20},
           {cx - 46, cy - 12}});
  c.stroke(pal::outline, 3.5);
  c.ellipse(cx, cy, 44, 30);
  c.fill(pal::pink, 4);
  c.shine(cx - 14, cy - 14, 12, 6, 0.45);
  double hx = cx + 40, hy = cy - 12;
  c.polygon({{hx - 14, hy - 16}, {hx - 10, hy - 36}, {hx + 4, hy - 20}});
  c.fill(leg, 3);
  c.circle(hx, hy, 24);
  c.fill(pal::pink, 4);
  c.polygon({{hx + 2, hy - 18}, {hx + 14, hy - 34}, {hx + 16, hy - 14}});
  c.fill(leg, 3);
  c.ellipse(hx + 23, hy + 4, 9, 12);
  c.fill(pal::pink.darker(0.06), 3);
  c.circle(hx + 21, hy + 0, 2.2);
  c.fill(pal::outline);
  c.circle(hx + 21, hy + 8, 2.2);
  c.fill(pal::outline);
  c.circle(hx + 6, hy - 6, 3.8);
  c.fill(pal::outline);
  c.circle(hx + 7, hy - 7.5, 1.2);
  c.fill(pal::white);
  c.circle(hx + 2, hy + 10, 5);
  c.fill(pal::blush.withAlpha(0.7));
  c.curve({{hx + 6, hy + 14}, {hx + 11, hy + 17}, {hx + 15, hy + 14}});
  c.stroke(pal::outline, 2.5);
}

void jumpingPig(Canvas& c) {
  sceneBackground(c, pal::water.lighter(0.3), pal::water.darker(0.1));
  for (auto [x, y] : {std::pair{40.0, 60.0}, {170.0, 40.0}, {120.0, 150.0}, {210.0, 205.0}}) {
    c.curve({{x, y}, {x + 16, y - 5}, {x + 32, y}});
    c.stroke(pal::white.withAlpha(0.5), 3);
  }
  stoneTop(c, 62, 192, 40, 15);
  stoneTop(c, 202, 176, 36, 14);
  stoneTop(c, 196, 52, 24, 9);
  // The hop's path, dotted from the first stone to the next.
  cairo_t* cr = c.cr();
  // A dash of 2 and a gap of 9 repeat every 11 units along the arc, whose two ends lie on the tops
  // of the larger stones.
  double dash[2] = {2, 9};
  cairo_set_dash(cr, dash, 2, 0);
  c.curve({{62, 180}, {128, 118}, {200, 164}});
  c.stroke(pal::white, 5);
  // The dash pattern belongs to the cairo context and outlives the stroke, so without this reset
  // the pig's outlines would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  sidePig(c, 112, 102);
}

// The six spokes stand 60 degrees apart and are turned by 0.3 radians, about 17 degrees, so none
// lies level. They end on the rim at 0.66 r, and the hub goes on last to cover the point where
// they meet.
void wheel(Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy, r);
  c.fill(pal::black, 3);
  c.circle(cx, cy, r * 0.66);
  c.fill(pal::silver, 2.5);
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3 + 0.3;
    c.curve({{cx, cy}, {cx + r * 0.66 * std::cos(a), cy + r * 0.66 * std::sin(a)}});
    c.stroke(pal::grey, 2);
  }
  c.circle(cx, cy, 4);
  c.fill(pal::grey, 2);
}

void bicycle(Canvas& c) {
  sceneBackground(c, rgb(140, 210, 255), rgb(200, 236, 255));
  drawIcon(c, Icon::Cloud, 60, 44, 54);
  c.roundRect(0, 82, 260, 30, 0);
  c.fill(pal::green);
  c.blob({{20, 90}, {50, 70}, {80, 88}, {60, 96}});
  c.fill(pal::darkGreen);
  c.roundRect(-10, 106, 280, 130, 0);
  c.fill(rgb(112, 112, 124), 3);
  // Two dashed lines split the road into its three lanes.
  for (double y : {144.0, 182.0}) {
    // Each dash is 26 long and starts 44 after the last. With the road's top at 106 and the
    // window's end at 218, the lines at 144 and 182 leave lanes of 38, 38 and 36.
    for (double x = 14; x < 260; x += 44) {
      c.roundRect(x, y - 3, 26, 6, 3);
      c.fill(pal::white.withAlpha(0.9));
    }
  }
  drawIcon(c, Icon::Clock, 214, 128, 40);
  speedLines(c, {{{30, 150}, {50, 150}}, {{22, 166}, {46, 166}}, {{30, 182}, {50, 182}}});
  const double rx = 82, fx = 164, wy = 176, wr = 25;
  wheel(c, rx, wy, wr);
  wheel(c, fx, wy, wr);
  // These three joints and the two wheel centres fix the whole frame. The rider's foot and hand
  // are placed from pedal and bar too, so moving a joint carries the limb that touches it.
  const Pt pedal{120, 178}, seat{108, 134}, bar{154, 130};
  // Every tube gets its outline in the first pass and its red in the second. Done tube by tube,
  // the dark edge of a later one would cut across the red of an earlier one at the joints.
  for (int pass = 0; pass < 2; ++pass) {
    const Rgba& col = pass ? pal::red : pal::outline;
    double w = pass ? 5 : 10;
    c.curve({{rx, wy}, pedal});
    c.stroke(col, w);
    c.curve({{rx, wy}, seat});
    c.stroke(col, w);
    c.curve({seat, pedal});
    c.stroke(col, w);
    c.curve({pedal, {bar.x - 4, bar.y + 8}});
    c.stroke(col, w);
    c.curve({{seat.x + 4, seat.y + 4}, {bar.x - 2, bar.y + 6}});
    c.stroke(col, w);
    c.curve({bar, {fx, wy}});
    c.stroke(col, w);
  }
  c.curve({bar, {bar.x + 4, bar.y - 12}, {bar.x + 16, bar.y - 14}});
  c.stroke(pal::grey.darker(0.3), 5);
  // The monkey rider: tail, body on the seat, leg on the pedal, arm on the handlebar.
  c.curve({{96, 122}, {80, 116}, {76, 100}, {86, 94}});
  c.stroke(pal::outline, 8);
  c.curve({{96, 122}, {80, 116}, {76, 100}, {86, 94}});
  c.stroke(pal::fur, 4);
  c.ellipse(114, 108, 19, 25, 20);
  c.fill(pal::fur, 4);
  c.ellipse(119, 110, 10, 15, 20);
  c.fill(pal::skin);
  for (int pass = 0; pass < 2; ++pass) {
    c.curve({{112, 126}, {130, 148}, {pedal.x + 2, pedal.y - 2}});
    c.stroke(pass ? pal::fur : pal::outline, pass ? 8 : 13);
    c.curve({{122, 96}, {146, 110}, {bar.x + 12, bar.y - 13}});
    c.stroke(pass ? pal::fur : pal::outline, pass ? 7 : 12);
  }
  c.circle(bar.x + 13, bar.y - 13, 6);
  c.fill(pal::skin, 3);
  c.ellipse(pedal.x + 6, pedal.y + 1, 9, 5);
  c.fill(pal::skin, 3);
  c.ellipse(seat.x - 2, seat.y - 2, 13, 5);
  c.fill(pal::outline);
  monkeyHead(c, 130, 68, 23, false);
}

void balloon(Canvas& c, double cx, double cy, double r, const Rgba& col) {
  c.curve({{cx, cy + r * 1.15}, {cx + 6, cy + r * 1.6}, {cx - 3, cy + r * 2.1}});
  c.stroke(pal::outline, 2);
  c.ellipse(cx, cy, r, r * 1.18);
  c.fill(col, 3.5);
  c.polygon({{cx - 5, cy + r * 1.28}, {cx + 5, cy + r * 1.28}, {cx, cy + r * 1.12}});
  c.fill(col, 2.5);
  c.shine(cx - r * 0.38, cy - r * 0.42, r * 0.2, r * 0.34);
}

void balloonShooter(Canvas& c) {
  sceneBackground(c, rgb(130, 205, 255), rgb(220, 245, 255));
  drawIcon(c, Icon::Cloud, 70, 60, 64);
  c.blob({{-20, 206}, {60, 190}, {140, 200}, {220, 188}, {280, 204}, {280, 240}, {-20, 240}});
  c.fill(pal::green, 3);
  balloon(c, 206, 52, 20, pal::yellow);
  balloon(c, 212, 126, 19, pal::blue);
  balloon(c, 160, 70, 22, pal::red);
  cairo_t* cr = c.cr();
  c.save();
  // From here the bow and arrow are drawn lying level, with +x as the direction of the shot. The
  // turn of -45 degrees aims them up and right: the arrow's tip at (132, 0) lands near (155, 71),
  // on the red balloon centred at (160, 70).
  cairo_translate(cr, 62, 164);
  cairo_rotate(cr, -M_PI / 4);
  const double bx = -16, br = 38, span = 1.15;
  // The string's ends are worked out from the arc, so it stays tied to the bow when the radius or
  // span changes.
  double ex = bx + br * std::cos(span), ey = br * std::sin(span);
  c.curve({{ex, -ey}, {ex, ey}});
  c.stroke(pal::outline, 2.5);
  for (int pass = 0; pass < 2; ++pass) {
    // cairo_arc joins itself to a current point with a straight line, so the path has to be empty
    // first.
    cairo_new_path(cr);
    cairo_arc(cr, bx, 0, br, -span, span);
    c.stroke(pass ? pal::wood : pal::outline, pass ? 7 : 13);
  }
  c.roundRect(bx + br - 6, -9, 12, 18, 4);
  c.fill(pal::red, 2.5);
  // The arrow in flight towards the red balloon, with its trail.
  speedLines(c, {{{38, -10}, {56, -10}}, {{34, 10}, {52, 10}}}, 3, pal::sky.darker(0.2));
  c.curve({{56, 0}, {118, 0}});
  c.stroke(pal::outline, 7);
  c.curve({{56, 0}, {118, 0}});
  c.stroke(pal::wood, 3.5);
  c.polygon({{114, -9}, {132, 0}, {114, 9}});
  c.fill(pal::silver, 2.5);
  c.polygon({{52, -10}, {66, 0}, {52, 10}, {60, 0}});
  c.fill(pal::red, 2);
  c.restore();
}

void numberBox(Canvas& c, double cx, double cy, double s, const Rgba& col, const char* digit,
               bool picked) {
  if (picked) {
    c.roundRect(cx - s / 2 - 5, cy - s / 2 - 5, s + 10, s + 10, 16);
    c.fill(pal::yellow.withAlpha(0.9));
  }
  c.roundRect(cx - s / 2, cy - s / 2, s, s, 12);
  c.fill(col, 3.5);
  c.roundRect(cx - s / 2 + 6, cy - s / 2 + 5, s - 12, s * 0.25, 7);
  c.fill(pal::white.withAlpha(0.3));
  c.text(digit, Face::Round, s * 0.62, cx, cy + 1, pal::white, 3.5);
}

// The picture is a solved sum: the two picked boxes, 2 and 3, add up to the 5 in the target. The
// digits are plain text, so changing one means changing the others by hand.
void numberSum(Canvas& c) {
  sceneBackground(c, rgb(160, 120, 225), rgb(96, 64, 176));
  for (int i = 0; i < 14; ++i) {
    // Multiplying by a step and taking the remainder scatters the stars the same way on every run.
    // They stay within x 30 to 229 and y 30 to 215, inside the window; i = 3 gives (43, 189).
    c.star(30 + (i * 71) % 200, 30 + (i * 53) % 186, 5, 4, 1.8);
    c.fill(pal::white.withAlpha(0.55));
  }
  // The target: the sum to make.
  c.roundRect(72, 28, 116, 54, 24);
  c.fill(pal::white, 4, pal::purple.darker(0.35));
  drawIcon(c, Icon::Star, 100, 55, 40);
  c.text("5", Face::Round, 40, 148, 55, pal::purple.darker(0.2), 0);
  numberBox(c, 70, 126, 50, pal::orange, "2", true);
  numberBox(c, 130, 126, 50, pal::green, "3", true);
  numberBox(c, 190, 126, 50, pal::blue, "1", false);
  numberBox(c, 70, 186, 50, pal::pink, "4", false);
  numberBox(c, 130, 186, 50, pal::teal, "1", false);
  numberBox(c, 190, 186, 50, pal::red, "2", false);
  drawIcon(c, Icon::Hand, 150, 176, 62, pal::red, -20);
}

void jellyShape(Canvas& c, double cx, double cy, double s, const Rgba& col, bool hit) {
  c.save();
  cairo_translate(c.cr(), cx, cy);
  cairo_scale(c.cr(), s, s);
  c.blob({{-38, 38},
          {-40, 0},
          {-20, -34},
          {20, -34},
          {40, 0},
          {38, 38},
          {20, 30},
          {0, 40},
          {-20, 30}});
  c.fill(col.withAlpha(0.95), 5);
  c.shine(-16, -16, 10, 6, 0.6);
  for (double sd = -1; sd <= 1; sd += 2) {
    if (hit) {
      c.curve({{sd * 14 - 7, -6}, {sd * 14 + 7, 2}});
      c.stroke(pal::outline, 4);
      c.curve({{sd * 14 - 7, 2}, {sd * 14 + 7, -6}});
      c.stroke(pal::outline, 4);
    } else {
      c.circle(sd * 14, -4, 8);
      c.fill(pal::white, 2.5);
      c.circle(sd * 14, -2, 4);
      c.fill(pal::outline);
    }
  }
  if (hit) {
    c.ellipse(0, 16, 8, 6);
    c.fill(rgb(170, 40, 50), 2.5);
  } else {
    c.curve({{-10, 14}, {0, 20}, {10, 14}});
    c.stroke(pal::outline, 4);
  }
  c.restore();
}

void jellyShooter(Canvas& c) {
  sceneBackground(c, rgb(50, 36, 110), rgb(130, 70, 170));
  for (int i = 0; i < 18; ++i) {
    c.circle(28 + (i * 67) % 206, 28 + (i * 41) % 180, 1.5 + i % 3);
    c.fill(pal::white.withAlpha(0.6));
  }
  speedLines(
      c,
      {{{52, 54}, {52, 70}}, {{70, 50}, {70, 66}}, {{196, 78}, {196, 94}}, {{214, 74}, {214, 90}}},
      3);
  jellyShape(c, 62, 100, 0.5, pal::green, false);
  jellyShape(c, 206, 122, 0.48, pal::orange, false);
  // The hit jelly with a burst behind it.
  c.star(132, 62, 8, 40, 22);
  c.fill(pal::yellow.withAlpha(0.9), 3, pal::orange);
  jellyShape(c, 132, 62, 0.55, pal::red, true);
  for (double y : {112.0, 140.0}) {
    c.circle(132, y, 7);
    c.fill(pal::yellow, 2.5, pal::orange);
  }
  // The blaster held up by the monkey, seen from behind.
  c.roundRect(122, 150, 20, 46, 6);
  c.fill(pal::lime, 3.5);
  c.roundRect(118, 146, 28, 12, 4);
  c.fill(pal::lime.darker(0.2), 3);
  c.roundRect(114, 184, 36, 28, 8);
  c.fill(pal::orange, 3.5);
  // Only the part of the head above y 218 shows, because the clip cuts off the rest. It is drawn
  // after the blaster to cover its lower end.
  c.circle(132, 240, 40);
  c.fill(pal::fur, 4);
  c.ellipse(132, 210, 18, 7);
  c.fill(pal::furDark);
  for (int s = -1; s <= 1; s += 2) {
    c.circle(132 + s * 24, 196, 10);
    c.fill(pal::skin, 3);
  }
}

// The scene is a plain function authored for a canvas of 260 x 240; the scale fits it to the real
// size and stretches it if the proportions differ. The frame itself is measured in real canvas
// units.
void cardFrame(Canvas& c, const Rgba& colour, void (*scene)(Canvas&)) {
  double w = c.width(), h = c.height();
  // The darker plate reaches down to h - 6 and the face only to h - 12, so 6 units stay visible
  // below as the card's thickness.
  c.roundRect(8, 10, w - 16, h - 16, 40);
  c.fill(colour.darker(0.3), 6);
  c.roundRect(8, 6, w - 16, h - 18, 40);
  c.fillVertical(colour.lighter(0.25), colour, 6, h - 12, 6);
  // Save and restore enclose the scene so that neither its clip nor its scale reaches the frame
  // parts drawn afterwards.
  c.save();
  cairo_scale(c.cr(), w / 260.0, h / 240.0);
  c.roundRect(kInX, kInY, kInW, kInH, kInR);
  c.clip();
  scene(c);
  c.restore();
  // The border needs the scale again but not the clip, which would cut off the outer half of its
  // width of 4.
  c.save();
  cairo_scale(c.cr(), w / 260.0, h / 240.0);
  c.roundRect(kInX, kInY, kInW, kInH, kInR);
  c.stroke(pal::outline, 4);
  c.restore();
  c.ellipse(w * 0.3, 13, w * 0.16, 3.5);
  c.fill(pal::white.withAlpha(0.45));
}

}  // namespace

// Nothing is painted until the returned function runs. It holds its own copy of card, so it may
// outlive this call. The switch has no default: a value added to the enum needs a case here, or
// nothing is drawn for it.
Drawer miniGameCard(MiniGameCard card) {
  return [card](Canvas& c) {
    switch (card) {
      case MiniGameCard::FallDown:
        cardFrame(c, pal::orange, fallDown);
        break;
      case MiniGameCard::JumpingPig:
        cardFrame(c, pal::pink, jumpingPig);
        break;
      case MiniGameCard::Bicycle:
        cardFrame(c, pal::green, bicycle);
        break;
      case MiniGameCard::Balloon:
        cardFrame(c, pal::red, balloonShooter);
        break;
      case MiniGameCard::NumberSum:
        cardFrame(c, pal::purple, numberSum);
        break;
      case MiniGameCard::JellyShooter:
        cardFrame(c, pal::teal, jellyShooter);
        break;
    }
  };
}

}  // namespace assetgen
