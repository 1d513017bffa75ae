// The mini-games: their list, frame and overlays, and each game's backgrounds and sprites.
#include <cmath>

#include "../generator/HurdleTable.h"
#include "../generator/draw/MiniGameCards.h"
#include "Helpers.h"

namespace assetgen {
namespace {

// Fills the whole canvas, using a rounded rectangle of radius 0. Passing the same colour twice
// gives a plain fill, which the vertically repeating backgrounds use so that their top and bottom
// edges match.
void gradient(Canvas& c, const Rgba& top, const Rgba& bottom) {
  c.roundRect(0, 0, c.width(), c.height(), 0);
  c.fillVertical(top, bottom, 0, c.height());
}

// A round cartoon face for mini-game characters (eyes open or blinking).
void critterFace(Canvas& c, double cx, double cy, double r, const Rgba& col, bool blink) {
  // Sizes are mostly fractions of r, so one routine serves both the falling character (r 44) and
  // the rider (r 30). The head goes first because the muzzle, eyes and mouth lie on it.
  c.circle(cx, cy, r);
  c.fill(col, 4);
  c.ellipse(cx, cy + r * 0.3, r * 0.55, r * 0.38);
  c.fill(pal::skin);
  // s is -1 for the left eye and 1 for the right, mirroring the offsets about cx.
  for (int s = -1; s <= 1; s += 2) {
    if (blink) {
      // The closed lid is 16 pixels long whatever r is, unlike the open eye, which scales.
      c.curve({{cx + s * r * 0.42 - 8, cy - r * 0.2}, {cx + s * r * 0.42 + 8, cy - r * 0.2}});
      c.stroke(pal::outline, 4);
    } else {
      c.circle(cx + s * r * 0.36, cy - r * 0.2, r * 0.18);
      c.fill(pal::white, 3);
      // The pupil sits slightly nearer the nose and lower than the white, so the gaze turns inward
      // and down.
      c.circle(cx + s * r * 0.33, cy - r * 0.18, r * 0.08);
      c.fill(pal::outline);
    }
  }
  // Canvas y grows downward, so the lower middle point makes a smile.
  c.curve({{cx - r * 0.2, cy + r * 0.35}, {cx, cy + r * 0.48}, {cx + r * 0.2, cy + r * 0.35}});
  c.stroke(pal::outline, 3);
}

// A phone held in tilt: a rounded body turned by `angle`, with its screen.
void tiltedPhone(Canvas& c, double cx, double cy, double size, double angle) {
  // The phone is drawn around (0, 0) after moving the origin, so it turns about its own centre;
  // restore keeps the turn from reaching later drawing.
  c.save();
  cairo_translate(c.cr(), cx, cy);
  // Cairo wants radians, and positive angles turn clockwise on screen, so the -18 passed by hint
  // leans the phone to the left.
  cairo_rotate(c.cr(), angle * M_PI / 180);
  c.roundRect(-size * 0.3, -size * 0.5, size * 0.6, size, size * 0.1);
  c.fill(pal::outline.lighter(0.3), 4);
  // The screen leaves 0.1 of the size above it and 0.14 below, giving the phone a thicker bottom
  // edge.
  c.roundRect(-size * 0.24, -size * 0.4, size * 0.48, size * 0.76, size * 0.04);
  c.fill(pal::sky.lighter(0.4));
  c.restore();
}

// A how-to-play card: the game's own scene (its list card, enlarged) above the controls: the
// finger tapping, or a phone tilting for the tilt games, between two signs of what to do.
Drawer hint(MiniGameCard game, Icon left, Icon right, bool tilt) {
  // The scene drawer is made once here and copied into the returned one, which runs it on a
  // separate canvas.
  const Drawer scene = miniGameCard(game);
  return [=](Canvas& c) {
    double w = c.width(), h = c.height();
    boardFace(c, pal::cream, pal::wood, 40);
    constexpr double kCardW = 260, kCardH = 240, kZoom = 1.45;
    const double x0 = (w - kCardW * kZoom) / 2, y0 = 48;
    // The card gets a canvas of 260 x 240, the size of the list buttons, so the scene is laid out
    // as in the list and only then enlarged as an image.
    Canvas card(static_cast<int>(kCardW), static_cast<int>(kCardH));
    scene(card);
    // Completes pending drawing on the card before its pixels are used as a source.
    cairo_surface_flush(card.surface());
    c.save();
    // Move first, then scale: in the other order the offset would be multiplied by kZoom as well.
    // On a 520 x 620 hint the card becomes 377 x 348 with its corner at (71.5, 48).
    cairo_translate(c.cr(), x0, y0);
    cairo_scale(c.cr(), kZoom, kZoom);
    cairo_set_source_surface(c.cr(), card.surface(), 0, 0);
    // Paint covers the canvas, but a surface source is transparent beyond its own edges, so the
    // board stays visible round the card.
    cairo_paint(c.cr());
    c.restore();
    // Centres the controls between the card's bottom and a 40 pixel margin. For h = 620 the card
    // ends at 396, so the row is 396 + (580 - 396) / 2 = 488.
    const double row = y0 + kCardH * kZoom + (h - 40 - y0 - kCardH * kZoom) / 2;
    drawIcon(c, left, w * 0.2, row, h * 0.15, pal::red);
    if (tilt) {
      tiltedPhone(c, w * 0.5, row, h * 0.2, -18);
    } else {
      drawIcon(c, Icon::Hand, w * 0.5, row, h * 0.2);
    }
    drawIcon(c, right, w * 0.8, row, h * 0.15, pal::blue);
  };
}

// The drawer copies the table entry and takes its size from that, not from the canvas. The picture
// row must therefore use the same width and height, as the loop over kHurdles does.
Drawer hurdle(const Hurdle& hu) {
  return [hu](Canvas& c) {
    double w = hu.width, h = hu.height;
    c.roundRect(2, 2, w - 4, h - 4, kHurdleBevel + 4);
    c.fill(pal::wood, 4);
    c.roundRect(2, 2, w - 4, 12, 6);
    c.fill(pal::green, 3);
    // Grain lines every 36 pixels, stopping at least 12 before the right edge: a width of 100 gets
    // lines at x 24 and 60, since 96 is past 88.
    for (double x = 24; x < w - 12; x += 36) {
      c.curve({{x, 18}, {x, h - 8}});
      c.stroke(pal::woodDark, 2);
    }
  };
}

// Draws one of six pedalling frames. Only the pedal and the leg depend on the frame; the other
// parts stay fixed so the rider does not jitter. Later parts cover earlier ones, so the order runs
// from bike to body, head and limbs.
Drawer rider(int frame) {
  return [frame](Canvas& c) {
    // The monkey on a bike frame (no wheels: they are separate sprites).
    double pedal = frame * M_PI / 3;
    // The same curve is stroked twice, 12 wide and then 7, which leaves a 2.5 pixel dark rim on
    // both sides of the red tube.
    c.curve({{60, 140}, {100, 100}, {150, 140}});
    c.stroke(pal::outline, 12);
    c.curve({{60, 140}, {100, 100}, {150, 140}});
    c.stroke(pal::red, 7);
    c.curve({{100, 100}, {120, 60}});
    c.stroke(pal::red, 7);
    c.curve({{150, 140}, {150, 80}, {165, 70}});
    c.stroke(pal::grey, 6);
    // The pedal circles (100, 130) at radius 14, a sixth of a turn per frame: frame 3 puts it at
    // (86, 130) and frame 6 at (114, 130), from where frame 1 carries on.
    c.circle(100 + 14 * std::cos(pedal), 130 + 14 * std::sin(pedal), 6);
    c.fill(pal::grey, 2);
    c.ellipse(98, 84, 30, 36);
    c.fill(pal::fur, 4);
    c.ellipse(102, 90, 18, 24);
    c.fill(pal::skin);
    critterFace(c, 112, 40, 30, pal::fur, false);
    // The arm ends at (162, 72), just short of the handlebar's end at (165, 70), so the two must
    // move together.
    c.curve({{110, 80}, {140, 76}, {162, 72}});
    c.stroke(pal::fur, 10);
    // The foot uses the same expression as the pedal centre; changing one without the other would
    // take the foot off the pedal.
    c.curve({{96, 110}, {100 + 14 * std::cos(pedal), 130 + 14 * std::sin(pedal)}});
    c.stroke(pal::fur, 10);
  };
}

Drawer pig(int frame) {
  return [frame](Canvas& c) {
    // Top view: body, ears, curly tail; the legs alternate over the four frames.
    double k = (frame % 2) ? 6 : -6;
    for (int s = -1; s <= 1; s += 2) {
      // Adding k * s in front and subtracting it behind moves diagonal legs together. In frame 1
      // the front left goes up to y 34 and the back right to 86, while the other two move down to
      // 46 and 98.
      c.ellipse(55 + s * 36, 40 + k * s, 12, 16);
      c.fill(pal::pink.darker(0.1), 3);
      c.ellipse(55 + s * 36, 92 - k * s, 12, 16);
      c.fill(pal::pink.darker(0.1), 3);
    }
    // The body comes after the legs and hides their inner parts; the head then covers the body's
    // upper end.
    c.ellipse(55, 68, 38, 50);
    c.fill(pal::pink, 4);
    c.circle(55, 26, 26);
    c.fill(pal::pink, 4);
    c.ellipse(55, 12, 12, 8);
    c.fill(pal::pink.darker(0.15), 3);
    c.polygon({{34, 14}, {26, 0}, {44, 8}});
    c.fill(pal::pink.darker(0.1), 3);
    c.polygon({{76, 14}, {84, 0}, {66, 8}});
    c.fill(pal::pink.darker(0.1), 3);
    c.circle(46, 26, 4);
    c.fill(pal::outline);
    c.circle(64, 26, 4);
    c.fill(pal::outline);
    // The tail starts at y 118, exactly where the body ellipse ends (68 + 50).
    c.curve({{55, 118}, {62, 124}, {52, 126}, {58, 120}});
    c.stroke(pal::outline, 3);
  };
}

// Draws a splash that spreads, thins and fades as the frame number rises from 1 to 6. The fraction
// k drives distance, size and opacity together, so the six pictures play as one movement.
Drawer splash(int frame) {
  return [frame](Canvas& c) {
    double k = frame / 6.0;
    // The last frame drops the droplets and leaves a faint ring, close in size to frame 5's ring
    // of about 63 x 42, so the splash dies away without a jump.
    if (frame == 6) {
      c.ellipse(80, 80, 60, 40);
      c.stroke(pal::white.withAlpha(0.25), 3);
      return;
    }
    for (int i = 0; i < 8; ++i) {
      double a = i * M_PI / 4;
      // Eight drops fly out 45 degrees apart. From frame 1 to 5 their horizontal reach grows from
      // 10 to 50 while their size falls from about 27 to 9.5. The angle is converted to degrees
      // for drawIcon and offset by 90 so each drop turns with its direction.
      drawIcon(c, Icon::Drop, 80 + 60 * k * std::cos(a), 80 + 50 * k * std::sin(a), 26 * (1.2 - k),
               pal::white.withAlpha(1 - k * 0.6), a * 180 / M_PI + 90);
    }
    c.ellipse(80, 80, 30 + 40 * k, 20 + 26 * k);
    c.stroke(pal::white.withAlpha(0.8 - k * 0.5), 5);
  };
}

// Both states share the same outer ellipse, so a stone keeps its outline when it changes; landing
// only tints it green and adds an inner ring.
Drawer stone(bool landed) {
  return [landed](Canvas& c) {
    c.ellipse(85, 80, 78, 62);
    c.fill(landed ? rgb(150, 190, 150) : rgb(170, 170, 180), 5);
    c.ellipse(70, 62, 30, 14);
    c.fill(pal::white.withAlpha(0.3));
    if (landed) {
      c.ellipse(85, 80, 60, 46);
      c.stroke(pal::white.withAlpha(0.6), 4);
    }
  };
}

Drawer jelly(int i) {
  // Static, so the returned drawer can read the table after jelly has returned, without capturing
  // it.
  static const Rgba cols[11] = {pal::red,  pal::green,  pal::blue,        pal::yellow,
                                pal::pink, pal::purple, pal::orange,      pal::teal,
                                pal::lime, pal::sky,    rgb(240, 90, 120)};
  return [i](Canvas& c) {
    // Numbers count from 1, and 12 would wrap back to the first colour. Zero would give index -1,
    // outside the table, so i must be at least 1.
    Rgba col = cols[(i - 1) % 11].withAlpha(0.92);
    c.blob(
        {{12, 88}, {10, 50}, {30, 16}, {70, 16}, {90, 50}, {88, 88}, {70, 80}, {50, 90}, {30, 80}});
    c.fill(col, 4);
    c.shine(34, 34, 10, 6, 0.6);
    for (int s = -1; s <= 1; s += 2) {
      c.circle(50 + s * 14, 46, 7);
      c.fill(pal::white, 2);
      c.circle(50 + s * 14, 47, 3);
      c.fill(pal::outline);
    }
    // Odd numbers smile and even ones frown: the middle point is lower than the ends at y 68 and
    // higher at y 60.
    if (i % 2) {
      c.curve({{40, 62}, {50, 68}, {60, 62}});
    } else {
      c.curve({{40, 66}, {50, 60}, {60, 66}});
    }
    c.stroke(pal::outline, 3);
  };
}

}  // namespace

// Builds the table in order, one row per picture: file name, width, height, drawer and a note on
// its use. Nothing is painted here; the rows only carry drawers to be run later, which is why
// lambdas that need loop values or local colours capture them by copy.
std::vector<Picture> miniGamePictures() {
  std::vector<Picture> out;
  // The list and the frame.
  out.push_back({"Pausegame_Bg.png", 768, 1024, flat(rgb(0, 0, 0, 0.55)),
                 "768 x 1024 veil: at scale (SX, SY) it covers the window and blocks every tap"});
  out.push_back({"MiniGameLevel_minigame_levelscreen.png", 700, 960,
                 board(pal::sky.lighter(0.5), pal::blue, 50), "the list's board, centred"});
  // Shared by the six game buttons. At 260 x 240 they leave gaps of 40 between columns and at
  // least 25 between rows.
  const char* game =
      "game button: 260 x 240 so buttons 300 apart in columns and 265 to 285 "
      "apart in rows do not overlap";
  out.push_back(
      {"MiniGameLevel_fall-down.png", 260, 240, miniGameCard(MiniGameCard::FallDown), game});
  out.push_back(
      {"MiniGameLevel_jumping-pig.png", 260, 240, miniGameCard(MiniGameCard::JumpingPig), game});
  out.push_back({"MiniGameLevel_cycle.png", 260, 240, miniGameCard(MiniGameCard::Bicycle), game});
  out.push_back(
      {"MiniGameLevel_shoot-balloon.png", 260, 240, miniGameCard(MiniGameCard::Balloon), game});
  out.push_back(
      {"MiniGameLevel_sumon].png", 260, 240, miniGameCard(MiniGameCard::NumberSum), game});
  out.push_back(
      {"MiniGameLevel_shoot-jelly.png", 260, 240, miniGameCard(MiniGameCard::JellyShooter), game});
  out.push_back({"MiniGameLevel_close.png", 90, 90, iconButton(pal::red, true, Icon::Close), ""});
  out.push_back({"Panel_penal.png", 768, 150,
                 [](Canvas& c) {
                   // The bar runs 20 pixels past both sides of the 768 canvas, so its side
                   // outlines are cut off and it appears to continue beyond the screen.
                   c.roundRect(-20, 10, 808, 130, 40);
                   c.fillVertical(pal::wood.lighter(0.2), pal::wood, 10, 140, 5);
                 },
                 "top bar"});
  out.push_back({"FallDown_Pause.png", 80, 80, iconButton(pal::orange, true, Icon::Pause),
                 "its box is the pause hit area in all six games"});
  out.push_back({"Panel_clock.png", 80, 80, icon(Icon::Clock, pal::red, 0.94), ""});
  out.push_back({"Panel_score.png", 180, 130,
                 [](Canvas& c) {
                   c.roundRect(6, 4, 168, 122, 24);
                   c.fillVertical(pal::woodDark.lighter(0.15), pal::woodDark, 4, 126, 5);
                   // The window starts at y 44 on a panel whose middle is y 65, so a caption 45
                   // above the middle, at y 20, falls on the dark band.
                   c.roundRect(18, 44, 144, 62, 16);
                   c.fill(pal::cream, 3, pal::woodDark);
                 },
                 "score and target panels 200 apart: at most ~180 wide; the white caption "
                 "45 above the centre sits on the dark top band, the number 4 below it in "
                 "the cream window"});
  out.push_back({"Pausegame_Box.png", 580, 660, board(pal::cream, pal::wood, 44),
                 "holds the close button, buttons, panels, captions and coin board (y ~182-842)"});
  out.push_back(
      {"Pausegame_Close.png", 70, 70, iconButton(pal::red, true, Icon::Close), "tap target"});
  out.push_back({"Pausegame_Button.png", 300, 90,
                 [](Canvas& c) { buttonFace(c, pal::yellow, false); },
                 "restart and quit, captions centred; tap targets"});
  out.push_back({"GameOver_Score.png", 280, 80,
                 [](Canvas& c) {
                   c.roundRect(6, 6, 268, 68, 30);
                   c.fill(pal::white, 4, pal::orange);
                 },
                 ""});
  out.push_back({"Hint_Sumon.png", 520, 620,
                 hint(MiniGameCard::NumberSum, Icon::Tick, Icon::Star, false), "hint"});
  // The last argument picks the control shown between the signs: true draws the tilting phone,
  // false the tapping hand.
  out.push_back({"Hint_FallDown.png", 520, 620,
                 hint(MiniGameCard::FallDown, Icon::ArrowLeft, Icon::ArrowRight, true), "hint"});
  out.push_back({"Hint_Bycicle.png", 520, 620,
                 hint(MiniGameCard::Bicycle, Icon::ArrowUp, Icon::ArrowDown, false), "hint"});
  out.push_back({"Hint_BaloonHit.png", 520, 620,
                 hint(MiniGameCard::Balloon, Icon::Balloon, Icon::ArrowUp, false), "hint"});
  out.push_back({"Hint_Jumping Pig.png", 520, 620,
                 hint(MiniGameCard::JumpingPig, Icon::ArrowLeft, Icon::ArrowRight, true), "hint"});
  out.push_back({"Hint_ShootTheJellys.png", 520, 620,
                 hint(MiniGameCard::JellyShooter, Icon::Star, Icon::ArrowUp, false), "hint"});
  // Number sum.
  out.push_back({"sumon_minigame_bg.png", 768, 1024,
                 [](Canvas& c) {
                   gradient(c, rgb(120, 90, 200), rgb(60, 40, 130));
                   for (int i = 0; i < 40; ++i) {
                     // Multiplying by large steps and wrapping at the canvas size scatters the
                     // stars without a random generator, so each run gives the same picture. Star
                     // 6 lands at (822 - 768, 1506 - 1024) = (54, 482).
                     c.star((i * 137) % 768, (i * 251) % 1024, 5, 6, 2.5);
                     c.fill(pal::white.withAlpha(0.5));
                   }
                 },
                 "768 x 1024"});
  out.push_back({"sumon_target.png", 300, 110,
                 [](Canvas& c) {
                   c.roundRect(6, 6, 288, 98, 30);
                   c.fill(pal::purple.lighter(0.2), 5);
                   // The star spans about x 32 to 108, clear of the number's point at 300 / 1.6 =
                   // 187.5.
                   drawIcon(c, Icon::Star, 70, 55, 76);
                 },
                 "the number sits at (w/1.6, h/2.25): the caption area is on the left"});
  out.push_back({"Color_box1.png", 152, 150,
                 [](Canvas& c) {
                   // The box covers x 12 to 140, so 12 transparent pixels on either side make up
                   // the 152 canvas and keep the box centred.
                   c.roundRect(12, 4, 128, 142, 22);
                   c.fill(pal::orange, 5);
                   c.roundRect(24, 14, 104, 40, 14);
                   c.fill(pal::white.withAlpha(0.3));
                 },
                 "grid cell and tap box: physics box 128 x 150.4, so at least 128 wide; the "
                 "visible box is 128 wide in the middle"});
  // Falling game.
  for (int i = 1; i <= 4; ++i) {
    // Frame 1 has open eyes and frames 2 to 4 closed ones.
    out.push_back({numbered("Level2_Character", i, ".png"), 100, 100,
                   [i](Canvas& c) { critterFace(c, 50, 50, 44, pal::fur, i > 1); },
                   "round: collision radius = height / 2.5 = 40"});
  }
  out.push_back({"Level2_Bg.png", 768, 2048,
                 [](Canvas& c) {
                   gradient(c, rgb(150, 220, 255), rgb(150, 220, 255));
                   // Clouds repeat every 1024 rows so the tile joins itself seamlessly.
                   for (int rep = 0; rep < 2; ++rep) {
                     for (int i = 0; i < 6; ++i) {
                       // The centres run from y 90 to 890 in a block of 1024, and the lowest
                       // cloud, 190 in size, ends near 985, so none is cut by a seam. The x step
                       // of 233 wraps at 640 to keep them from lining up.
                       drawIcon(c, Icon::Cloud, 80 + (i * 233) % 640, rep * 1024 + 90 + i * 160,
                                130 + (i % 3) * 30);
                     }
                   }
                 },
                 "768 x 2048: tiles are 2H apart; vertically seamless"});
  // The file name, canvas size and drawing all come from one table entry, so a size changed there
  // reaches all three.
  for (const Hurdle& h : kHurdles) {
    out.push_back({std::string(h.name) + ".png", h.width, h.height, hurdle(h),
                   "ledge: matches its body in Level2PhysicsData.plist (same size table)"});
  }
  const Rgba stars[3] = {pal::yellow, pal::orange, pal::pink};
  for (int i = 1; i <= 3; ++i) {
    out.push_back(
        {numbered("Level2_Star_", i, ".png"), 50, 50, icon(Icon::Star, stars[i - 1]), "pickup"});
    out.push_back({numbered("Level2_Candy", i, ".png"), 50, 50,
                   [i](Canvas& c) {
                     const Rgba cols[3] = {pal::pink, pal::lime, pal::sky};
                     // The wrapper ends are drawn first; the round sweet then covers their inner
                     // tips at x 14 and 36, since it reaches from 12 to 38.
                     c.polygon({{4, 14}, {14, 25}, {4, 36}});
                     c.fill(cols[i - 1], 2);
                     c.polygon({{46, 14}, {36, 25}, {46, 36}});
                     c.fill(cols[i - 1], 2);
                     c.circle(25, 25, 13);
                     c.fill(cols[i - 1], 3);
                     c.curve({{17, 20}, {33, 30}});
                     c.stroke(pal::white, 3);
                   },
                   "pickup"});
  }
  // Bicycle race.
  out.push_back({"Bicycle_bg.png", 1024, 1024,
                 [](Canvas& c) {
                   gradient(c, rgb(130, 200, 250), rgb(190, 230, 255));
                   // Grass, road and dashes are painted in that order, each over the last. The
                   // road hides the grass down to y 744 and leaves a green strip below.
                   c.roundRect(0, 300, 1024, 724, 0);
                   c.fill(pal::green);
                   // The road with its three lanes; lane centres at design y 350, 505, 655.
                   c.roundRect(0, 1024 - 740, 1024, 460, 0);
                   c.fill(rgb(110, 110, 120));
                   // Written as 1024 minus the design height because canvas y runs downward. The
                   // dividers at design y 580 and 430 fall about midway between neighbouring lane
                   // centres.
                   for (double y : {1024 - 580.0, 1024 - 430.0}) {
                     // Eight steps of 128 fill the width exactly. A dash takes 80 with 24 empty on
                     // either side, so the pattern is symmetrical and the gap across a join is 48,
                     // the same as elsewhere.
                     for (double x = 0; x < 1024; x += 128) {
                       c.roundRect(x + 24, y - 4, 80, 8, 4);
                       c.fill(pal::white);
                     }
                   }
                 },
                 "1024 wide (the wrap expects at most 1024); lanes at 350, 505, 655; joins "
                 "its mirror image"});
  for (int i = 1; i <= 6; ++i) {
    // Six frames match the sixth of a turn that rider adds per frame; another count would break
    // the pedalling loop.
    out.push_back({numbered("char_ani_", i, ".png"), 200, 180, rider(i),
                   "rider box (all six one size): half-height 90 reaches the lane's objects"});
  }
  out.push_back({"shadow_race.png", 160, 50,
                 [](Canvas& c) {
                   c.ellipse(80, 25, 74, 18);
                   c.fill(rgb(0, 0, 0, 0.3));
                 },
                 ""});
  // One drawer serves both wheels, so they match. The six spokes, 60 degrees apart, end at the
  // radius of the silver disc.
  auto tyre = [](Canvas& c) {
    c.circle(35, 35, 31);
    c.fill(pal::black, 4);
    c.circle(35, 35, 20);
    c.fill(pal::silver, 3);
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      c.curve({{35, 35}, {35 + 20 * std::cos(a), 35 + 20 * std::sin(a)}});
      c.stroke(pal::grey, 2);
    }
  };
  out.push_back({"fornt-tyr.png", 70, 70, tyre, ""});
  out.push_back({"back-tyr.png", 70, 70, tyre, ""});
  out.push_back({"L10_Up.png", 140, 140, iconButton(pal::green, true, Icon::ArrowUp), "tap area"});
  out.push_back(
      {"L10_Down.png", 140, 140, iconButton(pal::green, true, Icon::ArrowDown), "tap area"});
  for (int i = 1; i <= 4; ++i) {
    out.push_back({numbered("L10_Hurdle_", i, ".png"), 80, 90,
                   [i](Canvas& c) {
                     // The number selects the obstacle's shape; the last branch takes 4. All four
                     // stay inside the same 80 x 90 canvas.
                     if (i == 1) {
                       c.polygon({{40, 6}, {76, 84}, {4, 84}});
                       c.fill(pal::orange, 4);
                       c.roundRect(20, 50, 40, 10, 3);
                       c.fill(pal::white);
                     } else if (i == 2) {
                       c.roundRect(6, 30, 68, 54, 10);
                       c.fill(pal::wood, 4);
                       c.curve({{6, 56}, {74, 56}});
                       c.stroke(pal::woodDark, 3);
                     } else if (i == 3) {
                       c.ellipse(40, 60, 36, 26);
                       c.fill(pal::grey, 4);
                     } else {
                       c.roundRect(8, 20, 64, 64, 6);
                       c.fill(pal::red, 4);
                       c.roundRect(8, 44, 64, 12, 2);
                       c.fill(pal::white);
                     }
                   },
                   "lane collision box"});
  }
  out.push_back({"L10_Watch.png", 70, 70, icon(Icon::Clock, pal::red, 0.94), "lane collision box"});
  out.push_back({"L10_aRROW.png", 90, 60,
                 [](Canvas& c) {
                   // The shaft is 24 tall and the head 52, both centred on y 30, where the tip
                   // lies.
                   c.polygon({{6, 18}, {50, 18}, {50, 4}, {86, 30}, {50, 56}, {50, 42}, {6, 42}});
                   c.fill(pal::yellow, 4);
                 },
                 "speed-up pickup, lane collision box"});
  // Balloon shooter.
  out.push_back({"Baloon_bg.png", 768, 1024,
                 [](Canvas& c) {
                   gradient(c, rgb(120, 200, 250), rgb(220, 245, 255));
                   for (int i = 0; i < 4; ++i)
                     drawIcon(c, Icon::Cloud, 120 + i * 180, 140 + (i % 2) * 120, 160);
                   c.roundRect(0, 900, 768, 124, 0);
                   c.fill(pal::green, 4);
                 },
                 "768 x 1024"});
  out.push_back({"Baloon_bow-1.png", 120, 160,
                 [](Canvas& c) {
                   // The bow's arc faces its rest direction, 25 degrees above +x.
                   c.save();
                   // The origin moves to the canvas centre first, so the bow turns about that
                   // point. The turn is negative because y points down and the bow must tilt
                   // upward.
                   cairo_translate(c.cr(), 60, 80);
                   cairo_rotate(c.cr(), -25 * M_PI / 180);
                   cairo_new_path(c.cr());
                   // The arc spans 75 degrees either side of the rest direction, about a centre 20
                   // behind the origin. It is traced twice, so the 14 wide outline shows 3 pixels
                   // round the 8 wide wood.
                   cairo_arc(c.cr(), -20, 0, 62, -M_PI / 2.4, M_PI / 2.4);
                   c.stroke(pal::outline, 14);
                   cairo_new_path(c.cr());
                   cairo_arc(c.cr(), -20, 0, 62, -M_PI / 2.4, M_PI / 2.4);
                   c.stroke(pal::wood, 8);
                   c.restore();
                 },
                 "drawn facing 25 degrees above +x"});
  out.push_back({"Baloong_rop.png", 120, 160,
                 [](Canvas& c) {
                   c.save();
                   cairo_translate(c.cr(), 60, 80);
                   cairo_rotate(c.cr(), -25 * M_PI / 180);
                   // These are the tips of the bow's arc, about (-4, 60) and its mirror. The
                   // offset 20, radius 62, angle and turn must equal the bow's, or the string
                   // would miss its ends.
                   double ex = -20 + 62 * std::cos(M_PI / 2.4), ey = 62 * std::sin(M_PI / 2.4);
                   c.curve({{ex, -ey}, {ex, ey}});
                   c.stroke(pal::outline, 2.5);
                   c.restore();
                 },
                 "the bow string, same frame as the bow"});
  out.push_back({"Arroow.png", 130, 70,
                 [](Canvas& c) {
                   c.save();
                   // The shaft, head and feathers are laid out along the x axis around the canvas
                   // centre and then turned together, so the turn leaves the centre point in
                   // place.
                   cairo_translate(c.cr(), 65, 35);
                   cairo_rotate(c.cr(), -27 * M_PI / 180);
                   c.curve({{-52, 0}, {44, 0}});
                   c.stroke(pal::outline, 7);
                   c.curve({{-52, 0}, {44, 0}});
                   c.stroke(pal::wood, 4);
                   c.polygon({{40, -9}, {60, 0}, {40, 9}});
                   c.fill(pal::silver, 3);
                   // The fourth point, at x -46, notches the back of the feathers into a chevron.
                   c.polygon({{-56, -10}, {-40, 0}, {-56, 10}, {-46, 0}});
                   c.fill(pal::red, 2);
                   c.restore();
                 },
                 "its centre is where shots start; drawn pointing about 27 degrees above +x"});
  out.push_back({"CloseNormal.png", 30, 30,
                 [](Canvas& c) {
                   c.circle(15, 15, 11);
                   c.fill(pal::red.withAlpha(0.8), 2);
                 },
                 "the shot's hit point (its box is the arrow's collider); invisible markers"});
  out.push_back({"Icon.png", 100, 120,
                 [](Canvas& c) {
                   c.ellipse(50, 60, 46, 56);
                   c.fill(pal::red.withAlpha(0.3), 3, pal::red);
                 },
                 "balloon hit box (invisible), at 0.75 and wobbling"});
  // Indexed by balloon number minus one; each drawer copies its colour because this array ends
  // with the function.
  const Rgba balloons[3] = {pal::red, pal::blue, pal::yellow};
  for (int i = 1; i <= 3; ++i) {
    out.push_back({numbered("balloon", i, ".png"), 110, 150,
                   [b = balloons[i - 1]](Canvas& c) {
                     // The string starts at y 118, the bottom of the balloon's ellipse (62 + 56).
                     // The knot, drawn later from y 112 to 120, hides the join.
                     c.curve({{55, 118}, {62, 132}, {50, 148}});
                     c.stroke(pal::outline, 2.5);
                     c.ellipse(55, 62, 48, 56);
                     c.fill(b, 4);
                     c.polygon({{48, 120}, {62, 120}, {55, 112}});
                     c.fill(b, 3);
                     c.shine(36, 40, 10, 16);
                   },
                   ""});
  }
  // Jumping pig.
  out.push_back({"jumpingPig_bg.png", 768, 1600,
                 [](Canvas& c) {
                   gradient(c, rgb(60, 150, 220), rgb(60, 150, 220));
                   // Ripples repeat every 400 rows: the tile is vertically seamless.
                   for (int rep = 0; rep < 4; ++rep) {
                     for (int i = 0; i < 5; ++i) {
                       // The ripples are 80 apart and the last of a block sits at 360, so the next
                       // block's first, at 440, keeps the spacing, also across the tile's seam.
                       // For i = 4, x is 60 + 668 - 640 = 88.
                       double y = rep * 400 + 40 + i * 80, x = 60 + (i * 167) % 640;
                       c.curve({{x, y}, {x + 30, y - 8}, {x + 60, y}});
                       c.stroke(pal::white.withAlpha(0.4), 4);
                     }
                   }
                 },
                 "768 x 1600 stacked 15 times: covers the river up to the exit"});
  out.push_back(
      {"jump-bg.png", 768, 400,
       [](Canvas& c) {
         // The shape runs past the left, right and bottom edges, so only the wavy upper bank shows
         // an outline. The sand painted next starts lower and leaves a green strip along the
         // water.
         c.blob({{-20, 120}, {200, 80}, {400, 110}, {600, 70}, {800, 110}, {800, 420}, {-20, 420}});
         c.fill(pal::green, 5);
         c.blob({{-20, 200}, {300, 170}, {500, 200}, {800, 180}, {800, 420}, {-20, 420}});
         c.fill(rgb(210, 180, 120));
       },
       "the start bank across the bottom"});
  out.push_back({"jumping_tiles.png", 640, 300,
                 [](Canvas& c) {
                   for (int i = 0; i < 8; ++i) {
                     // Planks 70 wide every 78 leave gaps of 8, and the last ends at 626 of 640.
                     // The two crossbars come afterwards so that they lie over the planks, 60 from
                     // the top and bottom.
                     c.roundRect(10 + i * 78, 10, 70, 280, 10);
                     c.fill(i % 2 ? pal::wood : pal::wood.darker(0.08), 4);
                   }
                   c.roundRect(0, 60, 640, 18, 6);
                   c.fill(pal::woodDark, 3);
                   c.roundRect(0, 222, 640, 18, 6);
                   c.fill(pal::woodDark, 3);
                 },
                 "wooden crossing; the crack points are fractions of its size"});
  out.push_back({"jumpingPig_crack.png", 60, 40,
                 [](Canvas& c) {
                   c.curve({{6, 20}, {20, 12}, {30, 26}, {42, 10}, {54, 22}});
                   c.stroke(pal::outline, 4);
                 },
                 "marks a crack point"});
  out.push_back({"hidden.png", 10, 10, invisible(), "exit marker, never seen"});
  // With a width of 170 the hit radius is 85 before scaling. The landed picture must keep this
  // width, or the radius would change with it.
  out.push_back({"jumping_stone_1.png", 170, 150, stone(false), "hit radius = width / 2 x scale"});
  out.push_back({"jumping_stone_2.png", 170, 150, stone(true), "same size as stone 1"});
  out.push_back({"jumping_stone_4.png", 170, 150,
                 [](Canvas& c) {
                   c.ellipse(85, 75, 80, 66);
                   c.stroke(pal::white.withAlpha(0.6), 4);
                   c.ellipse(85, 75, 64, 52);
                   c.stroke(pal::white.withAlpha(0.4), 3);
                 },
                 "ripple under a stone"});
  for (int i = 1; i <= 4; ++i) {
    out.push_back({numbered("Pig_character", i, ".png"), 110, 130, pig(i),
                   "all four one size: their box times the hop scale is the crack test area"});
  }
  for (int i = 1; i <= 6; ++i) {
    // The count of six is built into splash, which divides by 6 and treats frame 6 as the final
    // ripple.
    out.push_back({numbered("jumpingpig_water_", i, ".png"), 160, 160, splash(i),
                   "splash frames share a canvas; frame 6 is a faint ripple"});
  }
  // Jelly shooter.
  out.push_back({"shootjelly_bg.png", 768, 1024,
                 [](Canvas& c) {
                   gradient(c, rgb(40, 30, 90), rgb(120, 60, 160));
                   for (int i = 0; i < 50; ++i) {
                     // Fixed steps wrapped at the canvas size scatter the dots the same way on
                     // each run, with radii cycling through 2, 3 and 4.
                     c.circle((i * 151) % 768, (i * 263) % 1024, 2 + i % 3);
                     c.fill(pal::white.withAlpha(0.6));
                   }
                 },
                 "768 x 1024"});
  out.push_back({"shootjelly_shoes.png", 120, 60,
                 [](Canvas& c) { drawIcon(c, Icon::Shoes, 60, 30, 110, pal::red); }, ""});
  out.push_back({"shootjelly_cloth.png", 160, 120,
                 [](Canvas& c) {
                   c.roundRect(20, 10, 120, 100, 30);
                   c.fill(pal::blue, 4);
                   // The stripe is centred on the jacket: x 70 to 90 on a canvas 160 wide.
                   c.roundRect(70, 10, 20, 100, 4);
                   c.fill(pal::yellow);
                 },
                 ""});
  // The shape is symmetrical about x 25, the canvas middle, so the same drawer serves the left and
  // the right hand.
  auto handPic = [](Canvas& c) {
    c.roundRect(15, 4, 20, 40, 10);
    c.fill(pal::fur, 3);
    c.circle(25, 44, 13);
    c.fill(pal::skin, 3);
  };
  out.push_back({"shootjelly_left_hand.png", 50, 60, handPic, ""});
  out.push_back({"shootjelly_right_hand.png", 50, 60, handPic, ""});
  out.push_back({"shootjelly_gun.png", 40, 120,
                 [](Canvas& c) {
                   c.roundRect(10, 4, 20, 80, 6);
                   c.fill(pal::lime, 3);
                   // The orange part overlaps the barrel from y 70 to 84 and covers its end, so it
                   // must be drawn second.
                   c.roundRect(4, 70, 32, 46, 8);
                   c.fill(pal::orange, 3);
                 },
                 "barrel up; the muzzle at (w/2, h/1.1) starts shots just under the loss line"});
  out.push_back({"shootjelly_hair.png", 110, 100,
                 [](Canvas& c) {
                   c.circle(55, 54, 44);
                   c.fill(pal::fur, 4);
                   // A darker patch on the crown and no face, since the head is seen from the
                   // back.
                   c.ellipse(55, 30, 30, 14);
                   c.fill(pal::furDark);
                 },
                 "the monkey's head from behind; the aiming reference"});
  out.push_back({"Phase2_ball.png", 30, 30,
                 [](Canvas& c) {
                   c.circle(15, 15, 12);
                   c.fill(pal::yellow, 3, pal::orange);
                 },
                 "bullet box"});
  // Eleven jellies match the eleven colours in jelly; a twelfth would repeat the first colour and
  // differ only in its mouth.
  for (int i = 1; i <= 11; ++i) {
    out.push_back({numbered("jellie_", i, ".png"), 100, 100, jelly(i), "jelly box"});
  }
  return out;
}

}  // namespace assetgen
