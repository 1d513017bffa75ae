// The small round monkey head used on cards and buttons.
#include "MonkeyHead.h"

#include <algorithm>

namespace assetgen {

// Paints the head back to front, so each shape covers part of those before it: ears, skull, hair
// tuft, face patches, eyes, cheeks, nostrils and mouth. Offsets and radii are multiples of r,
// while most outline widths are fixed, so a small head looks more heavily outlined.
void monkeyHead(Canvas& c, double cx, double cy, double r, bool open) {
  // s is -1 then 1, mirroring the ear about cx. Ears reach 0.95r + 0.36r = 1.31r sideways, so the
  // canvas needs that room.
  for (int s = -1; s <= 1; s += 2) {
    c.circle(cx + s * r * 0.95, cy - r * 0.05, r * 0.36);
    c.fill(pal::fur, 3);
    c.circle(cx + s * r * 0.95, cy - r * 0.05, r * 0.2);
    c.fill(pal::skin);
  }
  c.circle(cx, cy, r);
  c.fill(pal::fur, 4);
  c.ellipse(cx, cy - r * 0.58, r * 0.3, r * 0.16);
  c.fill(pal::furDark);
  for (int s = -1; s <= 1; s += 2) {
    c.circle(cx + s * r * 0.3, cy - r * 0.08, r * 0.4);
    c.fill(pal::skin);
  }
  c.ellipse(cx, cy + r * 0.32, r * 0.62, r * 0.46);
  c.fill(pal::skin);
  for (int s = -1; s <= 1; s += 2) {
    c.ellipse(cx + s * r * 0.28, cy - r * 0.1, r * 0.17, r * 0.21);
    c.fill(pal::white, 2);
    c.circle(cx + s * r * 0.26 + r * 0.03, cy - r * 0.06, r * 0.1);
    c.fill(pal::outline);
    c.circle(cx + s * r * 0.26 + r * 0.06, cy - r * 0.1, r * 0.035);
    c.fill(pal::white);
    c.circle(cx + s * r * 0.52, cy + r * 0.24, r * 0.11);
    c.fill(pal::blush.withAlpha(0.7));
  }
  for (int s = -1; s <= 1; s += 2) {
    c.circle(cx + s * r * 0.08, cy + r * 0.15, r * 0.045);
    c.fill(pal::outline);
  }
  if (open) {
    c.ellipse(cx, cy + r * 0.46, r * 0.2, r * 0.17);
    c.fill(rgb(170, 40, 50), 2.5);
    c.ellipse(cx, cy + r * 0.54, r * 0.12, r * 0.07);
    c.fill(pal::blush);
  } else {
    c.curve({{cx - r * 0.22, cy + r * 0.38}, {cx, cy + r * 0.52}, {cx + r * 0.22, cy + r * 0.38}});
    // Below r of about 22 the width stays at 2.
    c.stroke(pal::outline, std::max(2.0, r * 0.09));
  }
}

}  // namespace assetgen
