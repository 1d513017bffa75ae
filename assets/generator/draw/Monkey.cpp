// The monkey's part pictures, drawn in design coordinates of the rest layout.
#include <cairo.h>

#include <cmath>

#include "MonkeyRig.h"

namespace assetgen {
namespace {

constexpr double kTilt = 10;  // the head leans left: the right eye sits 28 units higher
constexpr double kLine = 4;   // outline width of the monkey's parts

// Toe offsets from a foot's nail point, left to right, in design units.
constexpr double kToeDx[5] = {-26, -13, 0, 13, 26};
constexpr double kToeDy[5] = {-2, -4, -5, -4, -2};

// Each row gives the id, the design point where the picture's anchor sits, the anchor as fractions
// from the left and the bottom, and the size at scale 1. LegL is 110 x 150 with its anchor (0.7,
// 0.8) at (415, 331), so its picture spans x 338 to 448 and y 211 to 361. rigPart falls back to
// the first row, so the rope's place at the top matters.
const RigPart kParts[] = {
    {RigPartId::Rope, 649, 895, 0.5, 0.5, 44, 620},
    {RigPartId::Body, 439, 432, 0.5, 0.5, 230, 260},
    {RigPartId::LegL, 415, 331, 0.7, 0.8, 110, 150},
    {RigPartId::LegR, 521, 368, 0.2, 0.8, 120, 165},
    {RigPartId::HandL, 299, 456, 0.5, 0.5, 130, 180},
    {RigPartId::HandR, 577, 727, 0.5, 0.5, 264, 280},
    {RigPartId::Tail, 423, 476, 0.1, 1.0, 260, 240},
    {RigPartId::Face, 386, 508, 0.5, 0.0, 280, 300},
    {RigPartId::Cheeks, 394, 591, 0.5, 0.5, 300, 110},
    {RigPartId::Nose, 389, 625, 0.5, 0.5, 52, 36},
    {RigPartId::EarL, 260, 637, 0.5, 0.5, 110, 110},
    {RigPartId::EarR, 505, 684, 0.5, 0.5, 110, 110},
    {RigPartId::WhiteL, 319, 618, 0.5, 0.5, 84, 96},
    {RigPartId::WhiteR, 452, 646, 0.5, 0.5, 84, 96},
    {RigPartId::PupilL, 321, 619, 0.5, 0.5, 40, 40},
    {RigPartId::PupilR, 453, 646, 0.5, 0.5, 40, 40},
    {RigPartId::LidL, 319, 618, 0.5, 0.5, 84, 100},
    {RigPartId::LidR, 451, 641, 0.5, 0.5, 84, 100},
    {RigPartId::BrowL, 302, 671, 0.5, 0.5, 70, 36},
    {RigPartId::BrowR, 454, 703, 0.5, 0.5, 70, 36},
    {RigPartId::Mouth, 393, 593, 0.5, 0.5, 100, 64},
    // Toe nails: centred on the leg picture's points (45, 20) and (77, 20).
    {RigPartId::NailsL, 415 - 0.7 * 110 + 45, 331 - 0.8 * 150 + 20, 0.5, 0.5, 90, 40},
    {RigPartId::NailsR, 521 - 0.2 * 120 + 77, 368 - 0.8 * 165 + 20, 0.5, 0.5, 90, 40},
};

struct Eye {
  double x, y;
};
constexpr Eye kEyeL{319, 618}, kEyeR{452, 646};
constexpr double kEyeRx = 33, kEyeRy = 39;

// Maps design coordinates (y up) of the activity layout onto the part's canvas.
void enterDesign(Canvas& c, const RigPart& p, double s) {
  // The order matters: move to the anchor in canvas units, scale with y flipped, then shift so
  // that the part's design point falls on the anchor. For the body at scale 1, (439, 432) lands at
  // (115, 130) and (439, 442) lands 10 higher. The caller has to save and restore around this.
  cairo_t* cr = c.cr();
  cairo_translate(cr, p.ax * c.width(), (1 - p.ay) * c.height());
  cairo_scale(cr, s, -s);
  cairo_translate(cr, -p.x, -p.y);
}

// A thick limb: an outlined round-capped stroke along a curve.
void limb(Canvas& c, const std::vector<Pt>& path, double width, const Rgba& colour) {
  c.curve(path);
  c.stroke(pal::outline, width + 2 * kLine);
  c.curve(path);
  c.stroke(colour, width);
}

void drawBody(Canvas& c) {
  c.ellipse(440, 432, 102, 118, -4);
  c.fill(pal::fur, kLine);
  c.ellipse(447, 412, 64, 82, -4);
  c.fill(pal::skin);
  c.ellipse(470, 470, 20, 12, -30);
  c.fill(pal::white.withAlpha(0.25));
}

// Both drawLeg and drawNail take their positions from here, which keeps each separately drawn nail
// on its toe. The index must be 0 to 4. On the left foot, 0 gives (383 - 26, 231 - 2) = (357,
// 229).
Pt nailPoint(RigPartId nails, int i) {
  const RigPart& n = rigPart(nails);
  return {n.x + kToeDx[i], n.y + kToeDy[i]};
}

// The foot is placed from the nails' row rather than the leg's, so moving that row moves foot,
// toes and nails together. The limb keeps its fixed points and has to be adjusted by hand.
void drawLeg(Canvas& c, bool left) {
  RigPartId nails = left ? RigPartId::NailsL : RigPartId::NailsR;
  const RigPart& n = rigPart(nails);
  if (left) {
    limb(c, {{410, 356}, {404, 310}, {392, 262}}, 44, pal::fur);
  } else {
    limb(c, {{524, 396}, {548, 340}, {568, 284}}, 44, pal::fur);
  }
  Pt foot{n.x + 2, n.y + 9};
  c.ellipse(foot.x, foot.y, 40, 20);
  c.fill(pal::skin, kLine);
  for (int i = 0; i < 5; ++i) {
    Pt t = nailPoint(nails, i);
    c.circle(t.x, t.y + 1, 8.5);
    c.fill(pal::skin, 3);
  }
}

void drawNail(Canvas& c, RigPartId nails, int i) {
  Pt t = nailPoint(nails, i);
  c.ellipse(t.x, t.y - 1, 6, 5);
  c.fill(rgb(255, 252, 248), 1.5, rgb(214, 204, 196));
}

void drawHand(Canvas& c, bool left) {
  if (left) {
    limb(c, {{352, 534}, {318, 482}, {280, 428}}, 36, pal::fur);
    c.circle(272, 408, 25);
    c.fill(pal::skin, kLine);
    c.ellipse(296, 420, 9, 13, 40);
    c.fill(pal::skin, 3);
  } else {
    limb(c, {{506, 612}, {586, 690}, {664, 790}}, 36, pal::fur);
    c.circle(680, 810, 26);
    c.fill(pal::skin, kLine);
    // Fingers curled round the rope.
    for (int i = 0; i < 3; ++i) {
      c.curve({{676.0 + 8 * i, 826.0 - 7 * i}, {696.0 + 8 * i, 826.0 - 7 * i}});
      c.stroke(pal::skinShade.darker(0.25), 3);
    }
  }
}

// The path starts close to the picture's anchor at its top left, so a turn about the anchor swings
// the tail from where it meets the body.
void drawTail(Canvas& c) {
  std::vector<Pt> path = {{430, 462}, {500, 452}, {574, 430}, {622, 386},
                          {634, 330}, {616, 292}, {590, 292}, {584, 316}};
  limb(c, path, 18, pal::fur);
}

void drawFace(Canvas& c) {
  c.ellipse(388, 648, 132, 128, kTilt);
  c.fill(pal::fur, kLine);
  // Tuft on the crown.
  double a = kTilt * M_PI / 180;
  Pt top{388 - 128 * std::sin(a), 648 + 128 * std::cos(a)};
  for (int i = -1; i <= 1; ++i) {
    Pt base{top.x + 18 * i * std::cos(a), top.y + 18 * i * std::sin(a) - 6};
    c.blob({{base.x - 10, base.y},
            {base.x - 4 + 3 * i, base.y + 20 - 4 * std::abs(i)},
            {base.x + 10, base.y}});
    c.fill(pal::fur, 3);
  }
  // A second fur ellipse, 4 smaller and without an outline, hides the base of the tufts and the
  // lines there but leaves the head's own outline showing.
  c.ellipse(388, 648, 128, 124, kTilt);
  c.fill(pal::fur);
  // The face mask: two eye patches and the muzzle, outlined as one shape.
  auto mask = [&](bool outline) {
    auto paint = [&]() {
      if (outline) {
        c.stroke(pal::outline, 2 * 3);
      } else {
        c.fill(pal::skin);
      }
    };
    c.circle(kEyeL.x, kEyeL.y + 2, 54);
    paint();
    c.circle(kEyeR.x, kEyeR.y + 2, 54);
    paint();
    c.ellipse(393, 588, 94, 56, kTilt);
    paint();
  };
  // All three outlines are stroked before any fill. The fills then wipe out the lines inside the
  // joined shape and the inner half of the rest, leaving 3 of the 6 units round the outside.
  mask(true);
  mask(false);
  c.ellipse(330, 750, 36, 16, kTilt + 20);
  c.fill(pal::white.withAlpha(0.18));
}

// The inner disc is pushed 7 units away from the head, because the face is later placed over the
// ear's inner side.
void drawEar(Canvas& c, bool left) {
  double x = left ? 262 : 510, y = left ? 640 : 688, dir = left ? -1 : 1;
  c.circle(x, y, 44);
  c.fill(pal::fur, kLine);
  c.circle(x + 7 * dir, y, 27);
  c.fill(pal::skinShade);
}

void drawWhite(Canvas& c, const Eye& e) {
  c.ellipse(e.x, e.y, kEyeRx, kEyeRy, kTilt);
  c.fill(pal::white, 3);
}

void drawPupil(Canvas& c, bool left) {
  const RigPart& p = rigPart(left ? RigPartId::PupilL : RigPartId::PupilR);
  c.circle(p.x, p.y, 15);
  c.fill(rgb(40, 26, 18));
  c.circle(p.x + 5, p.y + 6, 5);
  c.fill(pal::white);
  c.circle(p.x - 5, p.y - 6, 2.2);
  c.fill(pal::white.withAlpha(0.8));
}

// Eyelid frames: how far the upper and lower lids cover the eye (0 open, 1 shut) and an
// optional slant of the upper lid's edge (the confused look).
struct LidShape {
  double upper, lower, slant;
  bool crease;
};

// Frames 1 to 10 close the eye step by step and 11 to 16 are single looks. Any other number gives
// an open eye, as does frame 1. Frames 14 and 15 add up to 1 (0.7 + 0.3 and 0.72 + 0.28), so their
// lids just meet.
LidShape lidShape(int frame) {
  static const double closing[10] = {0, 0.06, 0.12, 0.2, 0.28, 0.4, 0.55, 0.7, 0.85, 1.0};
  if (frame >= 1 && frame <= 10) return {closing[frame - 1], 0, 0, false};
  switch (frame) {
    case 11:
      return {0.35, 0.08, 0, false};  // sleepy
    case 12:
      return {0.5, 0.15, 0, false};  // half shut
    case 13:
      return {0.62, 0.34, 0, false};  // squint
    case 14:
      return {0.7, 0.3, 0, true};  // shut tight
    case 15:
      return {0.72, 0.28, 0, true};  // screwed shut
    case 16:
      return {0.42, 0, 0.3, false};  // confused: one lid lowered aslant
    default:
      return {0, 0, 0, false};
  }
}

void drawLid(Canvas& c, const Eye& e, int frame, bool left) {
  LidShape s = lidShape(frame);
  // An open eye gets no drawing at all, so the white and pupil placed below it stay visible.
  if (s.upper <= 0 && s.lower <= 0) return;
  cairo_t* cr = c.cr();
  c.save();
  cairo_translate(cr, e.x, e.y);
  cairo_rotate(cr, kTilt * M_PI / 180);
  // Clip to the eye white, slightly enlarged so the lid covers its outline.
  c.ellipse(0, 0, kEyeRx + 2.5, kEyeRy + 2.5);
  c.clip();
  double span = 2 * kEyeRy;
  // The sign is mirrored so that both lids drop at the nose end: in frame 16 the left eye's outer
  // end goes up by 0.3 * 20 = 6 and its inner end goes down by 6.
  double slant = left ? s.slant : -s.slant;
  if (s.upper > 0) {
    // With y up, the edge falls from the eye's top as the lid closes: 0.5 puts it at 39 - 39 = 0
    // and 1 puts it at 39 - 78 = -39.
    double edge = kEyeRy - s.upper * span;
    double dl = slant * 20, dr = -slant * 20;
    // The sag pulls the middle of the edge below its ends. At full closure it brings the middle to
    // about -42, just past the clip's lowest point of -41.5, so no white is left.
    double sag = s.upper >= 1 ? -6 : -5 * (1 - s.upper) - 2;
    std::vector<Pt> lidEdge = {
        {-kEyeRx - 4, edge + 5 + dl}, {0, edge + sag}, {kEyeRx + 4, edge + 5 + dr}};
    cairo_new_path(cr);
    cairo_move_to(cr, -kEyeRx - 6, kEyeRy + 6);
    cairo_line_to(cr, lidEdge[0].x, lidEdge[0].y);
    cairo_curve_to(cr, -kEyeRx / 2, edge + sag + (dl) / 2, kEyeRx / 2, edge + sag + dr / 2,
                   lidEdge[2].x, lidEdge[2].y);
    cairo_line_to(cr, kEyeRx + 6, kEyeRy + 6);
    cairo_close_path(cr);
    c.fill(pal::skinShade);
    cairo_new_path(cr);
    cairo_move_to(cr, lidEdge[0].x, lidEdge[0].y);
    cairo_curve_to(cr, -kEyeRx / 2, edge + sag + (dl) / 2, kEyeRx / 2, edge + sag + dr / 2,
                   lidEdge[2].x, lidEdge[2].y);
    c.stroke(pal::outline, 3.5);
  }
  if (s.lower > 0) {
    // The lower lid rises from the eye's bottom in the same way: 0.34 gives -39 + 26.5 = -12.5. It
    // is painted after the upper lid and so lies on top where they touch.
    double edge = -kEyeRy + s.lower * span;
    cairo_new_path(cr);
    cairo_move_to(cr, -kEyeRx - 6, -kEyeRy - 6);
    cairo_line_to(cr, -kEyeRx - 4, edge - 4);
    cairo_curve_to(cr, -kEyeRx / 2, edge + 3, kEyeRx / 2, edge + 3, kEyeRx + 4, edge - 4);
    cairo_line_to(cr, kEyeRx + 6, -kEyeRy - 6);
    cairo_close_path(cr);
    c.fill(pal::skinShade);
    cairo_new_path(cr);
    cairo_move_to(cr, -kEyeRx - 4, edge - 4);
    cairo_curve_to(cr, -kEyeRx / 2, edge + 3, kEyeRx / 2, edge + 3, kEyeRx + 4, edge - 4);
    c.stroke(pal::outline, 3);
  }
  c.restore();
  if (s.crease) {
    // Squeezed-shut creases beside the eye.
    c.save();
    // The creases reach x 39, past the clip's 35.5, so the clip has been dropped and the eye's
    // frame is set up again.
    cairo_translate(cr, e.x, e.y);
    cairo_rotate(cr, kTilt * M_PI / 180);
    double side = left ? -1 : 1;
    c.curve({{side * (kEyeRx - 2), 10}, {side * (kEyeRx + 6), 16}});
    c.stroke(pal::outline, 3);
    c.curve({{side * (kEyeRx - 2), -6}, {side * (kEyeRx + 6), -12}});
    c.stroke(pal::outline, 3);
    c.restore();
  }
}

void drawBrow(Canvas& c, bool left) {
  const RigPart& p = rigPart(left ? RigPartId::BrowL : RigPartId::BrowR);
  cairo_t* cr = c.cr();
  c.save();
  cairo_translate(cr, p.x, p.y);
  cairo_rotate(cr, kTilt * M_PI / 180);
  c.curve({{-24, -4}, {0, 5}, {24, -2}});
  c.stroke(pal::furDark.darker(0.3), 8);
  c.restore();
}

void mouthPath(Canvas& c, const std::vector<Pt>& pts, double width = 5) {
  c.curve(pts);
  c.stroke(pal::outline, width);
}

// The tongue is an ellipse centred near the mouth's lower edge and clipped to the mouth. In frame
// 10 ry is 23 and dy is -5, so the tongue is centred at about -24.6 and reaches up to about -13.
void openMouth(Canvas& c, double rx, double ry, double dy, bool tongue) {
  c.ellipse(0, dy, rx, ry);
  c.fill(rgb(140, 40, 44), 3.5);
  if (tongue) {
    c.save();
    c.ellipse(0, dy, rx, ry);
    c.clip();
    c.ellipse(0, dy - ry * 0.85, rx * 0.7, ry * 0.5);
    c.fill(rgb(244, 120, 130));
    c.restore();
  }
}

// Shapes are set around the mouth's centre with y up, so a smile has its corners above its middle.
// Frame 0 and other numbers without a case give the resting smile.
void drawMouth(Canvas& c, int frame) {
  const RigPart& p = rigPart(RigPartId::Mouth);
  cairo_t* cr = c.cr();
  c.save();
  cairo_translate(cr, p.x, p.y);
  cairo_rotate(cr, kTilt * M_PI / 180);
  const Rgba lip = rgb(140, 40, 44);
  switch (frame) {
    case 1:  // neutral
      mouthPath(c, {{-20, 0}, {0, -1}, {20, 0}});
      break;
    case 2:  // small "o"
      openMouth(c, 8, 7, 0, false);
      break;
    case 3:  // cheeky tongue
      mouthPath(c, {{-24, 6}, {0, -4}, {24, 6}});
      c.ellipse(6, -9, 9, 10);
      c.fill(rgb(244, 120, 130), 3);
      break;
    case 4:  // pout
      c.ellipse(0, 0, 10, 8);
      c.fill(rgb(214, 110, 110), 3);
      break;
    case 5:  // sad
      mouthPath(c, {{-24, -10}, {0, 3}, {24, -10}});
      break;
    case 6:  // sad, open
      openMouth(c, 14, 8, -2, false);
      mouthPath(c, {{-24, -12}, {-14, -4}}, 4);
      break;
    case 7:
    case 8:
    case 9:
    case 10: {  // a yawn opening wider
      // k runs from 0 to 3, so the half sizes of the opening grow from 13 x 8 to 20.5 x 23 while
      // its centre sinks from -2 to -5. The tongue appears from frame 8 on.
      int k = frame - 7;
      openMouth(c, 13 + 2.5 * k, 8 + 5 * k, -2 - k, k >= 1);
      break;
    }
    case 11:  // confused, wavy
      mouthPath(c, {{-26, 0}, {-13, 6}, {0, -2}, {13, 6}, {26, 0}});
      break;
    case 12:  // "ouch"
      openMouth(c, 20, 9, 0, false);
      c.roundRect(-16, 2, 32, 6, 2);
      c.fill(pal::white);
      break;
    case 13:  // clenched grimace
      c.roundRect(-26, -10, 52, 20, 8);
      c.fill(pal::white, 3.5);
      for (int i = -1; i <= 1; ++i) {
        c.curve({{13.0 * i, -9}, {13.0 * i, 9}});
        c.stroke(pal::grey, 2);
      }
      c.curve({{-25, 0}, {25, 0}});
      c.stroke(pal::grey, 2);
      break;
    case 14:  // open wide "O"
      openMouth(c, 16, 18, -2, true);
      break;
    case 15: {  // big happy open smile
      cairo_new_path(cr);
      cairo_move_to(cr, -28, 8);
      cairo_curve_to(cr, -22, -26, 22, -26, 28, 8);
      cairo_curve_to(cr, 10, 4, -10, 4, -28, 8);
      cairo_close_path(cr);
      c.fill(lip, 3.5);
      c.save();
      // The clip closes with a straight top instead of the mouth's curved one. That makes no
      // difference to the tongue, which lies between -26 and -10, well below it.
      cairo_new_path(cr);
      cairo_move_to(cr, -28, 8);
      cairo_curve_to(cr, -22, -26, 22, -26, 28, 8);
      cairo_close_path(cr);
      c.clip();
      c.ellipse(0, -18, 14, 8);
      c.fill(rgb(244, 120, 130));
      c.restore();
      break;
    }
    case 16:  // smile
      mouthPath(c, {{-28, 8}, {0, -9}, {28, 8}});
      break;
    default:  // 17, the resting smile
      mouthPath(c, {{-25, 6}, {0, -6}, {25, 6}});
      mouthPath(c, {{-29, 9}, {-24, 5}}, 3);
      mouthPath(c, {{29, 9}, {24, 5}}, 3);
      break;
  }
  c.restore();
}

void drawCheeks(Canvas& c) {
  c.ellipse(288, 582, 24, 14, kTilt);
  c.fill(pal::blush.withAlpha(0.5));
  c.ellipse(488, 612, 24, 14, kTilt);
  c.fill(pal::blush.withAlpha(0.5));
}

void drawNose(Canvas& c) {
  const RigPart& p = rigPart(RigPartId::Nose);
  c.ellipse(p.x, p.y, 17, 10, kTilt);
  c.fill(pal::furDark, 3);
  c.circle(p.x - 6, p.y - 2, 2.8);
  c.fill(pal::outline);
  c.circle(p.x + 6, p.y, 2.8);
  c.fill(pal::outline);
  c.ellipse(p.x - 3, p.y + 5, 6, 2.5, kTilt);
  c.fill(pal::white.withAlpha(0.5));
}

// The rope is drawn upright in its own picture; the rig turns it.
void drawRope(Canvas& c) {
  // The rope works in canvas units with y down, because monkeyPart skips enterDesign for it. The
  // scale therefore changes only the canvas size, not the margins or the spacing of the strands.
  double w = c.width(), h = c.height();
  c.roundRect(8, 4, w - 16, h - 8, (w - 16) / 2);
  c.fill(rgb(214, 170, 104), 3);
  c.save();
  c.roundRect(8, 4, w - 16, h - 8, (w - 16) / 2);
  c.clip();
  // The strands slant by 16, so the loop starts 20 above the picture and runs to 20 past it, which
  // leaves no bare ends.
  for (double y = -20; y < h + 20; y += 18) {
    c.curve({{0, y}, {w, y + 16}});
    c.stroke(rgb(170, 124, 64), 4);
  }
  c.restore();
}

}  // namespace

// The reference points into the static table, so it stays valid for the whole run. An id without a
// row yields the rope's row rather than an error.
const RigPart& rigPart(RigPartId id) {
  for (const RigPart& p : kParts) {
    if (p.id == id) return p;
  }
  return kParts[0];
}

int rigCanvasW(RigPartId id, double scale) {
  return (int)std::lround(rigPart(id).w * scale);
}
// A canvas for monkeyPart should have the size given by this pair, as enterDesign takes the anchor
// from the canvas size. Halves round away from zero: LegR's height of 165 at scale 0.5 is 82.5 and
// becomes 83.
int rigCanvasH(RigPartId id, double scale) {
  return (int)std::lround(rigPart(id).h * scale);
}

// The returned function keeps copies of the arguments and paints only when it is run. Lids, mouth
// and nails are the parts that look at the frame; the others ignore it.
Drawer monkeyPart(RigPartId id, double scale, int frame) {
  return [id, scale, frame](Canvas& c) {
    if (id == RigPartId::Rope) {
      drawRope(c);
      return;
    }
    c.save();
    enterDesign(c, rigPart(id), scale);
    switch (id) {
      case RigPartId::Body:
        drawBody(c);
        break;
      case RigPartId::LegL:
      case RigPartId::LegR:
        drawLeg(c, id == RigPartId::LegL);
        break;
      case RigPartId::HandL:
      case RigPartId::HandR:
        drawHand(c, id == RigPartId::HandL);
        break;
      case RigPartId::Tail:
        drawTail(c);
        break;
      case RigPartId::Face:
        drawFace(c);
        break;
      case RigPartId::Cheeks:
        drawCheeks(c);
        break;
      case RigPartId::Nose:
        drawNose(c);
        break;
      case RigPartId::EarL:
      case RigPartId::EarR:
        drawEar(c, id == RigPartId::EarL);
        break;
      case RigPartId::WhiteL:
        drawWhite(c, kEyeL);
        break;
      case RigPartId::WhiteR:
        drawWhite(c, kEyeR);
        break;
      case RigPartId::PupilL:
      case RigPartId::PupilR:
        drawPupil(c, id == RigPartId::PupilL);
        break;
      case RigPartId::LidL:
        drawLid(c, kEyeL, frame, true);
        break;
      case RigPartId::LidR:
        drawLid(c, kEyeR, frame, false);
        break;
      case RigPartId::BrowL:
      case RigPartId::BrowR:
        drawBrow(c, id == RigPartId::BrowL);
        break;
      case RigPartId::Mouth:
        drawMouth(c, frame);
        break;
      case RigPartId::NailsL:
      case RigPartId::NailsR:
        // Nail frames count from 1 and the toe tables from 0, so the frame must be 1 to 5 here.
        drawNail(c, id, frame - 1);
        break;
      case RigPartId::Rope:
        break;
    }
    c.restore();
  };
}

// Paints one part picture into the big canvas at its place, the way the rig would.
static void placePart(Canvas& big, RigPartId id, double scale, int frame, double px, double py,
                      double rotationDeg = 0) {
  const RigPart& p = rigPart(id);
  Canvas part(rigCanvasW(id, scale), rigCanvasH(id, scale));
  monkeyPart(id, scale, frame)(part);
  cairo_t* cr = big.cr();
  big.save();
  // (px, py) is measured with y up from the big canvas's lower edge. The shift by the anchor comes
  // last, so that the turn goes about the anchor and not about the picture's corner.
  cairo_translate(cr, px, big.height() - py);
  cairo_rotate(cr, rotationDeg * M_PI / 180);
  cairo_translate(cr, -p.ax * part.width(), -(1 - p.ay) * part.height());
  cairo_set_source_surface(cr, part.surface(), 0, 0);
  cairo_paint(cr);
  big.restore();
}

void drawAssembledMonkey(Canvas& c, double scale, bool withRope) {
  // Home layout offsets: each part at its own home point (Part layout tables).
  struct Place {
    RigPartId id;
    double hx, hy;
    int frame;
  };
  // The order is back to front: hands, tail and legs lie behind the body, ears behind the face,
  // and each pupil between its white and its lid. Lid frame 1 is open and mouth frame 17 is the
  // resting smile.
  const Place order[] = {
      {RigPartId::HandL, 344, 527, 0},  {RigPartId::HandR, 566, 746, 0},
      {RigPartId::Tail, 444, 548, 0},   {RigPartId::LegL, 437, 431, 0},
      {RigPartId::LegR, 521, 459, 0},   {RigPartId::Body, 454, 512, 0},
      {RigPartId::EarL, 314, 673, 0},   {RigPartId::EarR, 508, 712, 0},
      {RigPartId::Face, 415, 569, 0},   {RigPartId::Nose, 416, 664, 0},
      {RigPartId::WhiteL, 360, 659, 0}, {RigPartId::WhiteR, 465, 681, 0},
      {RigPartId::PupilL, 362, 658, 0}, {RigPartId::PupilR, 468, 678, 0},
      {RigPartId::LidL, 360, 658, 1},   {RigPartId::LidR, 467, 678, 1},
      {RigPartId::BrowL, 347, 701, 0},  {RigPartId::BrowR, 468, 726, 0},
      {RigPartId::Mouth, 420, 637, 17}, {RigPartId::Cheeks, 419, 638, 0},
  };
  // A scale of exactly 1 picks the rest layout from kParts. Any other picks the home points above,
  // which are used as they stand, with the scale applied to the pictures alone.
  bool home = scale != 1.0;
  // The rope goes first so that the hand holding it is painted over it.
  if (withRope && !home) placePart(c, RigPartId::Rope, 1, 0, 649, 895, -40);
  for (const Place& pl : order) {
    const RigPart& p = rigPart(pl.id);
    double x = home ? pl.hx : p.x, y = home ? pl.hy : p.y;
    placePart(c, pl.id, scale, pl.frame, x, y);
    if (!home && (pl.id == RigPartId::LegL || pl.id == RigPartId::LegR)) {
      RigPartId nails = pl.id == RigPartId::LegL ? RigPartId::NailsL : RigPartId::NailsR;
      // All five pictures go to the same point, since each has the size of the whole row of toes
      // and holds one nail at its own offset.
      for (int i = 1; i <= 5; ++i) placePart(c, nails, 1, i, rigPart(nails).x, rigPart(nails).y);
    }
  }
}

}  // namespace assetgen
