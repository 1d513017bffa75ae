// A picture being drawn: a Cairo ARGB surface with the pack's shape and text helpers.
#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "Palette.h"

namespace assetgen {

struct Pt {
  double x = 0, y = 0;
};

// Fonts the pictures use (files from Debian's free font packages).
enum class Face { Sans, Round, Condensed, Serif, Cjk, Arabic, Devanagari };

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }

  // Paths (replace the current path).
  void circle(double cx, double cy, double r);
  void ellipse(double cx, double cy, double rx, double ry, double angleDeg = 0);
  void roundRect(double x, double y, double w, double h, double r);
  void polygon(const std::vector<Pt>& pts);
  void star(double cx, double cy, int points, double outer, double inner, double angleDeg = -90);
  void heart(double cx, double cy, double size);
  // A smooth closed curve through the points (Catmull-Rom).
  void blob(const std::vector<Pt>& pts);
  // A smooth open curve through the points.
  void curve(const std::vector<Pt>& pts);

  // Paint the current path: fill, then the outline (width 0 = none); the path is consumed.
  void fill(const Rgba& c, double outlineWidth = 0, const Rgba& outline = pal::outline);
  // Fill with a vertical gradient from top colour to bottom colour over [y0, y1].
  void fillVertical(const Rgba& top, const Rgba& bottom, double y0, double y1,
                    double outlineWidth = 0, const Rgba& outline = pal::outline);
  void stroke(const Rgba& c, double width, bool roundCaps = true);
  // Clip further drawing to the current path (until restore()).
  void clip();
  void save() { cairo_save(cr_); }
  void restore() { cairo_restore(cr_); }

  // A soft white highlight blob, used on round shiny things.
  void shine(double cx, double cy, double rx, double ry, double alpha = 0.55);
  // A radial glow from colour at the centre to transparent at r.
  void glow(double cx, double cy, double r, const Rgba& c);

  // Text centred at (cx, cy) on its ink box, fitted to maxWidth, with an optional outline.
  void text(const std::string& utf8, Face face, double size, double cx, double cy, const Rgba& c,
            double outlineWidth = 0, const Rgba& outline = pal::outline, double maxWidth = 0);

  // Writes the picture as PNG; false on failure.
  bool writePng(const std::string& path) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace assetgen
