/*
 * Draws the icon set and the faces of buttons and boards as vector shapes on a Canvas. drawIcon
 * maps a box of about 100 units, centred on the origin with y pointing down, to the wanted place,
 * angle and size, and then picks the shapes by icon. Later shapes cover earlier ones, so the order
 * of the calls within a case is the stacking order. Where a line needs a rim, the same curve is
 * stroked twice, first wide in the outline colour and then narrower on top. buttonFace and
 * boardFace work in canvas pixels instead and take their proportions from the canvas size.
 */
#include "Icons.h"

#include <cairo.h>

#include <cmath>

namespace assetgen {
namespace {

constexpr double L = 4;  // outline width in the 100-unit box

// Works from the outer band inwards, with r as the middle line of the outer one. Stepping the
// radius by the band width makes neighbours touch: r = 44 and band = 7 give radii 44, 37, 30, 23,
// 16 and 9. The innermost radius, r - 5 * band, must stay positive.
void rainbowBands(Canvas& c, double cx, double cy, double r, double band) {
  const Rgba cols[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue, pal::purple};
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(c.cr());
    // With y pointing down, the angles from pi to 2 pi run over the top, so this is an upward arch
    // from left to right. The path is cleared first because cairo_arc would join a leftover point
    // to the arc with a line.
    cairo_arc(c.cr(), cx, cy, r - i * band, M_PI, 2 * M_PI);
    c.stroke(cols[i], band, false);
  }
}

void bottle(Canvas& c, const Rgba& body, const Rgba& cap) {
  c.roundRect(-22, -18, 44, 62, 12);
  c.fill(body, L);
  // The cap reaches down to y = -16 while the body starts at -18, so the two overlap and no gap
  // shows.
  c.roundRect(-10, -38, 20, 22, 4);
  c.fill(cap, L);
  c.roundRect(-14, 0, 28, 22, 5);
  c.fill(pal::white.withAlpha(0.85));
  c.shine(-12, -6, 4, 10);
}

}  // namespace

