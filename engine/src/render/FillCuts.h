// The geometry of the renderer's two fill cuts (internal). Neither changes a pixel of the target:
// - a quad of a picture is cut, in its own texture space, to the part of the picture that shows
//   anything (with a margin the texture filter can reach), when pixels left unfilled there would
//   have kept the target as it is;
// - a quad that lies wholly inside an opaque upright quad drawn after it on the same target is
//   not drawn, since that quad replaces every pixel under it.
#pragma once

#include "stagekit/Color.h"
#include "stagekit/Geometry.h"
#include "stagekit/Image.h"
#include "stagekit/Renderer.h"

namespace stagekit::detail {

// Pixels of the picture kept around what shows: a sample of the linear filter reads texels up to
// half a texel away, and a sample point may land a little off where exact arithmetic puts it.
constexpr int kCoverageMargin = 2;

// An upright box in target points.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool isEmpty() const { return !(x1 > x0) || !(y1 > y0); }
  float area() const { return isEmpty() ? 0 : (x1 - x0) * (y1 - y0); }
  bool contains(const Box& o) const { return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1; }
  Box meet(const Box& o) const;
};

// True when a fully clear source (0, 0, 0, 0) leaves the target as it was under `blend`: the
// destination factor is then 1, so such pixels need not be filled.
bool clearSourceKeepsTarget(BlendFunc blend);
// True when an opaque source (alpha 1) replaces the target under `blend`.
bool opaqueSourceReplacesTarget(BlendFunc blend);

// A part of a quad: fractions s0..s1 of the way from its left side (bl, tl) to its right (br,
// tr) and t0..t1 from its bottom (bl, br) to its top (tl, tr).
struct QuadPart {
  float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
  bool isWhole() const { return s0 == 0 && s1 == 1 && t0 == 0 && t1 == 1; }
};

// True when the quad is a parallelogram in one colour showing an upright rectangle of its
// picture (u changes only from left to right, v only from bottom to top): its parts then show
// the picture exactly as the whole does.
bool showsUprightRect(const Quad& quad);
// The part of such a quad, corners and texture coordinates carried along (a side at 0 or 1 keeps
// its corners exactly).
Quad partOf(const Quad& quad, const QuadPart& part);

// Cuts `quad`, drawn from a picture of width x height pixels, to the part showing its visible
// pixels grown by kCoverageMargin, so every pixel still filled samples the picture where it did.
// False when nothing of the quad can show (it need not be drawn). A quad that does not show an
// upright rectangle is left whole; so is one with nothing to cut.
bool cutToCoverage(Quad& quad, const PixelCoverage& coverage, int width, int height);

// The box of the quad's pixels that an opaque source replaces: the whole quad for a solid fill
// or a picture opaque everywhere, the part showing the picture's solid rectangle (less
// kCoverageMargin) otherwise. False when the quad is not an upright rectangle at full opacity,
// or shows nothing solid. `coverage` is null for a solid fill.
bool coverBox(const Quad& quad, const PixelCoverage* coverage, int width, int height, Box& box);

// The parts of an upright quad outside `cover` (at most four bands: below, above, left, right),
// each overlapping the cover by `overlap` points so no pixel at the seams is left unfilled; the
// count written to `parts`, 0 when the quad does not lie across the cover.
int partsOutside(const Quad& quad, const Box& cover, float overlap, QuadPart parts[4]);

// The box of a quad that is itself an upright rectangle (both its triangles inside the box,
// none flat); false for any other quad.
bool uprightBox(const Quad& quad, Box& box);
// The pixels a box touches (grown by one for rounding), within `target`.
PixelRect pixelsUnder(const Box& box, const Box& target);
// The smallest rectangle holding both (an empty one adds nothing).
PixelRect unite(const PixelRect& a, const PixelRect& b);
// The smallest upright box holding the quad.
Box boundsOf(const Quad& quad);
// The area of the quad inside `target`, in square points.
float areaInside(const Quad& quad, const Box& target);
// True when the quad would colour no pixel: no part of it lies inside (0, 0)..visible, or both
// its triangles are flat (a sprite scaled to nothing, as pictures are before they grow in).
bool outsideTarget(const Quad& quad, const Size& visible);

}  // namespace stagekit::detail
