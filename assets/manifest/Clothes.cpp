// The wardrobe: fifteen items in each of five categories, the category buttons and labels.
// Worn items are drawn where they sit on the monkey's rest layout.
#include <cmath>

#include "Helpers.h"

namespace assetgen {
namespace {

// Fifteen distinct colours, one per item number.
Rgba itemColour(int i) {
  static const Rgba cols[15] = {
      pal::red,           pal::blue,   pal::yellow,       pal::green,        pal::pink,
      pal::purple,        pal::orange, pal::teal,         pal::navy,         pal::lime,
      rgb(255, 255, 255), pal::gold,   rgb(120, 80, 200), rgb(240, 90, 120), pal::sky};
  return cols[(i - 1) % 15];
}

// Dots or stripes on items 6 to 15, so neighbours differ by more than colour.
void pattern(Canvas& c, int i, double x0, double y0, double w, double h) {
  if (i <= 5) return;
  Rgba mark = i % 2 ? pal::white.withAlpha(0.8) : pal::yellow.withAlpha(0.9);
  if (i % 3 == 0) {
    for (double x = x0; x < x0 + w; x += 14) {
      c.curve({{x, y0}, {x + 10, y0 + h}});
      c.stroke(mark, 4);
    }
  } else {
    for (double y = y0 + 8; y < y0 + h; y += 16) {
      for (double x = x0 + 8 + ((int)y % 2) * 6; x < x0 + w; x += 18) {
        if (i % 3 == 1) {
          c.circle(x, y, 3.5);
        } else {
          c.star(x, y, 5, 6, 2.6);
        }
        c.fill(mark);
      }
    }
  }
}

// The ribbon and the cap both hang on the face plate, the cap drawn over the ribbon, so each
// keeps to its side of the crown: the bow stays within 30 units of the ribbon's point (46, 241)
// (the care screen's bath ribbon wears the same picture at its own point) and the cap sits on
// the crown right of it, its brim starting at x 84 of the face plate.
Drawer ribbon(int i) {
  return [i](Canvas& c) {
    c.save();
    cairo_translate(c.cr(), c.width() / 2.0, c.height() / 2.0);
    cairo_rotate(c.cr(), -0.3);
    drawIcon(c, Icon::Ribbon, 0, 0, 66, itemColour(i));
    c.restore();
  };
}

// The cap's canvas is centred on the face plate's point (128, 218); the dome's centre stands at
// the face plate's (172, 232), the cap filling the upper part so the eyes and brows stay clear.
Drawer cap(int i) {
  return [i](Canvas& c) {
    Rgba col = itemColour(i);
    double w = c.width();
    c.save();
    cairo_translate(c.cr(), w / 2 + 44, 86);
    cairo_rotate(c.cr(), -0.17);
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 0, 20, 76, M_PI, 2 * M_PI);
    cairo_close_path(c.cr());
    c.fill(col, 4);
    c.save();
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 0, 20, 76, M_PI, 2 * M_PI);
    cairo_close_path(c.cr());
    c.clip();
    pattern(c, i, -76, -56, 152, 76);
    c.restore();
    c.roundRect(-88, 12, 176, 18, 9);
    c.fill(col.darker(0.2), 4);
    c.circle(0, -58, 12);
    c.fill(pal::white, 3);
    c.restore();
  };
}

// The dress hangs from the neck over the body (centred at design (431, 519)).
Drawer dress(int i) {
  return [i](Canvas& c) {
    Rgba col = itemColour(i);
    double w = c.width(), h = c.height();
    std::vector<Pt> shape = {{w * 0.32, h * 0.3},  {w * 0.12, h * 0.42}, {w * 0.18, h * 0.56},
                             {w * 0.28, h * 0.52}, {w * 0.2, h * 0.96},  {w * 0.82, h * 0.96},
                             {w * 0.74, h * 0.52}, {w * 0.84, h * 0.56}, {w * 0.9, h * 0.42},
                             {w * 0.7, h * 0.3}};
    c.polygon(shape);
    c.fill(col, 4);
    c.save();
    c.polygon(shape);
    c.clip();
    pattern(c, i, 0, h * 0.3, w, h * 0.7);
    c.restore();
    c.roundRect(w * 0.26, h * 0.62, w * 0.5, 10, 5);
    c.fill(col.darker(0.25));
    for (int k = 0; k < 3; ++k) {
      c.circle(w * 0.51, h * (0.7 + 0.08 * k), 5);
      c.fill(pal::white, 2);
    }
  };
}

