/*
 * Draws shapes, gradients and text onto a Cairo image surface and saves the result as PNG. Work
 * goes in two steps: a path method such as circle or blob replaces the current path, then fill,
 * fillVertical or stroke paints it and uses it up. The methods share one Cairo context, so a clip
 * or line setting made by one stays in force for later ones until it is changed or restored.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "TextPainter.h"

namespace assetgen {

// The context is created from surface_, so surface_ must stay declared before cr_ in the class.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::circle(double cx, double cy, double r) {
  cairo_new_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, double angleDeg) {
  cairo_new_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_rotate(cr_, angleDeg * M_PI / 180);
  cairo_scale(cr_, rx, ry);
  // A unit circle under the scaled matrix gives the ellipse. The matrix is restored before
  // painting, because a stroke under it would be thicker along the longer axis. The path itself
  // survives the restore.
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr_);
  cairo_restore(cr_);
}

void Canvas::roundRect(double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so the corner arcs can't overlap: a 40 x 20 box
  // asked for r = 15 gets 10.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void Canvas::polygon(const std::vector<Pt>& pts) {
  cairo_new_path(cr_);
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0) {
      cairo_move_to(cr_, pts[i].x, pts[i].y);
    } else {
      cairo_line_to(cr_, pts[i].x, pts[i].y);
    }
  }
  cairo_close_path(cr_);
}

void Canvas::star(double cx, double cy, int points, double outer, double inner, double angleDeg) {
  std::vector<Pt> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate at equal steps: 5 points give 10 corners, 36 degrees
    // apart. With y down, the default -90 puts the first tip at the top.
    double a = (angleDeg + 180.0 * i / points) * M_PI / 180;
    double r = (i % 2 == 0) ? outer : inner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  polygon(pts);
}

void Canvas::heart(double cx, double cy, double s) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, cx, cy + 0.45 * s);
  cairo_curve_to(cr_, cx - 0.9 * s, cy - 0.1 * s, cx - 0.45 * s, cy - 0.75 * s, cx, cy - 0.3 * s);
  cairo_curve_to(cr_, cx + 0.45 * s, cy - 0.75 * s, cx + 0.9 * s, cy - 0.1 * s, cx, cy + 0.45 * s);
  cairo_close_path(cr_);
}

static void catmull(cairo_t* cr, const std::vector<Pt>& p, bool closed) {
  size_t n = p.size();
  if (n < 2) return;
  auto at = [&](long i) -> const Pt& {
    // The double modulo wraps the index -1 of the first segment round to the last point. An open
    // curve repeats its end points instead.
    if (closed) return p[((i % (long)n) + n) % n];
    return p[std::clamp<long>(i, 0, (long)n - 1)];
  };
  cairo_move_to(cr, p[0].x, p[0].y);
  size_t segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    const Pt &p0 = at((long)i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
    // Catmull-Rom tangents rewritten as Bezier handles: a sixth of the distance between the
    // neighbours. With x values 0, 10, 20, 30 the segment from 10 to 20 gets handles at 13.33 and
    // 16.67.
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  if (closed) cairo_close_path(cr);
}

void Canvas::blob(const std::vector<Pt>& pts) {
  cairo_new_path(cr_);
  catmull(cr_, pts, true);
}

void Canvas::curve(const std::vector<Pt>& pts) {
  cairo_new_path(cr_);
  catmull(cr_, pts, false);
}

static void setColour(cairo_t* cr, const Rgba& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Fills the current path with the current source, then outlines it (width 0 = none).
static void fillAndOutline(cairo_t* cr, double outlineWidth, const Rgba& outline) {
  if (outlineWidth > 0) {
    // The path must survive the fill for the stroke to follow it. The stroke is centred on the
    // edge, so an outline of 4 reaches 2 outside the shape.
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void Canvas::fill(const Rgba& c, double outlineWidth, const Rgba& outline) {
  setColour(cr_, c);
  fillAndOutline(cr_, outlineWidth, outline);
}

void Canvas::fillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1,
                          double outlineWidth, const Rgba& outline) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr_, g);
  fillAndOutline(cr_, outlineWidth, outline);
  // The context holds its own reference to the gradient, so this only drops the local one.
  cairo_pattern_destroy(g);
}

void Canvas::stroke(const Rgba& c, double width, bool roundCaps) {
  setColour(cr_, c);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_stroke(cr_);
  // Outlines don't set a cap themselves, so the constructor's round cap is put back.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

void Canvas::clip() {
  cairo_clip(cr_);
}

void Canvas::shine(double cx, double cy, double rx, double ry, double alpha) {
  ellipse(cx, cy, rx, ry, -30);
  fill(pal::white.withAlpha(alpha));
}

void Canvas::glow(double cx, double cy, double r, const Rgba& c) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  // Both stops share one colour and only alpha falls, so halfway to r the glow has half of c's
  // alpha.
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr_, g);
  circle(cx, cy, r);
  cairo_fill(cr_);
  cairo_pattern_destroy(g);
}

void Canvas::text(const std::string& utf8, Face face, double size, double cx, double cy,
                  const Rgba& c, double outlineWidth, const Rgba& outline, double maxWidth) {
  TextPainter::forThread().draw(*this, utf8, face, size, cx, cy, c, outlineWidth, outline,
                                maxWidth);
}

bool Canvas::writePng(const std::string& path) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace assetgen
