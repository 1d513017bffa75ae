// Panels, popups and their parts: coin board, progress strip, language popup, shop, the
// not-enough-coins popup and the activity cards.
#include <array>
#include <cmath>
#include <functional>

#include "../generator/draw/MonkeyHead.h"
#include "Helpers.h"

namespace assetgen {
namespace {

// A row of the language table: the caption in its own script and the typeface used to draw it.
struct Flag {
  const char* native;
  Face face;
};

// Splits the rectangle into equal bands, left to right when vertical and otherwise top to bottom.
// With w = 140 and three colours, each band is about 46.7 wide and they start at x, x + 46.7 and x
// + 93.3. An empty list draws nothing. The last band runs 0.5 past the rectangle, so callers clip
// first.
void stripes(Canvas& c, double x, double y, double w, double h, std::vector<Rgba> cols,
             bool vertical) {
  for (size_t i = 0; i < cols.size(); ++i) {
    // The cast must come before the division; in integers i / size would be 0 for every band and
    // they would all start at the same edge.
    double k = (double)i / cols.size();
    if (vertical) {
      // The extra 0.5 runs under the next band, which is painted over it, so no thin seam shows
      // between two antialiased edges.
      c.roundRect(x + w * k, y, w / cols.size() + 0.5, h, 0);
    } else {
      c.roundRect(x, y + h * k, w, h / cols.size() + 0.5, 0);
    }
    c.fill(cols[i]);
  }
}

// Language item i: a flag and the language's own name (0 Chinese ... 10 English).
Drawer language(int i) {
  // The row order must match both the switch cases below and the number in the Language_ file
  // names. Being static, the table outlives this call, and the returned drawer can still read it.
  static const Flag names[11] = {
      {"中文", Face::Cjk},         {"Français", Face::Sans},   {"Deutsch", Face::Sans},
      {"Español", Face::Sans},     {"Русский", Face::Sans},    {"한국어", Face::Cjk},
      {"日本語", Face::Cjk},       {"Nederlands", Face::Sans}, {"العربية", Face::Arabic},
      {"हिन्दी", Face::Devanagari}, {"English", Face::Sans}};
  return [i](Canvas& c) {
    // The coordinates are fixed for a 280 x 180 canvas: 4 + 272 + 4 across and 4 + 172 + 4 down.
    c.roundRect(4, 4, 272, 172, 26);
    c.fill(pal::cream, 4, pal::wood);
    // The flag is centred across the card: 70 + 140 + 70 = 280.
    double x = 70, y = 18, w = 140, h = 90;
    // The clip rounds the corners of whatever the switch paints. It lasts until the matching
    // restore, so the outline and caption have to come after that.
    c.save();
    c.roundRect(x, y, w, h, 10);
    c.clip();
    // Index 10 is drawn by the default branch. The caption lookup further down reads names[i]
    // unchecked, so i must stay within 0 to 10.
    switch (i) {
      case 0:
        // A list of one colour makes a single band over the whole flag, used here and in other
        // cases as a plain background.
        stripes(c, x, y, w, h, {pal::red}, true);
        c.star(x + 30, y + 30, 5, 18, 7);
        c.fill(pal::yellow);
        break;
      case 1:
        stripes(c, x, y, w, h, {pal::blue, pal::white, pal::red}, true);
        break;
      case 2:
        stripes(c, x, y, w, h, {pal::black, pal::red, pal::gold}, false);
        break;
      case 3:
        // Yellow is listed twice to make the middle band double height: four bands of 22.5 give
        // 22.5 red, 45 yellow, 22.5 red.
        stripes(c, x, y, w, h, {pal::red, pal::yellow, pal::yellow, pal::red}, false);
        break;
      case 4:
        stripes(c, x, y, w, h, {pal::white, pal::blue, pal::red}, false);
        break;
      case 5:
        stripes(c, x, y, w, h, {pal::white}, true);
        c.circle(x + w / 2, y + h / 2, 24);
        c.fill(pal::red);
        // The inner clip narrows the flag's clip to the lower half, so the second circle recolours
        // only the bottom of the red one. The inner restore drops this clip alone and leaves the
        // flag's rounded one in force.
        c.save();
        c.roundRect(x, y + h / 2, w, h / 2, 0);
        c.clip();
        c.circle(x + w / 2, y + h / 2, 24);
        c.fill(pal::blue);
        c.restore();
        break;
      case 6:
        stripes(c, x, y, w, h, {pal::white}, true);
        c.circle(x + w / 2, y + h / 2, 26);
        c.fill(pal::red);
        break;
      case 7:
        stripes(c, x, y, w, h, {pal::red, pal::white, pal::blue}, false);
        break;
      case 8:
        stripes(c, x, y, w, h, {pal::darkGreen}, true);
        c.circle(x + w / 2, y + h / 2, 24);
        c.fill(pal::white);
        // A circle in the background colour, shifted 9 right and 4 up, bites into the white disc
        // and leaves a crescent. It has to be painted after the white one.
        c.circle(x + w / 2 + 9, y + h / 2 - 4, 21);
        c.fill(pal::darkGreen);
        break;
      case 9:
        stripes(c, x, y, w, h, {pal::orange, pal::white, pal::green}, false);
        c.circle(x + w / 2, y + h / 2, 11);
        c.stroke(pal::navy, 3);
        break;
      default:
        stripes(c, x, y, w, h, {pal::navy}, true);
        // The layers go from back to front: diagonals, white cross, red cross. The red bars are 14
        // wide on white bars of 24, which leaves a white edge of 5 on each side.
        c.curve({{x, y}, {x + w, y + h}});
        c.stroke(pal::white, 14);
        c.curve({{x + w, y}, {x, y + h}});
        c.stroke(pal::white, 14);
        c.roundRect(x + w / 2 - 12, y, 24, h, 0);
        c.fill(pal::white);
        c.roundRect(x, y + h / 2 - 12, w, 24, 0);
        c.fill(pal::white);
        c.roundRect(x + w / 2 - 7, y, 14, h, 0);
        c.fill(pal::red);
        c.roundRect(x, y + h / 2 - 7, w, 14, 0);
        c.fill(pal::red);
        break;
    }
    c.restore();
    // Drawn outside the clip, since the clip would cut away the outer half of the 4-wide stroke.
    c.roundRect(x, y, w, h, 10);
    c.stroke(pal::outline, 4);
    c.text(names[i].native, names[i].face, 34, 140, 142, pal::outline, 0, pal::outline, 240);
  };
}

// Sizes follow the canvas. The corner radius is half the body's height, which makes the ends half
// circles: on 238 x 84 the body is 230 x 68 with radius 34.
Drawer coinBoard() {
  return [](Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(4, 8, w - 8, h - 16, (h - 16) / 2);
    c.fill(pal::cream, 5, pal::wood);
    drawIcon(c, Icon::Coin, 36, h / 2, h * 0.74);
  };
}

// An activity card: a coloured frame around a scene of the monkey at that activity.
Drawer card(const Rgba& colour, std::function<void(Canvas&, double w, double h)> scene) {
  // The drawer runs after card has returned, so colour and scene are captured by copy. That lets
  // callers pass temporaries such as pal::red.lighter(0.3).
  return [=](Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(6, 6, w - 12, h - 12, 36);
    c.fill(colour, 6);
    // The scene may draw past the inner panel, as the clip trims it. The thin border is stroked
    // after the restore, so it lies over the scene's cut edge.
    c.save();
    c.roundRect(22, 22, w - 44, h - 44, 26);
    c.clip();
    c.roundRect(0, 0, w, h, 0);
    c.fillVertical(pal::white, colour.lighter(0.55), 22, h - 22);
    scene(c, w, h);
    c.restore();
    c.roundRect(22, 22, w - 44, h - 44, 26);
    c.stroke(colour.darker(0.35), 3);
  };
}

// Care: the monkey's head in soap foam, with bubbles, a sponge and shampoo.
void careScene(Canvas& c, double w, double h) {
  // Positions are fractions of the card, but sizes are fixed: on 320 x 290 the head is at (128,
  // 174) with size 64. A card of another size would move the items without resizing them.
  monkeyHead(c, w * 0.4, h * 0.6, 64, true);
  // Each entry is an offset from the head's centre and a radius, so the foam follows the head: the
  // first bubble lands at (84, 116) on a 320 x 290 card. Only the first entry spells out its type,
  // and the others take it from there. The foam is painted after the head to lie on top of it.
  for (auto [x, y, r] : {std::array<double, 3>{-44, -58, 18},
                         {-20, -70, 22},
                         {10, -72, 20},
                         {34, -60, 17},
                         {-2, -56, 16}}) {
    c.circle(w * 0.4 + x, h * 0.6 + y, r);
    c.fill(pal::white, 3, pal::sky.darker(0.3));
  }
  drawIcon(c, Icon::Bubble, w * 0.2, h * 0.26, 44);
  drawIcon(c, Icon::Bubble, w * 0.68, h * 0.2, 32);
  drawIcon(c, Icon::Bubble, w * 0.14, h * 0.8, 28);
  drawIcon(c, Icon::Shampoo, w * 0.78, h * 0.42, 78, pal::red);
  drawIcon(c, Icon::Sponge, w * 0.74, h * 0.76, 84, pal::red, -15);
}

// Doctor: the monkey with a thermometer in his mouth and a plaster, and a stethoscope.
void doctorScene(Canvas& c, double w, double h) {
  monkeyHead(c, w * 0.38, h * 0.56, 66, false);
  c.save();
  // Moving the origin before rotating lets the plaster be drawn around (0, 0) and turn about its
  // own centre. The angle is in radians, about -34 degrees. The save and restore around it keep
  // the turn away from the icons that follow.
  cairo_translate(c.cr(), w * 0.38 - 26, h * 0.56 - 42);
  cairo_rotate(c.cr(), -0.6);
  c.roundRect(-22, -8, 44, 16, 7);
  c.fill(pal::skinShade.lighter(0.2), 3);
  c.roundRect(-8, -8, 16, 16, 3);
  c.fill(pal::white.withAlpha(0.7));
  c.restore();
  drawIcon(c, Icon::Thermometer, w * 0.38 + 40, h * 0.56 + 40, 62, pal::red, -50);
  drawIcon(c, Icon::Stethoscope, w * 0.76, h * 0.64, 108, pal::red);
  drawIcon(c, Icon::Heart, w * 0.78, h * 0.24, 46, pal::red);
}

// Dress-up: the monkey in a cap and bow, beside a dress.
void dressUpScene(Canvas& c, double w, double h) {
  monkeyHead(c, w * 0.36, h * 0.6, 62, true);
  // The cap is raised by 62, the same figure as the head's size, so the two should change
  // together. It is drawn after the head in order to cover it.
  drawIcon(c, Icon::Cap, w * 0.36, h * 0.6 - 62, 104, pal::blue);
  drawIcon(c, Icon::Ribbon, w * 0.36, h * 0.6 + 76, 54, pal::pink);
  drawIcon(c, Icon::Dress, w * 0.76, h * 0.6, 112, pal::purple);
  drawIcon(c, Icon::Star, w * 0.8, h * 0.2, 36);
}

// The price is captured by value for later drawing. On a 100 x 40 badge the coin is centred at x =
// 22 and the number at x = 64, 14 right of the middle, to leave room for the coin.
Drawer coinPrice(int price) {
  return [price](Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(3, 3, w - 6, h - 6, (h - 6) / 2);
    c.fill(pal::gold, 3);
    drawIcon(c, Icon::Coin, h / 2 + 2, h / 2, h * 0.72);
    c.text(std::to_string(price), Face::Round, h * 0.55, w / 2 + 14, h / 2, pal::white, 2.5);
  };
}

}  // namespace

// Each entry gives name, width, height, drawer and reason. Some drawers read the canvas size,
// while others, such as the two status bar lambdas, use fixed coordinates and must be edited when
// their width or height changes.
std::vector<Picture> panelPictures() {
  std::vector<Picture> out;
  out.push_back({"coin board.png", 238, 84, coinBoard(),
                 "balance centred at (119, 42): 238 wide; under 98 tall at (117, 963)"});
  out.push_back({"Status_bar_back.png", 300, 60,
                 [](Canvas& c) {
                   c.roundRect(4, 6, 292, 48, 24);
                   c.fill(pal::cream, 5, pal::wood);
                   // This trough is 272 x 28 with radius 14, the same as the bar in
                   // Status_bar_Progress.png, so the full bar fits it exactly. Change both
                   // together.
                   c.roundRect(14, 16, 272, 28, 14);
                   c.fill(rgb(220, 200, 170));
                 },
                 "between the coin board and the settings button: under ~320 wide"});
  out.push_back({"Status_bar_Progress.png", 280, 40,
                 [](Canvas& c) {
                   c.roundRect(4, 6, 272, 28, 14);
                   c.fillVertical(pal::lime, pal::green, 6, 34);
                   c.roundRect(14, 10, 252, 7, 3);
                   c.fill(pal::white.withAlpha(0.4));
                 },
                 "the filled bar inside the frame"});
  // The scaled size is exact, with nothing to spare: 640 x 1.2 = 768 and 1280 x 0.8 = 1024.
  out.push_back({"PopUp_Bg.png", 640, 1280, flat(rgb(0, 0, 0, 0.6)),
                 "after scale (1.2, 0.8) it must still cover 768 x 1024"});
  out.push_back({"PopUp_Box.png", 640, 740, board(pal::sky.lighter(0.5), pal::blue, 40),
                 "frames the 3 x 4 grid and the close button at its corner"});
  out.push_back({"PopUp_Close.png", 80, 80, iconButton(pal::red, true, Icon::Close), ""});
  // The bounds are inclusive and give eleven pictures, one for each row of the names table in
  // language().
  for (int i = 0; i <= 10; ++i) {
    out.push_back({numbered("Language_", i, ".png"), 280, 180, language(i),
                   "shown at 0.6: about 170 x 110 in a 200 x 130 grid"});
  }
  out.push_back({"shop_Black_BG.png", 768, 1024, flat(rgb(0, 0, 0, 0.65)),
                 "must cover the 768 x 1024 design space"});
  out.push_back({"shop_bord.png", 620, 860, board(pal::cream, pal::wood, 44),
                 "frames the grid (206-564, 221-676), the coin board and the close button"});
  // The number in the name and the one passed to coinPrice are separate, so they must be kept
  // equal by hand.
  out.push_back({"Coin_100.png", 100, 40, coinPrice(100), "price badge"});
  out.push_back({"Coin_200.png", 100, 40, coinPrice(200), "price badge"});
  out.push_back({"Coin_500.png", 100, 40, coinPrice(500), "price badge"});
  out.push_back({"right.png", 60, 60, icon(Icon::Tick, pal::green, 0.95), ""});
  out.push_back({"shop_close.png", 80, 80, iconButton(pal::red, true, Icon::Close), ""});
  out.push_back({"shop2_Board.png", 580, 480, board(pal::cream, pal::wood, 40),
                 "frames the pill, the play button and the close button"});
  out.push_back({"shop2_Button.png", 360, 90, [](Canvas& c) { buttonFace(c, pal::green, false); },
                 "coin pill and play button; wide enough for the 40-point play caption"});
  out.push_back({"Coin2.png", 50, 50, icon(Icon::Coin, pal::gold, 0.96), ""});
  out.push_back({"shop2_Close_button.png", 70, 70, iconButton(pal::red, true, Icon::Close), ""});
  // At 320 x 290 the frame leaves a scene panel of 276 x 246, starting 22 in from each edge.
  out.push_back({"care_view.png", 320, 290, card(pal::sky, careScene),
                 "activity cards at rest (255, 620), (599, 620), (414, 305): at most ~330 x 300"});
  out.push_back(
      {"doctor.png", 320, 290, card(pal::red.lighter(0.3), doctorScene), "activity card"});
  out.push_back({"dressUp.png", 320, 290, card(pal::pink, dressUpScene), "activity card"});
  return out;
}

}  // namespace assetgen
