// Foods: the panel buttons and the food items with their bite frames.
#include <cmath>

#include "Helpers.h"

namespace assetgen {
namespace {

// A food with bites taken out of its upper right, more with each frame.
Drawer bitten(Icon food, int bites) {
  // The captures are copies because the drawer runs after bitten has returned.
  return [=](Canvas& c) {
    drawIcon(c, food, c.width() / 2.0, c.height() / 2.0, c.width() * 0.9);
    // CLEAR erases whatever the following fills cover, so a bite becomes transparent whatever the
    // food's colour.
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    const Pt spots[3] = {{0.78, 0.3}, {0.62, 0.18}, {0.82, 0.52}};
    // The second test keeps the index inside spots when more bites are asked for; zero bites leave
    // the food whole.
    for (int i = 0; i < bites && i < 3; ++i) {
      for (int k = -1; k <= 1; ++k) {
        // Three overlapping circles make one scalloped bite. On a 100 x 100 canvas the first has
        // centres (71, 35), (78, 30) and (85, 35).
        c.circle(c.width() * spots[i].x + k * 7, c.height() * spots[i].y + std::abs(k) * 5, 11);
        cairo_fill(c.cr());
      }
    }
    // The operator stays set in the cairo context, so without this later drawing on the canvas
    // would erase too.
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
  };
}

// A milk bottle emptying over its frames.
Drawer milk(int frame) {
  return [=](Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundRect(w * 0.3, h * 0.3, w * 0.4, h * 0.62, 12);
    c.fill(pal::white.withAlpha(0.6), 4);
    // Frame 1 gives 1, a full bottle, and frame 5 gives 0, so five frames are expected.
    double level = (5 - frame) / 4.0;
    if (level > 0) {
      // The surface sinks while the bottom stays at 0.88 h. For h = 100, frame 3 has level 0.5,
      // top 34 + 27 = 61 and 27 of milk left.
      double top = h * 0.34 + (1 - level) * h * 0.54;
      c.roundRect(w * 0.3 + 4, top, w * 0.4 - 8, h * 0.88 - top, 8);
      c.fill(pal::cream);
    }
    c.roundRect(w * 0.34, h * 0.2, w * 0.32, h * 0.12, 4);
    c.fill(pal::sky, 4);
    c.polygon(
        {{w * 0.44, h * 0.2}, {w * 0.56, h * 0.2}, {w * 0.53, h * 0.05}, {w * 0.47, h * 0.05}});
    c.fill(rgb(250, 200, 150), 3);
  };
}

}  // namespace

std::vector<Picture> foodPictures() {
  std::vector<Picture> out;
  // The order here fixes which food each button number shows.
  const Icon foods[6] = {Icon::Apple,    Icon::Banana, Icon::Carrot,
                         Icon::Cucumber, Icon::Mango,  Icon::Milk};
  for (int i = 1; i <= 6; ++i) {
    out.push_back({numbered("fruit_", i, ".png"), 100, 100,
                   [i, foods](Canvas& c) {
                     c.circle(50, 50, 46);
                     c.fill(pal::cream, 3, pal::wood);
                     drawIcon(c, foods[i - 1], 50, 50, 76);
                   },
                   "tap target; buttons are 127 apart, so under 127 tall"});
  }
  const char* reason = "bite frames share one canvas; the box meets the mouth target";
  const std::pair<const char*, Icon> items[5] = {{"apple_", Icon::Apple},
                                                 {"banana_", Icon::Banana},
                                                 {"Carrot_", Icon::Carrot},
                                                 {"Cucumber_", Icon::Cucumber},
                                                 {"Mango_", Icon::Mango}};
  for (const auto& [prefix, ic] : items) {
    for (int f = 1; f <= 3; ++f) {
      // Frame 1 has no bite, frame 3 has two.
      out.push_back({numbered(prefix, f, ".png"), 100, 100, bitten(ic, f - 1), reason});
    }
  }
  for (int f = 1; f <= 5; ++f) {
    out.push_back({numbered("Milk_", f, ".png"), 100, 100, milk(f), reason});
  }
  // Six buttons 127 apart span 635, which is 143 to 778; the 800 height also holds the outer
  // halves of the end buttons.
  out.push_back({"Food_bord.png", 136, 800, board(pal::cream, pal::wood, 30),
                 "board behind the food buttons at x 50, y 143 to 778"});
  out.push_back(
      {"Food_Close_Button.png", 70, 70, iconButton(pal::red, true, Icon::Close), "tap target"});
  return out;
}

}  // namespace assetgen
