// Building the quads that nodes of this module draw (internal).
#pragma once

#include "stagekit/Color.h"
#include "stagekit/Geometry.h"
#include "stagekit/Renderer.h"

namespace stagekit::detail {

// A tint and a continuous opacity 0..1 (particles fading) as the premultiplied vertex colour
// (tint * opacity, alpha = opacity); premultipliedTint is the same rule for a node's opacity.
inline Color4B premultipliedColor(Color3B tint, float alpha01) {
  float a = alpha01 < 0 ? 0 : alpha01 > 1 ? 1 : alpha01;
  auto channel = [a](float v) { return static_cast<uint8_t>(v * a + 0.5f); };
  return {channel(tint.r), channel(tint.g), channel(tint.b), static_cast<uint8_t>(a * 255 + 0.5f)};
}

// The quad of a node-space box with texture coordinates (u0, v0) top-left to (u1, v1)
// bottom-right (v runs down the picture).
inline Quad makeQuad(const Rect& box, float u0, float v0, float u1, float v1, Color4B color) {
  Quad q;
  q.bl = {{box.getMinX(), box.getMinY()}, {u0, v1}, color};
  q.br = {{box.getMaxX(), box.getMinY()}, {u1, v1}, color};
  q.tl = {{box.getMinX(), box.getMaxY()}, {u0, v0}, color};
  q.tr = {{box.getMaxX(), box.getMaxY()}, {u1, v0}, color};
  return q;
}

// The quad carried into world coordinates, tinted: the colour of `tint` multiplies each corner.
inline Quad transformQuad(const Quad& q, const AffineTransform& t, Color4B tint) {
  auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  auto corner = [&](const QuadVertex& v) {
    return QuadVertex{t.apply(v.position),
                      v.uv,
                      {mul(v.color.r, tint.r), mul(v.color.g, tint.g), mul(v.color.b, tint.b),
                       mul(v.color.a, tint.a)}};
  };
  return {corner(q.bl), corner(q.br), corner(q.tl), corner(q.tr)};
}

}  // namespace stagekit::detail
