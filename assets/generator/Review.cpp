// Review pictures: the contact sheet of every picture and the assembled monkeys.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Pack.h"
#include "Picture.h"
#include "draw/MonkeyRig.h"

namespace assetgen {

bool writeContactSheet(const std::string& path) {
  std::vector<Picture> pictures = allPictures();
  const int cell = 160, label = 28, cols = 16;
  // Rounds up so that a part-filled last row gets its space: 17 pictures give (17 + 15) / 16 = 2
  // rows.
  int rows = (int)(pictures.size() + cols - 1) / cols;
  Canvas sheet(cols * cell, rows * (cell + label));
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.9);
  cairo_paint(cr);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    int cx = (int)(i % cols) * cell, cy = (int)(i / cols) * (cell + label);
    // A checkerboard shows transparency.
    for (int y = 0; y < cell; y += 16) {
      for (int x = 0; x < cell; x += 16) {
        // Neighbouring squares differ by one in (x + y) / 16, so dark and light alternate along
        // both axes.
        bool dark = ((x + y) / 16) % 2;
        cairo_set_source_rgb(cr, dark ? 0.8 : 0.88, dark ? 0.8 : 0.88, dark ? 0.82 : 0.9);
        cairo_rectangle(cr, cx + x, cy + y, 16, 16);
        cairo_fill(cr);
      }
    }
    Canvas c(p.width, p.height);
    if (p.draw) p.draw(c);
    // Fits the picture into the cell with 4 pixels free on either side, and the 1.0 keeps small
    // ones at their own size. A 304x152 picture gets min(1, 0.5, 1) = 0.5.
    double s = std::min(1.0, std::min((cell - 8.0) / p.width, (cell - 8.0) / p.height));
    sheet.save();
    cairo_translate(cr, cx + (cell - p.width * s) / 2, cy + (cell - p.height * s) / 2);
    cairo_scale(cr, s, s);
    // The source is set after translating and scaling because cairo fixes a pattern's position by
    // the transform in force at that moment.
    cairo_set_source_surface(cr, c.surface(), 0, 0);
    cairo_paint(cr);
    sheet.restore();
    char size[32];
    std::snprintf(size, sizeof size, " %dx%d", p.width, p.height);
    sheet.text(p.name, Face::Condensed, 11, cx + cell / 2.0, cy + cell + 9, pal::black, 0,
               pal::outline, cell - 6);
    sheet.text(size, Face::Condensed, 10, cx + cell / 2.0, cy + cell + 21, pal::grey.darker(0.4));
  }
  return sheet.writePng(path);
}

bool writeMonkeyReview(const std::string& path) {
  Canvas c(768 * 2, 1024);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 0.75, 0.9, 0.75);
  cairo_paint(cr);
  drawAssembledMonkey(c, 1.0, true);
  c.save();
  cairo_translate(cr, 768, 0);
  // The second monkey is drawn on its own half-width canvas and pasted as an image, so its drawing
  // code can work from the origin; the translation puts it in the right half.
  Canvas home(768, 1024);
  drawAssembledMonkey(home, 0.8, false);
  cairo_set_source_surface(cr, home.surface(), 0, 0);
  cairo_paint(cr);
  c.restore();
  return c.writePng(path);
}

}  // namespace assetgen