// Draws one icon centred on (cx, cy). tint reaches just those cases that use it; the others have
// fixed colours. An icon with no case draws nothing, and the canvas state is still restored.
void drawIcon(Canvas& c, Icon icon, double cx, double cy, double size, const Rgba& tint,
              double angleDeg) {
  cairo_t* cr = c.cr();
  c.save();
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  // Scaling comes last in the chain, so it acts on the icon's own coordinates first and the centre
  // stays at (cx, cy). At size 200 the factor is 2, and the point (40, 0) lands 80 units from the
  // centre.
  cairo_scale(cr, size / 100, size / 100);
  switch (icon) {
    case Icon::Vacuum:
      c.roundRect(-44, 4, 54, 36, 14);
      c.fill(pal::red, L);
      c.circle(-32, 40, 8);
      c.fill(pal::grey, L);
      c.circle(0, 40, 8);
      c.fill(pal::grey, L);
      // The hose is 12 wide in the outline colour and 6 wide in grey, which leaves a rim of 3 on
      // either side. The nozzle follows so that it covers the upper end.
      c.curve({{4, 10}, {26, -10}, {30, -36}});
      c.stroke(pal::outline, 12);
      c.curve({{4, 10}, {26, -10}, {30, -36}});
      c.stroke(pal::grey, 6);
      c.polygon({{20, -44}, {46, -44}, {40, -30}, {26, -30}});
      c.fill(pal::silver, L);
      c.shine(-24, 12, 10, 4);
      break;
    case Icon::DustShower:
      c.curve({{-36, 40}, {-36, -20}, {-10, -36}, {14, -26}});
      c.stroke(pal::outline, 14);
      c.curve({{-36, 40}, {-36, -20}, {-10, -36}, {14, -26}});
      c.stroke(pal::silver, 8);
      c.polygon({{4, -30}, {30, -40}, {40, -10}, {16, -4}});
      c.fill(pal::silver, L);
      for (int i = 0; i < 5; ++i) {
        // 8 * i is taken modulo 14 before the 6 is added, which scatters the drops: for i from 0
        // to 4, y is 6, 14, 8, 16 and 10 while x moves evenly from 18 to 42.
        c.ellipse(18 + 6 * i, 6 + 8 * i % 14, 3, 6, -20);
        c.fill(pal::water, 1.5);
      }
      break;
    case Icon::ToothBrush:
      c.roundRect(-44, -6, 70, 14, 7);
      c.fill(pal::blue, L);
      c.roundRect(16, -10, 30, 20, 5);
      c.fill(pal::blue, L);
      for (int i = 0; i < 4; ++i) {
        // The tufts start at x = 19, 25.5, 32 and 38.5 and end at 43.5, within the head's 16 to
        // 46. They reach one unit below its top edge, so they look rooted in it.
        c.roundRect(19 + 6.5 * i, -26, 5, 17, 2);
        c.fill(pal::white, 2);
      }
      c.shine(-20, -2, 12, 2);
      break;
    case Icon::Shampoo:
      bottle(c, pal::purple, pal::pink);
      // The dot sits in the middle of the white label that bottle draws from y = 0 to 22.
      c.circle(0, 11, 6);
      c.fill(pal::pink);
      break;
    case Icon::Sponge:
      c.roundRect(-40, -26, 80, 52, 14);
      c.fill(pal::yellow, L);
      for (Pt p : {Pt{-24, -10}, Pt{-6, 8}, Pt{16, -12}, Pt{26, 10}, Pt{-22, 14}, Pt{4, -14}}) {
        c.circle(p.x, p.y, 4.5);
        c.fill(rgb(230, 170, 30));
      }
      c.circle(30, -30, 8);
      c.fill(pal::white.withAlpha(0.9), 2, pal::sky);
      break;
    case Icon::Towel:
      c.roundRect(-38, -34, 76, 68, 10);
      c.fill(pal::teal, L);
      for (int i = 0; i < 3; ++i) {
        c.curve({{-38, 14.0 + 7 * i}, {38, 14.0 + 7 * i}});
        c.stroke(pal::white, 3);
      }
      // The fold at the top edge comes last, over the towel's own outline.
      c.roundRect(-38, -34, 76, 14, 6);
      c.fill(pal::teal.lighter(0.3), 2);
      break;
    case Icon::HairDryer:
      c.roundRect(-2, 2, 18, 44, 8);
      c.fill(pal::pink.darker(0.1), L);
      c.ellipse(-6, -12, 34, 22);
      c.fill(pal::pink, L);
      // The nozzle is drawn over the left end of the body, which hides the joint; the handle came
      // before the body for the same reason.
      c.roundRect(-46, -24, 24, 24, 6);
      c.fill(pal::pink.darker(0.1), L);
      c.circle(8, -12, 10);
      c.fill(pal::white, L);
      c.shine(-14, -22, 10, 4);
      break;
    case Icon::Comb:
      c.roundRect(-44, -24, 88, 18, 8);
      c.fill(pal::orange, L);
      for (int i = 0; i < 9; ++i) {
        // Nine teeth run from x = -40 to 41, inside the back's -44 to 44. They start 4 units above
        // its lower edge, so the two shapes join.
        c.roundRect(-40 + 9.5 * i, -10, 5, 32, 2);
        c.fill(pal::orange, 2);
      }
      break;
    case Icon::NailCutter:
      c.polygon({{-8, -44}, {8, -44}, {14, 40}, {-14, 40}});
      c.fill(pal::silver, L);
      c.roundRect(-16, -48, 32, 12, 4);
      c.fill(pal::grey, L);
      // The lever is 10 wide in the outline colour and 5 wide in red. Its path starts at the
      // bottom left corner of the body, where it seems to hinge.
      c.curve({{-10, 40}, {-26, 0}, {-14, -30}});
      c.stroke(pal::outline, 10);
      c.curve({{-10, 40}, {-26, 0}, {-14, -30}});
      c.stroke(pal::red, 5);
      break;
    case Icon::Plucker:
      c.polygon({{-4, -44}, {4, -44}, {14, 40}, {6, 42}});
      c.fill(pal::silver, L);
      // The second arm mirrors the first and crosses it at the top; the cap then hides the
      // crossing.
      c.polygon({{-4, -44}, {4, -44}, {-6, 42}, {-14, 40}});
      c.fill(pal::silver, L);
      c.roundRect(-8, -48, 16, 12, 4);
      c.fill(pal::teal, L);
      break;
    case Icon::NailPaint:
      c.roundRect(-24, -4, 48, 46, 12);
      c.fill(tint, L);
      // The cap ends 2 units below the top of the bottle, so it covers the edge there.
      c.roundRect(-10, -44, 20, 42, 5);
      c.fill(pal::black, L);
      c.shine(-12, 8, 4, 10);
      break;
    case Icon::Headphones:
      cairo_new_path(cr);
      cairo_arc(cr, 0, 6, 36, M_PI, 2 * M_PI);
      c.stroke(pal::outline, 14);
      cairo_new_path(cr);
      cairo_arc(cr, 0, 6, 36, M_PI, 2 * M_PI);
      c.stroke(pal::navy.lighter(0.3), 8);
      // The cups are drawn after the band because its ends, at x = -36 and 36 and y = 6, must
      // disappear beneath them.
      c.roundRect(-48, 0, 22, 38, 9);
      c.fill(pal::red, L);
      c.roundRect(26, 0, 22, 38, 9);
      c.fill(pal::red, L);
      break;
    case Icon::Stethoscope:
      c.curve({{-22, -40}, {-26, 0}, {0, 22}, {26, 0}, {22, -40}});
      c.stroke(pal::outline, 10);
      c.curve({{-22, -40}, {-26, 0}, {0, 22}, {26, 0}, {22, -40}});
      c.stroke(pal::navy.lighter(0.2), 5);
      // This tube starts at the lowest point of the loop and ends under the chest piece, which is
      // drawn over it.
      c.curve({{0, 22}, {0, 34}, {20, 40}});
      c.stroke(pal::navy.lighter(0.2), 5);
      c.circle(28, 36, 12);
      c.fill(pal::silver, L);
      c.circle(-22, -42, 5);
      c.fill(pal::grey, 2);
      c.circle(22, -42, 5);
      c.fill(pal::grey, 2);
      break;
    case Icon::Thermometer:
      c.roundRect(-46, -8, 84, 16, 8);
      c.fill(pal::white, L);
      c.circle(-40, 0, 11);
      c.fill(pal::red, L);
      // The red column begins at the middle of the bulb, x = -40, so bulb and column read as one
      // filled shape.
      c.roundRect(-40, -3, 46, 6, 3);
      c.fill(pal::red);
      for (int i = 0; i < 5; ++i) {
        // Five marks hang from the upper edge at x = -14, -4, 6, 16 and 26.
        c.curve({{-14.0 + 10 * i, -8}, {-14.0 + 10 * i, -3}});
        c.stroke(pal::grey, 2);
      }
      break;
    case Icon::Syringe:
      c.roundRect(-12, -30, 24, 56, 5);
      c.fill(pal::white.withAlpha(0.9), L);
      // The liquid is 20 wide in a barrel of 24, which leaves 2 units of the barrel visible on
      // either side.
      c.roundRect(-10, -4, 20, 28, 3);
      c.fill(pal::lime);
      c.roundRect(-4, 26, 8, 16, 2);
      c.fill(pal::grey, L);
      c.roundRect(-18, 40, 36, 6, 3);
      c.fill(pal::grey, L);
      c.polygon({{-1.5, -30}, {1.5, -30}, {0.8, -48}, {-0.8, -48}});
      c.fill(pal::silver, 2);
      break;
    case Icon::XRayLens:
      // The handle goes first and starts about 31 units from the lens centre, just inside the
      // radius of 32, so the thick rim covers its end.
      c.curve({{14, 14}, {40, 40}});
      c.stroke(pal::outline, 18);
      c.curve({{14, 14}, {40, 40}});
      c.stroke(pal::woodDark, 11);
      c.circle(-8, -8, 32);
      c.fill(rgb(150, 230, 255, 0.8), 7, pal::navy);
      // a little bone inside the lens
      c.roundRect(-22, -12, 28, 8, 4);
      c.fill(pal::white, 2, pal::navy);
      c.shine(-18, -20, 8, 4);
      break;
    case Icon::Apple:
      c.blob({{0, -26}, {24, -34}, {40, -8}, {30, 30}, {0, 40}, {-30, 30}, {-40, -8}, {-24, -34}});
      c.fill(pal::red, L);
      c.curve({{0, -26}, {4, -44}});
      c.stroke(pal::woodDark, 6);
      c.ellipse(16, -40, 12, 6, -20);
      c.fill(pal::green, 3);
      c.shine(-20, -12, 7, 12);
      break;
    case Icon::Banana:
      // The banana is built with raw cairo calls: one curve along the outer side and one back
      // along the inner side. c.cr() is the same context that c.fill paints from, so the two
      // styles can be mixed.
      cairo_new_path(cr);
      cairo_move_to(cr, -40, -30);
      cairo_curve_to(cr, -36, 30, 30, 44, 44, 10);
      cairo_curve_to(cr, 20, 26, -20, 14, -28, -34);
      cairo_close_path(cr);
      c.fill(pal::yellow, L);
      c.roundRect(-46, -42, 14, 14, 3);
      c.fill(pal::woodDark, 3);
      break;
    case Icon::Carrot:
      c.polygon({{-14, -22}, {14, -22}, {2, 46}, {-2, 46}});
      c.blob({{-16, -22}, {16, -22}, {8, 10}, {0, 46}, {-8, 10}});
      c.fill(pal::orange, L);
      for (int i = 0; i < 3; ++i) {
        // The marks shift right and get shorter further down, 10, 9 and 8 units across, to follow
        // the carrot's taper.
        c.curve({{-8.0 + 3 * i, -6.0 + 14 * i}, {2.0 + 2 * i, -4.0 + 14 * i}});
        c.stroke(pal::orange.darker(0.3), 2.5);
      }
      for (int i = -1; i <= 1; ++i) {
        // i also sets the tilt, so the leaves at x = -8, 0 and 8 lean by -20, 0 and 20 degrees and
        // fan out.
        c.ellipse(8.0 * i, -36, 6, 14, 20.0 * i);
        c.fill(pal::green, 3);
      }
      break;
    case Icon::Cucumber:
      c.roundRect(-18, -44, 36, 88, 18);
      c.fill(pal::green, L);
      for (Pt p : {Pt{-6, -26}, Pt{6, -10}, Pt{-6, 6}, Pt{6, 22}, Pt{-4, 34}}) {
        c.circle(p.x, p.y, 2.5);
        c.fill(pal::darkGreen);
      }
      c.shine(-8, -16, 3, 14);
      break;
    case Icon::Mango:
      c.blob({{-10, -36}, {26, -30}, {40, 4}, {22, 36}, {-14, 38}, {-36, 10}, {-32, -24}});
      c.fillVertical(rgb(255, 190, 40), rgb(250, 110, 50), -40, 40, L);
      c.ellipse(-4, -42, 12, 6, -20);
      c.fill(pal::green, 3);
      c.shine(-16, -10, 6, 12);
      break;
    case Icon::Milk:
      c.roundRect(-20, -20, 40, 62, 12);
      c.fill(pal::white, L);
      c.roundRect(-20, 8, 40, 34, 10);
      c.fill(pal::cream);
      // The cream shape has the same width as the bottle and has painted over the inner half of
      // its outline, so the outline is stroked again on top.
      c.roundRect(-20, -20, 40, 62, 12);
      c.stroke(pal::outline, L);
      c.roundRect(-14, -30, 28, 12, 4);
      c.fill(pal::sky, L);
      c.polygon({{-6, -30}, {6, -30}, {3, -46}, {-3, -46}});
      c.fill(rgb(250, 200, 150), L);
      for (int i = 0; i < 3; ++i) {
        // The 0.0 makes the sum a double; an int variable inside these braces would be a narrowing
        // conversion, which C++ rejects.
        c.curve({{-20, 0.0 + 10 * i}, {-10, 0.0 + 10 * i}});
        c.stroke(pal::grey, 2);
      }
      break;
    case Icon::Ribbon:
      c.polygon({{0, 0}, {-42, -24}, {-42, 24}});
      c.fill(tint, L);
      c.polygon({{0, 0}, {42, -24}, {42, 24}});
      c.fill(tint, L);
      c.polygon({{-6, 4}, {-18, 36}, {-6, 30}, {0, 38}, {0, 6}});
      c.fill(tint.darker(0.15), 3);
      // The knot comes last and hides the point where both loops and the tails meet.
      c.circle(0, 0, 10);
      c.fill(tint.darker(0.1), L);
      break;
    case Icon::Cap:
      cairo_new_path(cr);
      cairo_arc(cr, -4, 8, 36, M_PI, 2 * M_PI);
      // Closing the arc gives the dome a straight base at y = 8, which the brim, from 4 to 16,
      // then covers.
      cairo_close_path(cr);
      c.fill(tint, L);
      c.roundRect(-44, 4, 92, 12, 6);
      c.fill(tint.darker(0.2), L);
      c.circle(-4, -30, 6);
      c.fill(pal::white, 3);
      break;
    case Icon::Dress:
      // The outline runs clockwise from the left of the neckline and is symmetric about x = 0; a
      // change on one side needs its mirror on the other.
      c.polygon({{-16, -40},
                 {16, -40},
                 {36, -24},
                 {26, -10},
                 {18, -16},
                 {34, 42},
                 {-34, 42},
                 {-18, -16},
                 {-26, -10},
                 {-36, -24}});
      c.fill(tint, L);
      c.curve({{-16, -40}, {0, -30}, {16, -40}});
      c.stroke(pal::outline, 3);
      c.roundRect(-20, 2, 40, 7, 3);
      c.fill(tint.darker(0.2));
      break;
    case Icon::Goggles:
      // The bridge is drawn first so that both frames cover its ends.
      c.curve({{-20, -2}, {0, -8}, {20, -2}});
      c.stroke(pal::outline, 6);
      c.roundRect(-46, -16, 40, 32, 14);
      c.fill(tint, L);
      c.roundRect(6, -16, 40, 32, 14);
      c.fill(tint, L);
      c.roundRect(-40, -10, 28, 20, 9);
      c.fill(rgb(60, 60, 80, 0.85));
      c.roundRect(12, -10, 28, 20, 9);
      c.fill(rgb(60, 60, 80, 0.85));
      c.shine(-30, -4, 5, 3);
      c.shine(22, -4, 5, 3);
      break;
    case Icon::Shoes:
      c.blob({{-44, 4}, {-38, -16}, {-20, -18}, {-8, -4}, {4, 8}, {6, 20}, {-44, 20}});
      c.fill(tint, L);
      c.roundRect(-46, 16, 54, 8, 4);
      c.fill(pal::white, 3);
      // The second shoe is drawn over the toe of the first, which places it in front.
      c.blob({{4, -6}, {10, -24}, {28, -26}, {38, -12}, {48, 0}, {50, 12}, {4, 12}});
      c.fill(tint, L);
      c.roundRect(2, 10, 50, 8, 4);
      c.fill(pal::white, 3);
      break;
    case Icon::Gear:
      c.star(0, 0, 8, 44, 34, -90);
      c.fill(pal::white, L);
      c.circle(0, 0, 14);
      c.fill(tint, L);
      break;
    case Icon::Home:
      // Roof and walls are one polygon: the eaves reach x = 40 and the walls stand at 30. The door
      // ends at y = 36, level with the floor.
      c.polygon({{-40, -4}, {0, -40}, {40, -4}, {30, -4}, {30, 36}, {-30, 36}, {-30, -4}});
      c.fill(pal::white, L);
      c.roundRect(-10, 10, 20, 26, 4);
      c.fill(tint, 3);
      break;
    // Both states share the speaker body and differ in what stands to its right: two waves for on,
    // a red cross for off.
    case Icon::SpeakerOn:
    case Icon::SpeakerOff:
      c.polygon({{-40, -12}, {-22, -12}, {0, -34}, {0, 34}, {-22, 12}, {-40, 12}});
      c.fill(pal::white, L);
      if (icon == Icon::SpeakerOn) {
        for (int i = 0; i < 2; ++i) {
          cairo_new_path(cr);
          // The waves have radii 16 and 30 and span 56.25 degrees above and below the axis,
          // opening to the right.
          cairo_arc(cr, 4, 0, 16 + 14 * i, -M_PI / 3.2, M_PI / 3.2);
          c.stroke(pal::white, 7);
        }
      } else {
        c.curve({{12, -16}, {40, 16}});
        c.stroke(pal::red, 9);
        c.curve({{12, 16}, {40, -16}});
        c.stroke(pal::red, 9);
      }
      break;
    case Icon::Share:
      // The lines are drawn in a loop of their own, before the circles, so that no line runs
      // across a finished circle.
      for (Pt p : {Pt{-26, 0}, Pt{24, -26}, Pt{24, 26}}) {
        c.curve({{-26, 0}, p});
        c.stroke(pal::white, 7);
      }
      for (Pt p : {Pt{-26, 0}, Pt{24, -26}, Pt{24, 26}}) {
        c.circle(p.x, p.y, 13);
        c.fill(pal::white, L);
      }
      break;
    case Icon::ArrowLeft:
    case Icon::ArrowRight:
    case Icon::ArrowUp:
    case Icon::ArrowDown: {
      // The polygon below points right and the angle turns it. As y points down, a positive angle
      // turns clockwise: 90 gives down, and -90 takes the tip from (40, 0) to (0, -40), which is
      // up.
      double a = icon == Icon::ArrowRight  ? 0
                 : icon == Icon::ArrowLeft ? 180
                 : icon == Icon::ArrowUp   ? -90
                                           : 90;
      c.save();
      cairo_rotate(cr, a * M_PI / 180);
      c.polygon({{-36, -14}, {4, -14}, {4, -34}, {40, 0}, {4, 34}, {4, 14}, {-36, 14}});
      c.fill(pal::white, L);
      c.restore();
      break;
    }
    case Icon::Play:
      c.polygon({{-22, -34}, {36, 0}, {-22, 34}});
      c.fill(pal::white, L);
      break;
    case Icon::Close:
      // Both dark bars come before both white ones. Finishing one bar first would let the second
      // bar's dark edge cut across its white.
      c.curve({{-24, -24}, {24, 24}});
      c.stroke(pal::outline, 20);
      c.curve({{-24, 24}, {24, -24}});
      c.stroke(pal::outline, 20);
      c.curve({{-24, -24}, {24, 24}});
      c.stroke(pal::white, 12);
      c.curve({{-24, 24}, {24, -24}});
      c.stroke(pal::white, 12);
      break;
    case Icon::Tick:
      c.curve({{-32, 0}, {-10, 24}, {34, -26}});
      // Widths of 22 and 13 leave a dark rim of 4.5 on either side.
      c.stroke(pal::outline, 22);
      c.curve({{-32, 0}, {-10, 24}, {34, -26}});
      c.stroke(pal::green, 13);
      break;
    case Icon::Lock:
      cairo_new_path(cr);
      // The shackle is a half circle whose ends stop at y = -10, the top edge of the body, so the
      // body drawn afterwards closes it off.
      cairo_arc(cr, 0, -10, 22, M_PI, 2 * M_PI);
      c.stroke(pal::outline, 16);
      cairo_new_path(cr);
      cairo_arc(cr, 0, -10, 22, M_PI, 2 * M_PI);
      c.stroke(pal::silver, 9);
      c.roundRect(-34, -10, 68, 52, 10);
      c.fill(pal::gold, L);
      c.circle(0, 10, 7);
      c.fill(pal::outline);
      c.roundRect(-3, 12, 6, 16, 2);
      c.fill(pal::outline);
      break;
    case Icon::Globe:
      c.circle(0, 0, 40);
      c.fill(pal::sky, L);
      c.blob({{-26, -22}, {-4, -30}, {6, -14}, {-6, 0}, {-20, 6}, {-30, -6}});
      c.fill(pal::green, 3);
      c.blob({{8, 6}, {28, 0}, {32, 20}, {16, 32}, {4, 22}});
      c.fill(pal::green, 3);
      // The grid lines are translucent and come after the land, so they run over sea and land
      // alike.
      c.ellipse(0, 0, 18, 40);
      c.stroke(pal::white.withAlpha(0.6), 3);
      c.curve({{-40, 0}, {40, 0}});
      c.stroke(pal::white.withAlpha(0.6), 3);
      break;
    case Icon::GamePad:
      c.roundRect(-44, -22, 88, 46, 22);
      c.fill(pal::purple, L);
      // Two bars crossing at (-20, 0), 24 by 8 and 8 by 24, form the direction pad.
      c.roundRect(-32, -4, 24, 8, 2);
      c.fill(pal::white);
      c.roundRect(-24, -12, 8, 24, 2);
      c.fill(pal::white);
      c.circle(18, -6, 6);
      c.fill(pal::yellow, 2);
      c.circle(30, 6, 6);
      c.fill(pal::red, 2);
      break;
    case Icon::Star:
      c.star(0, 2, 5, 44, 20);
      c.fill(pal::yellow, L);
      c.shine(-10, -8, 6, 4);
      break;
    case Icon::Coin:
      c.circle(0, 0, 42);
      c.fill(pal::gold, L);
      c.circle(0, 0, 30);
      c.fill(pal::yellow, 3, pal::gold.darker(0.2));
      c.star(0, 2, 5, 18, 8);
      c.fill(pal::gold.darker(0.1));
      c.shine(-18, -18, 8, 5);
      break;
    case Icon::Replay:
      cairo_new_path(cr);
      // The arc runs clockwise from -36 to 261 degrees, that is 297 in all, and leaves a gap of 63
      // at the upper right for the arrowhead.
      cairo_arc(cr, 0, 0, 28, -M_PI * 0.2, M_PI * 1.45);
      c.stroke(pal::outline, 18);
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 28, -M_PI * 0.2, M_PI * 1.45);
      c.stroke(pal::white, 10);
      c.polygon({{10, -44}, {36, -26}, {8, -10}});
      c.fill(pal::white, L);
      break;
    case Icon::Pause:
      // The bars cover x = -26 to -8 and 8 to 26, so the pair is centred with a gap of 16.
      c.roundRect(-26, -32, 18, 64, 5);
      c.fill(pal::white, L);
      c.roundRect(8, -32, 18, 64, 5);
      c.fill(pal::white, L);
      break;
    case Icon::Clock:
      c.circle(0, 0, 40);
      c.fill(pal::white, L + 2);
      c.curve({{0, 0}, {0, -26}});
      c.stroke(pal::outline, 6);
      c.curve({{0, 0}, {18, 8}});
      c.stroke(pal::red, 6);
      for (int i = 0; i < 12; ++i) {
        // The dots stand 30 degrees apart, on a circle of radius 32 inside the face's 40.
        double a = i * M_PI / 6;
        c.circle(32 * std::cos(a), 32 * std::sin(a), 2.5);
        c.fill(pal::outline);
      }
      break;
    case Icon::Note:
      c.ellipse(-12, 26, 16, 12, -20);
      c.fill(tint, L);
      // The stem ends at y = 26, the height of the head's centre, and overlaps the head's right
      // side so that the two join.
      c.roundRect(0, -36, 7, 62, 3);
      c.fill(tint, 3);
      c.blob({{4, -38}, {30, -26}, {26, -10}, {6, -20}});
      c.fill(tint, 3);
      break;
    case Icon::Heart:
      c.heart(0, 4, 60);
      c.fill(tint, L);
      c.shine(-14, -10, 6, 4);
      break;
    case Icon::Pencil:
      c.polygon({{-10, -44}, {10, -44}, {10, 26}, {0, 46}, {-10, 26}});
      c.fill(tint, L);
      c.roundRect(-3, -40, 6, 62, 3);
      c.fill(pal::white.withAlpha(0.3));
      c.polygon({{-10, 26}, {10, 26}, {0, 46}});
      c.fill(pal::skin, 3);
      // The wooden tip narrows from a half width of 10 at y = 26 to 0 at y = 46, which makes it 3
      // at y = 40. The lead starts with that width, so its sides lie on the cone's.
      c.polygon({{-3, 40}, {3, 40}, {0, 46}});
      c.fill(tint);
      c.roundRect(-10, -48, 20, 12, 4);
      c.fill(pal::pink, 3);
      break;
    case Icon::Highlighter:
      c.roundRect(-14, -44, 28, 64, 6);
      c.fill(tint, L);
      c.polygon({{-14, 20}, {14, 20}, {10, 36}, {-10, 36}});
      c.fill(pal::grey, 3);
      c.polygon({{-8, 36}, {8, 36}, {8, 46}, {-8, 40}});
      c.fill(tint.darker(0.1), 3);
      break;
    case Icon::Chalk:
      c.roundRect(-12, -40, 24, 80, 6);
      c.fill(tint.lighter(0.4), L);
      c.roundRect(-12, -10, 24, 30, 2);
      c.fill(pal::white.withAlpha(0.7));
      break;
    case Icon::TwoColourPen:
      // The left half takes the tint and the right half stays blue; both meet at x = 0.
      c.polygon({{-12, -44}, {0, -44}, {0, 30}, {-12, 30}});
      c.fill(tint, 3);
      c.polygon({{0, -44}, {12, -44}, {12, 30}, {0, 30}});
      c.fill(pal::blue, 3);
      c.polygon({{-12, 30}, {12, 30}, {0, 48}});
      c.fill(pal::skin, 3);
      break;
    case Icon::RainbowPen:
      // The arches are drawn first so that the pen stands in front of them.
      rainbowBands(c, 0, 22, 44, 7);
      c.polygon({{-8, -40}, {8, -40}, {8, 10}, {0, 24}, {-8, 10}});
      c.fill(pal::white, 3);
      break;
    case Icon::Brush:
      c.roundRect(-6, -46, 12, 54, 5);
      c.fill(pal::wood, 3);
      // The metal ring covers y = 4 to 14: it hides the end of the handle at 8 and ends where the
      // bristles begin.
      c.roundRect(-9, 4, 18, 10, 2);
      c.fill(pal::silver, 3);
      c.blob({{-10, 14}, {10, 14}, {8, 34}, {0, 46}, {-8, 34}});
      c.fill(tint, 3);
      break;
    case Icon::Eraser:
      c.save();
      // cairo_rotate takes radians, so this is about 34 degrees, anticlockwise on screen. The
      // inner save and restore keep the tilt to the eraser.
      cairo_rotate(cr, -0.6);
      c.roundRect(-36, -16, 72, 32, 8);
      c.fill(pal::pink, L);
      // The sleeve repeats the left end of the block, 28 of its 72 units, with the same height and
      // corner radius so that the edges coincide.
      c.roundRect(-36, -16, 28, 32, 8);
      c.fill(pal::blue, L);
      c.restore();
      break;
    case Icon::Sticker:
      c.star(0, 2, 5, 44, 22);
      c.fill(pal::yellow, L);
      c.polygon({{16, 14}, {36, 14}, {16, 34}});
      c.fill(pal::white, 3);
      c.circle(-8, -2, 4);
      c.fill(pal::outline);
      c.circle(8, -2, 4);
      c.fill(pal::outline);
      break;
    case Icon::Magic:
      c.curve({{-34, 34}, {16, -16}});
      c.stroke(pal::outline, 12);
      c.curve({{-34, 34}, {16, -16}});
      c.stroke(pal::purple, 6);
      // The star is drawn over the upper end of the stick.
      c.star(22, -22, 5, 20, 9);
      c.fill(pal::yellow, 3);
      break;
    case Icon::Hand:
      c.roundRect(-8, -46, 16, 50, 8);
      c.fill(pal::skin, L);
      // The palm follows the finger and covers its lower end; the short lines after it mark the
      // folded fingers.
      c.blob({{-24, -6}, {20, -8}, {28, 16}, {18, 40}, {-14, 42}, {-28, 20}});
      c.fill(pal::skin, L);
      c.curve({{-14, -2}, {-14, 10}});
      c.stroke(pal::skinShade.darker(0.2), 3);
      c.curve({{4, -4}, {4, 8}});
      c.stroke(pal::skinShade.darker(0.2), 3);
      c.roundRect(-16, 36, 34, 12, 4);
      c.fill(pal::blue, 3);
      break;
    case Icon::Trophy:
      c.polygon({{-30, -36}, {30, -36}, {22, 4}, {-22, 4}});
      c.fill(pal::gold, L);
      c.roundRect(-6, 4, 12, 22, 3);
      c.fill(pal::gold, 3);
      c.roundRect(-24, 26, 48, 14, 4);
      c.fill(pal::woodDark, 3);
      break;
    case Icon::Flower:
      for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5;
        // The petals are 72 degrees apart, so neighbouring centres lie about 26 units from each
        // other. With a radius of 17 they overlap, and the disc drawn afterwards hides where they
        // come together.
        c.circle(22 * std::cos(a), 22 * std::sin(a), 17);
        c.fill(tint, 3);
      }
      c.circle(0, 0, 14);
      c.fill(pal::yellow, 3);
      break;
    case Icon::Sun:
      for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // The rays start at radius 30, which is the disc's 28 plus half of its outline of 4, so
        // they appear to grow out of the edge.
        c.curve({{30 * std::cos(a), 30 * std::sin(a)}, {44 * std::cos(a), 44 * std::sin(a)}});
        c.stroke(pal::orange, 6);
      }
      c.circle(0, 0, 28);
      c.fill(pal::yellow, L, pal::orange);
      c.circle(-9, -4, 3);
      c.fill(pal::outline);
      c.circle(9, -4, 3);
      c.fill(pal::outline);
      c.curve({{-10, 8}, {0, 14}, {10, 8}});
      c.stroke(pal::outline, 3);
      break;
    case Icon::Moon:
      c.circle(0, 0, 38);
      c.fill(pal::yellow, L);
      c.circle(20, -12, 32);
      // CLEAR makes the pixels of the second circle transparent whatever the colour, which leaves
      // a crescent. It also removes what the canvas already held there, so a background has to be
      // added after this icon or on another surface. OVER must come back before normal drawing
      // goes on.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_fill(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      break;
    case Icon::Balloon:
      // The string comes first, so the balloon and its knot cover the upper end.
      c.curve({{0, 26}, {6, 36}, {-4, 48}});
      c.stroke(pal::outline, 2.5);
      c.ellipse(0, -8, 28, 34);
      c.fill(tint, L);
      c.polygon({{-5, 28}, {5, 28}, {0, 22}});
      c.fill(tint, 2);
      c.shine(-10, -20, 6, 10);
      break;
    case Icon::Fish:
      c.polygon({{22, 0}, {44, -20}, {44, 20}});
      c.fill(tint.darker(0.1), L);
      // The body reaches x = 26 and the tail starts at 22, so the body hides the tail's point.
      c.ellipse(-6, 0, 32, 22);
      c.fill(tint, L);
      c.circle(-22, -4, 5);
      c.fill(pal::white, 2);
      c.circle(-22, -4, 2);
      c.fill(pal::outline);
      break;
    case Icon::Butterfly:
      // s takes the values -1 and 1, which mirrors positions and tilt; the wings of the two sides
      // meet near x = 0, where the body drawn last covers them.
      for (int s = -1; s <= 1; s += 2) {
        c.ellipse(s * 20, -12, 20, 22, s * 20);
        c.fill(tint, L);
        c.ellipse(s * 16, 18, 14, 14);
        c.fill(tint.lighter(0.3), L);
      }
      c.roundRect(-5, -26, 10, 54, 5);
      c.fill(pal::outline);
      break;
    case Icon::Rainbow:
      // The bands have radii from 46 down to 6 and end at y = 26. The white puffs at the sides
      // cover the feet of the outer bands.
      rainbowBands(c, 0, 26, 46, 8);
      c.circle(-34, 28, 12);
      c.fill(pal::white, 3);
      c.circle(34, 28, 12);
      c.fill(pal::white, 3);
      break;
    case Icon::Cloud: {
      // Round puffs on a flat base: the outline is each puff drawn a little larger underneath,
      // so only the cloud's outer edge shows it.
      struct Puff {
        double x, y, r;
      };
      const Puff puffs[] = {{-28, 8, 16}, {-10, -6, 22}, {14, -12, 20}, {30, 4, 15}};
      const Rgba edge = pal::sky.darker(0.3);
      for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 draws the shapes 2 units larger in the edge colour and pass 1 draws them at their
        // own size in white: the first puff has radius 18, then 16. Running a whole pass before
        // the next keeps edges between puffs from showing.
        double grow = pass ? 0 : L / 2;
        const Rgba& col = pass ? pal::white : edge;
        for (const Puff& p : puffs) {
          c.circle(p.x, p.y, p.r + grow);
          c.fill(col);
        }
        // The base grows on all four sides, so its start moves back by grow and its size increases
        // by twice that: x goes from -40 to -42 and the width from 82 to 86.
        c.roundRect(-40 - grow, 2 - grow, 82 + 2 * grow, 20 + 2 * grow, 10 + grow);
        c.fill(col);
      }
      c.ellipse(-8, -12, 9, 5, -20);
      c.fill(pal::sky.lighter(0.7).withAlpha(0.6));
      break;
    }
    case Icon::Bone:
      c.roundRect(-30, -8, 60, 16, 6);
      c.fill(pal::white, L);
      for (Pt p : {Pt{-32, -9}, Pt{-32, 9}, Pt{32, -9}, Pt{32, 9}}) {
        c.circle(p.x, p.y, 10);
        c.fill(pal::white, L);
      }
      // The knobs' outlines run across the shaft, so its inside is filled once more without an
      // outline. At 14 units high against 16, it leaves the shaft's own edges standing.
      c.roundRect(-30, -7, 60, 14, 6);
      c.fill(pal::white);
      break;
    case Icon::Drop:
      c.blob({{0, -44}, {22, -4}, {24, 18}, {0, 40}, {-24, 18}, {-22, -4}});
      c.fill(tint, L);
      c.shine(-8, 6, 5, 9);
      break;
    case Icon::Bubble:
      c.circle(0, 0, 40);
      c.fill(pal::white.withAlpha(0.45), 4, pal::sky.darker(0.1));
      c.shine(-14, -16, 10, 6, 0.9);
      break;
    default:
      break;
  }
  c.restore();
}

}  // namespace assetgen

