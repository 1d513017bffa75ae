// Small drawer builders shared by the manifest tables.
#pragma once

#include <string>
#include <vector>

#include "../generator/Picture.h"
#include "../generator/draw/Icons.h"

namespace assetgen {

// Nothing drawn: a fully transparent hit-area picture.
inline Drawer invisible() {
  return [](Canvas&) {};
}

// Drawers painted one after another.
inline Drawer layers(std::vector<Drawer> parts) {
  return [parts](Canvas& c) {
    for (const Drawer& d : parts) d(c);
  };
}

// An icon centred on the canvas, filling `fill` of its shorter side.
inline Drawer icon(Icon i, const Rgba& tint = pal::red, double fill = 0.92, double angle = 0) {
  return [=](Canvas& c) {
    drawIcon(c, i, c.width() / 2.0, c.height() / 2.0, std::min(c.width(), c.height()) * fill, tint,
             angle);
  };
}

// An icon stretched to the canvas's box (for wide or tall objects).
inline Drawer iconStretched(Icon i, const Rgba& tint = pal::red, double angle = 0) {
  return [=](Canvas& c) {
    c.save();
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0);
    double s = std::min(c.width(), c.height());
    cairo_scale(c.cr(), c.width() / s, c.height() / s);
    drawIcon(c, i, 0, 0, s * 0.94, tint, angle);
    c.restore();
  };
}

// A glossy button with an icon on it.
inline Drawer iconButton(const Rgba& face, bool round, Icon i, const Rgba& tint = pal::red,
                         double iconFill = 0.55) {
  return [=](Canvas& c) {
    buttonFace(c, face, round);
    drawIcon(c, i, c.width() / 2.0, c.height() / 2.0 - c.height() * 0.03,
             std::min(c.width(), c.height()) * iconFill, tint);
  };
}

// A framed board.
inline Drawer board(const Rgba& fill, const Rgba& frame, double radius = 28) {
  return [=](Canvas& c) { boardFace(c, fill, frame, radius); };
}

// The whole canvas in one colour (veils, opaque fallbacks).
inline Drawer flat(const Rgba& colour) {
  return [=](Canvas& c) {
    cairo_set_source_rgba(c.cr(), colour.r, colour.g, colour.b, colour.a);
    cairo_paint(c.cr());
  };
}

// Text centred on the canvas.
inline Drawer caption(const std::string& text, Face face, double size, const Rgba& colour,
                      double outline = 0, double dy = 0) {
  return [=](Canvas& c) {
    c.text(text, face, size, c.width() / 2.0, c.height() / 2.0 + dy, colour, outline, pal::outline,
           c.width() * 0.86);
  };
}

inline std::string numbered(const std::string& prefix, int i, const std::string& suffix) {
  return prefix + std::to_string(i) + suffix;
}

}  // namespace assetgen