// The goggles sit over both eyes: design (319, 618) and (452, 646) from the goggles' point
// (395, 643), which puts the lenses at (64, 95) and (197, 67) on the 280 x 140 canvas.
Drawer goggles(int i) {
  return [i](Canvas& c) {
    Rgba col = itemColour(i);
    const Pt lens[2] = {{64, 95}, {197, 67}};
    c.curve({{lens[0].x + 36, lens[0].y - 8}, {130, 70}, {lens[1].x - 36, lens[1].y}});
    c.stroke(pal::outline, 8);
    for (const Pt& p : lens) {
      if (i % 3 == 0) {
        c.star(p.x, p.y, 5, 46, 26, -100);
      } else if (i % 3 == 1) {
        c.circle(p.x, p.y, 40);
      } else {
        c.roundRect(p.x - 44, p.y - 32, 88, 64, 22);
      }
      c.fill(col, 5);
      c.circle(p.x, p.y, 29);
      c.fill(rgb(50, 50, 80, 0.55));
      c.shine(p.x - 11, p.y - 10, 8, 4, 0.7);
    }
  };
}

// A pair of shoes, one under each foot: left foot near design (385, 240), right (576, 264),
// relative to the shoes' point (485, 262).
Drawer shoes(int i) {
  return [i](Canvas& c) {
    Rgba col = itemColour(i);
    double cx = c.width() / 2.0, cy = c.height() / 2.0;
    for (Pt f : {Pt{cx - 100, cy + 22}, Pt{cx + 91, cy - 2}}) {
      c.blob({{f.x - 46, f.y + 4},
              {f.x - 38, f.y - 20},
              {f.x + 30, f.y - 22},
              {f.x + 48, f.y},
              {f.x + 44, f.y + 18},
              {f.x - 44, f.y + 18}});
      c.fill(col, 4);
      c.roundRect(f.x - 48, f.y + 12, 96, 10, 5);
      c.fill(pal::white, 3);
      if (i > 5) {
        c.circle(f.x, f.y - 6, 7);
        c.fill(i % 2 ? pal::yellow : pal::white, 2);
      }
    }
  };
}

}  // namespace

std::vector<Picture> clothesPictures() {
  std::vector<Picture> out;
  const char* family = "one canvas per category so worn items do not jump";
  for (int i = 1; i <= 15; ++i) {
    out.push_back({numbered("Ribbon", i, ".png"), 100, 76, ribbon(i),
                   std::string("worn on the face plate at (46, 241), left of any cap; ") + family});
    out.push_back({numbered("Cap", i, ".png"), 280, 240, cap(i),
                   std::string("on the face plate at (128, 218): the cap in the upper part, "
                               "clear of the eyes and right of the ribbon; ") +
                       family});
    out.push_back({numbered("Dress", i, ".png"), 260, 280, dress(i),
                   std::string("over the body at (431, 519); ") + family});
    out.push_back({numbered("Goggles", i, ".png"), 280, 140, goggles(i),
                   std::string("over the eyes at (395, 643); ") + family});
    out.push_back({numbered("Shoes", i, ".png"), 300, 100, shoes(i),
                   std::string("under both feet from (485, 262); ") + family});
  }
  out.push_back({"dressUp_Panel.png", 190, 720, board(pal::pink.lighter(0.5), pal::pink),
                 "behind the category buttons at x 93, y 205 to 753"});
  out.push_back({"dressUpBackButton.png", 150, 120,
                 [](Canvas& c) { buttonFace(c, pal::purple.lighter(0.2), false); },
                 "category buttons 137 apart: under 137 tall, at most 186 wide"});
  const std::pair<const char*, Icon> labels[5] = {{"Panel_Ribbon.png", Icon::Ribbon},
                                                  {"Panel_Cap.png", Icon::Cap},
                                                  {"Panel_Dress.png", Icon::Dress},
                                                  {"Panel_Goggles.png", Icon::Goggles},
                                                  {"Panel_Shoes.png", Icon::Shoes}};
  const Rgba tints[5] = {pal::pink, pal::blue, pal::yellow, pal::orange, pal::red};
  for (int k = 0; k < 5; ++k) {
    out.push_back({labels[k].first, 100, 90, icon(labels[k].second, tints[k], 0.9),
                   "label centred on its button, smaller than it"});
  }
  return out;
}

}  // namespace assetgen