namespace assetgen {

void buttonFace(Canvas& c, const Rgba& colour, bool round, double margin) {
  double w = c.width() - 2 * margin, h = c.height() - 2 * margin;
  // The outline is 1/22 of the shorter side but at least 3: a side of 220 gives 10, and a side of
  // 44 would give 2 and is raised to 3.
  double lw = std::max(3.0, std::min(w, h) / 22);
  // Builds the path without painting it, so the rim and the face can share one shape; a larger
  // inset shrinks it evenly on every side.
  auto shape = [&](double inset) {
    if (round) {
      c.ellipse(c.width() / 2.0, c.height() / 2.0, w / 2 - inset, h / 2 - inset);
    } else {
      c.roundRect(margin + inset, margin + inset, w - 2 * inset, h - 2 * inset,
                  std::min(w, h) * 0.28);
    }
  };
  // A darker rim below gives the button depth.
  shape(0);
  c.fill(colour.darker(0.3), lw);
  c.save();
  // The face moves up by 5 percent of the height, 4 pixels on a height of 80, and uncovers the
  // darker shape at the bottom.
  cairo_translate(c.cr(), 0, -h * 0.05);
  shape(lw * 0.8);
  c.fillVertical(colour.lighter(0.25), colour, margin, margin + h);
  c.restore();
  // The gloss comes after the restore, so it is placed by the button's own box and not by the
  // raised face.
  c.ellipse(c.width() / 2.0, margin + h * 0.24, w * 0.32, h * 0.1);
  c.fill(pal::white.withAlpha(0.35));
}

void boardFace(Canvas& c, const Rgba& fill, const Rgba& frame, double radius, double margin) {
  double w = c.width() - 2 * margin, h = c.height() - 2 * margin;
  // The frame is 4.5 percent of the shorter side but at least 8: a side of 400 gives 18, and a
  // side of 100 gives 8 instead of 4.5.
  double fw = std::max(8.0, std::min(w, h) * 0.045);
  c.roundRect(margin, margin, w, h, radius);
  c.fill(frame, 4);
  // Taking the frame width off the radius keeps the inner corners concentric with the outer ones;
  // the floor of 4 covers boards whose radius is smaller than the frame.
  c.roundRect(margin + fw, margin + fw, w - 2 * fw, h - 2 * fw, std::max(4.0, radius - fw));
  c.fillVertical(fill.lighter(0.15), fill, margin, margin + h, 3, frame.darker(0.3));
  // Corner studs.
  for (Pt p :
       {Pt{margin + fw / 2, margin + fw / 2}, Pt{margin + w - fw / 2, margin + fw / 2},
        Pt{margin + fw / 2, margin + h - fw / 2}, Pt{margin + w - fw / 2, margin + h - fw / 2}}) {
    // The listed points lie in the middle of the frame's corners, and each is moved by fw towards
    // the centre on both axes; the comparison with the canvas centre picks the sign. With margin 0
    // and fw = 18, the upper left stud goes from (9, 9) to (27, 27), just inside the panel.
    c.circle(p.x + (p.x < c.width() / 2.0 ? fw : -fw), p.y + (p.y < c.height() / 2.0 ? fw : -fw),
             fw * 0.3);
    c.fill(frame.lighter(0.4));
  }
}

}  // namespace assetgen
