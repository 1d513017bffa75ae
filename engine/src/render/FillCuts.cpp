#include "FillCuts.h"

#include <algorithm>
#include <cmath>

namespace stagekit::detail {

Box Box::meet(const Box& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool clearSourceKeepsTarget(BlendFunc blend) {
  return blend.dst == blend::ONE || blend.dst == blend::ONE_MINUS_SRC_ALPHA ||
         blend.dst == blend::ONE_MINUS_SRC_COLOR;
}

bool opaqueSourceReplacesTarget(BlendFunc blend) {
  return (blend.src == blend::ONE || blend.src == blend::SRC_ALPHA) &&
         (blend.dst == blend::ZERO || blend.dst == blend::ONE_MINUS_SRC_ALPHA);
}

namespace {

// a + (b - a) * s, exactly a at 0 and exactly b at 1, so an uncut side keeps its corners.
float lerp(float a, float b, float s) {
  return s == 0 ? a : s == 1 ? b : a + (b - a) * s;
}
Vec2 lerp(Vec2 a, Vec2 b, float s) {
  return {lerp(a.x, b.x, s), lerp(a.y, b.y, s)};
}

// The fractions [s0, s1] of 0..1 along which a coordinate running from `from` (at 0) to `to`
// (at 1) stays within [lo, hi]; false when it never does. An end that is not cut stays exactly
// 0 or 1.
bool keptSpan(float from, float to, float lo, float hi, float& s0, float& s1) {
  const float a = std::min(from, to), b = std::max(from, to);
  const float keepLo = std::max(a, lo), keepHi = std::min(b, hi);
  if (!(keepHi > keepLo) || from == to) return false;
  const float span = to - from;
  const float atLo = keepLo > a ? (keepLo - from) / span : (from < to ? 0.0f : 1.0f);
  const float atHi = keepHi < b ? (keepHi - from) / span : (from < to ? 1.0f : 0.0f);
  s0 = std::clamp(std::min(atLo, atHi), 0.0f, 1.0f);
  s1 = std::clamp(std::max(atLo, atHi), 0.0f, 1.0f);
  return s1 > s0;
}

// The part of a quad showing the texels of `rect` (of a width x height picture); false when it
// shows none of them.
bool partShowing(const Quad& q, const PixelRect& rect, int width, int height, QuadPart& part) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  return keptSpan(q.bl.uv.x, q.br.uv.x, static_cast<float>(rect.left) / w,
                  static_cast<float>(rect.right) / w, part.s0, part.s1) &&
         keptSpan(q.bl.uv.y, q.tl.uv.y, static_cast<float>(rect.top) / h,
                  static_cast<float>(rect.bottom) / h, part.t0, part.t1);
}

PixelRect grown(const PixelRect& r, int by, int width, int height) {
  return {std::max(r.left - by, 0), std::max(r.top - by, 0), std::min(r.right + by, width),
          std::min(r.bottom + by, height)};
}

bool opaqueColour(const Quad& q) {
  return q.bl.color.a == 255 && q.br.color.a == 255 && q.tl.color.a == 255 && q.tr.color.a == 255;
}

}  // namespace

bool showsUprightRect(const Quad& q) {
  if (q.tl.uv.x != q.bl.uv.x || q.tr.uv.x != q.br.uv.x || q.br.uv.y != q.bl.uv.y ||
      q.tr.uv.y != q.tl.uv.y || q.bl.uv.x == q.br.uv.x || q.bl.uv.y == q.tl.uv.y) {
    return false;
  }
  if (!(q.br.color == q.bl.color && q.tl.color == q.bl.color && q.tr.color == q.bl.color)) {
    return false;
  }
  // A parallelogram, so that every part lies on the one plane of texture coordinates that both
  // triangles of the whole quad interpolate.
  const Vec2 skew = q.bl.position + q.tr.position - q.br.position - q.tl.position;
  const Box bounds = boundsOf(q);
  const float tolerance = 1e-4f * (1 + std::max(bounds.x1 - bounds.x0, bounds.y1 - bounds.y0));
  return std::fabs(skew.x) <= tolerance && std::fabs(skew.y) <= tolerance;
}

Quad partOf(const Quad& q, const QuadPart& part) {
  auto corner = [&q](float s, float t) {
    QuadVertex v = q.bl;
    v.position =
        lerp(lerp(q.bl.position, q.br.position, s), lerp(q.tl.position, q.tr.position, s), t);
    v.uv = Vec2(lerp(q.bl.uv.x, q.br.uv.x, s), lerp(q.bl.uv.y, q.tl.uv.y, t));
    return v;
  };
  return {corner(part.s0, part.t0), corner(part.s1, part.t0), corner(part.s0, part.t1),
          corner(part.s1, part.t1)};
}

bool cutToCoverage(Quad& q, const PixelCoverage& coverage, int width, int height) {
  if (!coverage.known || width <= 0 || height <= 0 || !showsUprightRect(q)) return true;
  if (coverage.visible.isEmpty()) return false;
  if (coverage.visible == PixelRect{0, 0, width, height}) return true;
  QuadPart part;
  if (!partShowing(q, grown(coverage.visible, kCoverageMargin, width, height), width, height,
                   part)) {
    return false;
  }
  if (!part.isWhole()) q = partOf(q, part);
  return true;
}

bool coverBox(const Quad& q, const PixelCoverage* coverage, int width, int height, Box& box) {
  if (!opaqueColour(q) || !uprightBox(q, box)) return false;
  if (!coverage || coverage->opaque) return true;
  if (!coverage->known || coverage->solid.isEmpty() || !showsUprightRect(q)) return false;
  const PixelRect& s = coverage->solid;
  const PixelRect inner{s.left + kCoverageMargin, s.top + kCoverageMargin,
                        s.right - kCoverageMargin, s.bottom - kCoverageMargin};
  QuadPart part;
  if (inner.isEmpty() || !partShowing(q, inner, width, height, part)) return false;
  box = boundsOf(partOf(q, part));
  return !box.isEmpty();
}

int partsOutside(const Quad& q, const Box& cover, float overlap, QuadPart parts[4]) {
  // Along which axis of the window each side of the quad runs (an upright quad may be turned a
  // quarter): the fractions of the cover's edges.
  const Vec2 across = q.br.position - q.bl.position, up = q.tl.position - q.bl.position;
  const bool sAlongX = across.y == 0;
  const Box inner{cover.x0 + overlap, cover.y0 + overlap, cover.x1 - overlap, cover.y1 - overlap};
  if (inner.isEmpty()) return 0;
  float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
  const bool meets =
      sAlongX ? keptSpan(q.bl.position.x, q.br.position.x, inner.x0, inner.x1, s0, s1) &&
                    keptSpan(q.bl.position.y, q.tl.position.y, inner.y0, inner.y1, t0, t1)
              : keptSpan(q.bl.position.y, q.br.position.y, inner.y0, inner.y1, s0, s1) &&
                    keptSpan(q.bl.position.x, q.tl.position.x, inner.x0, inner.x1, t0, t1);
  if (!meets || (sAlongX ? up.x != 0 : up.y != 0)) return 0;
  int n = 0;
  if (t0 > 0) parts[n++] = {0, 1, 0, t0};
  if (t1 < 1) parts[n++] = {0, 1, t1, 1};
  if (s0 > 0) parts[n++] = {0, s0, t0, t1};
  if (s1 < 1) parts[n++] = {s1, 1, t0, t1};
  return n;
}

bool uprightBox(const Quad& q, Box& box) {
  box = boundsOf(q);
  if (box.isEmpty()) return false;
  // bl and tr are opposite corners of the box, and so are br and tl (the shared diagonal).
  auto isCorner = [&box](Vec2 p) {
    return (p.x == box.x0 || p.x == box.x1) && (p.y == box.y0 || p.y == box.y1);
  };
  const Vec2 bl = q.bl.position, br = q.br.position, tl = q.tl.position, tr = q.tr.position;
  if (!isCorner(bl) || !isCorner(br) || !isCorner(tl) || !isCorner(tr)) return false;
  return bl.x != tr.x && bl.y != tr.y && br.x != tl.x && br.y != tl.y && !(bl == br) && !(bl == tl);
}

PixelRect pixelsUnder(const Box& box, const Box& target) {
  const Box b = box.meet(target);
  if (b.isEmpty()) return {};
  const Box t = target;
  auto down = [](float v, float lo) { return static_cast<int>(std::max(std::floor(v) - 1, lo)); };
  auto up = [](float v, float hi) { return static_cast<int>(std::min(std::ceil(v) + 1, hi)); };
  return {down(b.x0, t.x0), down(b.y0, t.y0), up(b.x1, t.x1), up(b.y1, t.y1)};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Box boundsOf(const Quad& q) {
  const Vec2 p[] = {q.bl.position, q.br.position, q.tl.position, q.tr.position};
  Box b{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const Vec2& v : p) {
    b.x0 = std::min(b.x0, v.x), b.y0 = std::min(b.y0, v.y);
    b.x1 = std::max(b.x1, v.x), b.y1 = std::max(b.y1, v.y);
  }
  return b;
}

float areaInside(const Quad& q, const Box& target) {
  // A quad wholly inside (most are) is its two triangles; only one over an edge is clipped.
  if (target.contains(boundsOf(q))) {
    auto twice = [](Vec2 a, Vec2 b, Vec2 c) {
      return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    };
    return (twice(q.bl.position, q.br.position, q.tl.position) +
            twice(q.tl.position, q.br.position, q.tr.position)) /
           2;
  }
  // The quad's outline (bl, br, tr, tl) clipped by each side of the target in turn.
  Vec2 polygon[12] = {q.bl.position, q.br.position, q.tr.position, q.tl.position};
  Vec2 clipped[12];
  int n = 4;
  auto clip = [&](auto inside, auto crossing) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
      const bool ina = inside(a), inb = inside(b);
      if (ina) clipped[m++] = a;
      if (ina != inb) clipped[m++] = crossing(a, b);
    }
    std::copy(clipped, clipped + m, polygon);
    n = m;
  };
  auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
  };
  auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
  };
  clip([&](Vec2 p) { return p.x >= target.x0; }, atX(target.x0));
  clip([&](Vec2 p) { return p.x <= target.x1; }, atX(target.x1));
  clip([&](Vec2 p) { return p.y >= target.y0; }, atY(target.y0));
  clip([&](Vec2 p) { return p.y <= target.y1; }, atY(target.y1));
  float twice = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

namespace {
// Twice the signed area of the triangle a, b, c.
float doubleArea(const Vec2& a, const Vec2& b, const Vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
}  // namespace

bool outsideTarget(const Quad& q, const Size& visible) {
  const float xs[] = {q.bl.position.x, q.br.position.x, q.tl.position.x, q.tr.position.x};
  const float ys[] = {q.bl.position.y, q.br.position.y, q.tl.position.y, q.tr.position.y};
  return *std::max_element(xs, xs + 4) <= 0 || *std::min_element(xs, xs + 4) >= visible.width ||
         *std::max_element(ys, ys + 4) <= 0 || *std::min_element(ys, ys + 4) >= visible.height ||
         (doubleArea(q.bl.position, q.br.position, q.tl.position) == 0 &&
          doubleArea(q.tl.position, q.br.position, q.tr.position) == 0);
}

}  // namespace stagekit::detail
