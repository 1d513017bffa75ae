// The picture sizes that decide gameplay: hit areas, layouts that must not overlap, full-screen
// coverage, families that swap pictures on one canvas, invisible and white-on-alpha pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackFiles.h"

namespace {

// Width and height in pixels. The 0 x 0 default doubles as the result for a picture that does not
// decode.
struct Size {
  int w = 0, h = 0;
};

// Decodes the picture anew on each call. A failed decode is recorded as a test failure without
// stopping the test, so the caller still gets to check its remaining names. The 0 x 0 it then
// returns passes upper bounds and equal-size checks, which is why the failure has to be recorded
// here.
Size sizeOf(const std::string& name) {
  auto img = packfiles::picture(name);
  if (!img) {
    ADD_FAILURE() << name << " does not decode";
    return {};
  }
  return {img->getWidth(), img->getHeight()};
}

// Builds numbered names with both ends included: range("Dust_", 1, 15, ".png", 2) gives
// Dust_1.png, Dust_3.png and so on up to Dust_15.png, eight names. When from is greater than to,
// the list is empty.
std::vector<std::string> range(const std::string& prefix, int from, int to,
                               const std::string& suffix, int step = 1) {
  std::vector<std::string> out;
  for (int i = from; i <= to; i += step) out.push_back(prefix + std::to_string(i) + suffix);
  return out;
}

// Size bounds: 0 means no bound on that side.
struct Bound {
  std::string name;
  int minW, minH, maxW, maxH;
  const char* why;
};

TEST(SizeRules, SizesStayWithinWhatTheLayoutsNeed) {
  const int any = 0;
  // Columns are name, least width, least height, greatest width, greatest height, and the reason
  // shown on failure. The coin board row, for example, accepts widths from 230 to 246 and heights
  // up to 98. The loops below append rows for numbered or similar pictures that share one set of
  // limits.
  std::vector<Bound> bounds = {
      {"Back_Button.png", any, any, 224, 179, "tool slots are 180 apart"},
      {"tool_next.png", any, any, any, 80, "must not meet slot 4"},
      {"tool_prev.png", any, any, any, 80, "must not meet slot 1"},
      {"coin board.png", 230, any, 246, 98, "label centred at (119, 42); top inside the window"},
      {"dumy_2.png", 50, 50, any, any, "brush reach: teeth bubble 7 with the finger inside"},
      {"dumy_1.png", 40, 40, any, any, "mouth target and tool reach"},
      {"dumy_3.png", 60, 60, 150, any, "home tap areas must not overlap"},
      {"mini-game.png", 100, any, 150, any, "badge at (91, 18); clear of auto-complete"},
      {"Color_box1.png", 128, 140, any, any, "the physics box is 128 x 150.4"},
      {"Face.png", 270, 290, any, any, "holds the face stain, ribbon and cap points"},
      {"char1_body.png", 190, 180, any, any, "holds the body stain points"},
      {"char_leg_l.png", 95, 125, any, any, "holds stains, thorns, toes at (45, 20)"},
      {"char_leg_r.png", 90, 145, any, any, "holds thorn (65, 139), toes at (77, 20)"},
      {"char1_ear_L.png", 40, 70, any, any, "holds stain (27, 58)"},
      {"char1_ear_R.png", 90, 85, any, any, "holds stain (82, 75)"},
      {"char1_hend_l.png", 60, 45, any, any, "holds stain (48, 36)"},
      {"brokenPart.png", 60, 60, any, any, "the x-ray probe must meet it"},
      {"Thermometer1.png", 200, any, any, any, "the tip is 193 left of the finger"},
      {"Panel_score.png", any, any, 190, any, "score and target panels are 200 apart"},
      {"Status_bar_back.png", any, any, 320, 90, "between coin board and settings"},
      {"PopUp_Bg.png", 640, 1280, any, any, "covers the window after (1.2, 0.8) scales"},
      {"Bicycle_bg.png", any, any, 1024, any, "the wrap expects at most 1024"},
      {"jumpingPig_bg.png", any, 1507, any, any, "15 tiles from 895 reach the exit view"},
      {"char_ani_1.png", any, 140, any, any, "reaches objects 70 below the rider's centre"},
  };
  // The height limit follows from the scale: 156 * 0.8 = 124.8, just under the 125 between
  // neighbouring items.
  for (const char* name :
       {"setting-button.png", "setting_menu.png", "setting_sound-on.png", "setting_sound-off.png",
        "setting_share.png", "setting_next.png", "setting_privios.png"}) {
    bounds.push_back({name, any, any, 196, 156, "drop-down items 125 apart at scale 0.8"});
  }
  for (const std::string& n : range("Panel_Brush", 1, 6, ".png")) {
    bounds.push_back({n, any, any, any, 125, "brushes are 126 apart"});
  }
  for (const std::string& n : range("fruit_", 1, 6, ".png")) {
    bounds.push_back({n, any, any, any, 126, "food buttons are 127 apart"});
  }
  for (const std::string& n : range("char1_lips_", 1, 17, ".png")) {
    bounds.push_back({n, 80, 50, any, any, "the brush opening and thermometer contact"});
  }
  // The cards rest 344 apart across and 315 apart down (see the activity cards group below), so
  // 330 x 300 leaves a gap on both axes.
  for (const char* n : {"care_view.png", "doctor.png", "dressUp.png"}) {
    bounds.push_back({n, any, any, 330, 300, "cards must not overlap at rest"});
  }
  for (const std::string& n : range("shop_tool_", 1, 12, ".png")) {
    bounds.push_back({n, 140, 100, 170, 140, "badge at (72, 2), tick at (72, 54), grid pitch"});
  }
  bounds.push_back({"dressUpBackButton.png", any, any, 186, 136, "buttons are 137 apart"});
  for (const Bound& b : bounds) {
    SCOPED_TRACE(b.name + ": " + b.why);
    Size s = sizeOf(b.name);
    // The zero test matters for the upper limits: without it, a limit of 0 would fail every
    // picture that decodes.
    if (b.minW) {
      EXPECT_GE(s.w, b.minW);
    }
    if (b.minH) {
      EXPECT_GE(s.h, b.minH);
    }
    if (b.maxW) {
      EXPECT_LE(s.w, b.maxW);
    }
    if (b.maxH) {
      EXPECT_LE(s.h, b.maxH);
    }
  }
}

TEST(SizeRules, FullScreenPicturesHaveTheirExactSize) {
  struct Exact {
    const char* name;
    int w, h;
  };
  const Exact exact[] = {
      {"main_bg.png", 768, 1024},
      {"level_screen_bg.png", 768, 1024},
      {"Sky.png", 768, 1024},
      {"Cloud.png", 768, 1024},
      {"Bg_Shine.png", 768, 1024},
      {"Front_view.png", 768, 1024},
      {"Water.png", 768, 1024},
      {"tranfanat_bg.png", 768, 1024},
      {"shop_Black_BG.png", 768, 1024},
      {"Pausegame_Bg.png", 768, 1024},
      {"Default.png", 768, 1024},
      {"Portrait_background.png", 768, 1024},
      {"sumon_minigame_bg.png", 768, 1024},
      {"Baloon_bg.png", 768, 1024},
      {"shootjelly_bg.png", 768, 1024},
      {"Level2_Bg.png", 768, 2048},
      {"Water_Running.png", 2048, 120},
      {"Level2_Character1.png", 100, 100},
  };
  // Expectations rather than assertions, so one wrong picture does not hide the others in the
  // table.
  for (const Exact& e : exact) {
    SCOPED_TRACE(e.name);
    Size s = sizeOf(e.name);
    EXPECT_EQ(s.w, e.w);
    EXPECT_EQ(s.h, e.h);
  }
}

TEST(SizeRules, SwapFamiliesShareOneCanvas) {
  // Each inner list is one family, and its first name sets the size the others must have. Pictures
  // that are never swapped for each other belong in separate lists, since their sizes are free to
  // differ.
  std::vector<std::vector<std::string>> families = {
      {"vacuum_1.png", "vacuum_2.png"},
      {"Nail_Cutter1.png", "Nail_Cutter2.png", "Nail_Cutter_Shine.png"},
      {"Plucker_1.png", "Plucker_2.png"},
      range("Thermometer", 1, 7, ".png"),
      {"Skeleton_1.png", "Skeleton_2.png"},
      {"teeth_Yellow.png", "teeth_White.png"},
      range("Dust_", 1, 15, ".png", 2),
      {"Hair_Dryer.png", "Hair_Dryer_Blow_1.png", "Hair_Dryer_Blow_2.png"},
      range("waw", 1, 4, ".png"),
      range("char1_lips_", 1, 17, ".png"),
      range("char1_eye_ani_L_", 1, 16, ".png"),
      range("char1_eye_ani_R_", 1, 16, ".png"),
      range("char2_eye_ani_L_", 1, 10, ".png"),
      range("char_leg_nali_L_", 1, 5, ".png"),
      range("char_leg_nali_R_", 1, 5, ".png"),
      {"setting_sound-on.png", "setting_sound-off.png"},
      {"main_sound-on.png", "main_sound-off.png"},
      {"Black_part.png", "X-Ray.png"},
      {"injection1.png", "injection2.png", "injection3.png"},
      range("Level2_Character", 1, 4, ".png"),
      range("char_ani_", 1, 6, ".png"),
      range("Pig_character", 1, 4, ".png"),
      {"jumping_stone_1.png", "jumping_stone_2.png"},
      range("jumpingpig_water_", 1, 6, ".png"),
      range("bird", 1, 5, ".png"),
      range("Milk_", 1, 5, ".png"),
  };
  for (const char* food : {"apple_", "banana_", "Carrot_", "Cucumber_", "Mango_"}) {
    families.push_back(range(food, 1, 3, ".png"));
  }
  for (const char* item : {"Ribbon", "Cap", "Dress", "Goggles", "Shoes"}) {
    families.push_back(range(item, 1, 15, ".png"));
  }
  // Nails are paired by number: Not_Perfect_Nail3.png must match Perfect_Nail3.png, while nail 3
  // and nail 4 may differ in size.
  for (int i = 1; i <= 5; ++i) {
    families.push_back({"Not_Perfect_Nail" + std::to_string(i) + ".png",
                        "Perfect_Nail" + std::to_string(i) + ".png"});
  }
  for (const auto& family : families) {
    // Reads family[0] unchecked, so a family must never be empty. If this picture fails to decode,
    // its 0 x 0 size also makes the decodable members report a difference.
    Size first = sizeOf(family[0]);
    for (const std::string& n : family) {
      Size s = sizeOf(n);
      EXPECT_EQ(s.w, first.w) << n << " differs from " << family[0];
      EXPECT_EQ(s.h, first.h) << n << " differs from " << family[0];
    }
  }
}

TEST(SizeRules, HitSpritesAreInvisibleAndOpaqueLayersCoverTheWindow) {
  std::vector<std::string> invisible = {"dumy_1.png", "dumy_2.png", "dumy_3.png", "tray_dumy.png",
                                        "hidden.png"};
  for (const std::string& n : range("dumy nail", 1, 5, ".png")) invisible.push_back(n);
  // A greatest alpha of 0 means no pixel shows at all. The assertion comes before the dereference
  // because picture() returns null on a failed decode; it also ends the whole test at that name.
  for (const std::string& n : invisible) {
    auto img = packfiles::picture(n);
    ASSERT_TRUE(img) << n;
    EXPECT_EQ(packfiles::alphaRange(*img).max, 0) << n << " must be fully transparent";
  }
  // A least alpha of 255 means that not one pixel lets the background through.
  for (const char* n : {"Sky.png", "Water.png"}) {
    auto img = packfiles::picture(n);
    ASSERT_TRUE(img) << n;
    EXPECT_EQ(packfiles::alphaRange(*img).min, 255) << n << " must be opaque everywhere";
  }
  // One pixel below full alpha is enough to pass; how much of the picture is see-through is not
  // measured.
  for (const char* n : {"chik.png", "Pausegame_Bg.png", "shop_Black_BG.png", "PopUp_Bg.png"}) {
    auto img = packfiles::picture(n);
    ASSERT_TRUE(img) << n;
    EXPECT_LT(packfiles::alphaRange(*img).min, 255) << n << " must let what is below show";
  }
}

// Brushes and tinted pictures: white (or near-white) where they are not transparent, so the
// colour they are drawn with is the colour seen. Pixels are premultiplied.
TEST(SizeRules, BrushesAndTintedPicturesAreWhiteOnAlpha) {
  struct Whiteness {
    std::vector<std::string> names;
    int minChannel;  // lowest un-premultiplied channel allowed where alpha > 128
  };
  // The brushes must be almost pure white. The second group starts without names and is filled
  // through groups[1] by the loops below, so the order of these two entries matters. Its limit of
  // 190 leaves room for shading on the nails.
  std::vector<Whiteness> groups = {
      {{"particleTexture.png", "Pencil_Brush.png", "HighLighter_Brush.png", "Chalk_Brush.png"},
       250},
      {{}, 190},
  };
  for (const char* side : {"L_", "R_"}) {
    for (const std::string& n : range(std::string("char_leg_nali_") + side, 1, 5, ".png")) {
      groups[1].names.push_back(n);
    }
  }
  for (const std::string& n : range("Not_Perfect_Nail", 1, 5, ".png")) groups[1].names.push_back(n);
  for (const std::string& n : range("Perfect_Nail", 1, 5, ".png")) groups[1].names.push_back(n);
  for (const Whiteness& g : groups) {
    for (const std::string& n : g.names) {
      auto img = packfiles::picture(n);
      ASSERT_TRUE(img) << n;
      const std::vector<uint8_t>& px = img->getData();
      int worst = 255;
      bool anyInk = false;
      for (size_t i = 0; i + 3 < px.size(); i += 4) {
        int a = px[i + 3];
        // Fully transparent pixels have no colour to judge, and skipping them keeps the division
        // below from dividing by zero.
        if (a == 0) continue;
        anyInk = true;
        // The looser group is judged only where alpha is above 128, while the brushes are judged
        // at any alpha above 0. Faint pixels are coarse to judge: at alpha 10, a channel of 9
        // already comes out as 229.
        if (a <= 128 && g.minChannel < 250) continue;
        // Undoes the premultiplication and keeps the darkest channel found. With alpha 200, a
        // channel of 150 gives 150 * 255 / 200 = 191 and passes a limit of 190, while 149 gives
        // 189 and fails.
        for (int c = 0; c < 3; ++c) worst = std::min(worst, px[i + c] * 255 / a);
      }
      // A fully transparent picture would leave worst at 255 and pass the whiteness check, so it
      // has to be caught separately.
      EXPECT_TRUE(anyInk) << n << " draws nothing";
      EXPECT_GE(worst, g.minChannel) << n;
    }
  }
}

// Boxes centred at design points, at a scale, must not overlap: each is a tap target.
struct Placed {
  // A picture's centre in design coordinates, with separate scales for width and height.
  std::string name;
  double x, y, sx = 1, sy = 1;
};

// Boxes overlap when their centres are closer than the sum of their half sizes on both axes. The
// comparison is strict, so touching edges do not count: two tool slots 179 high and 180 apart have
// half heights adding up to 179, and 180 < 179 is false.
bool overlap(const Placed& a, Size sa, const Placed& b, Size sb) {
  double ax = sa.w * a.sx / 2, ay = sa.h * a.sy / 2, bx = sb.w * b.sx / 2, by = sb.h * b.sy / 2;
  return std::abs(a.x - b.x) < ax + bx && std::abs(a.y - b.y) < ay + by;
}

TEST(SizeRules, TapTargetsOfOneScreenDoNotOverlap) {
  std::vector<std::pair<const char*, std::vector<Placed>>> groups;
  // The centres are 75 apart across and 128 apart down, so once the picture is wider than 75 it
  // may be at most 128 high.
  groups.push_back(
      {"home signposts' tap areas", {{"dumy_3.png", 550, 468}, {"dumy_3.png", 625, 340}}});
  groups.push_back({"settings drop-down",
                    {{"setting-button.png", 670, 960, 1, 0.8},
                     {"setting_menu.png", 670, 835, 1, 0.8},
                     {"setting_sound-on.png", 670, 710, 1, 0.8},
                     {"setting_share.png", 670, 585, 1, 0.8}}});
  std::vector<Placed> column = {{"tool_prev.png", 116, 892}, {"tool_next.png", 116, 114}};
  // Slot centres fall at 775, 595, 415 and 235. Slot 1 is 117 from tool_prev.png, so their half
  // heights may add up to 117 at most. That is tighter than the separate limits of 80 and 179,
  // which together would allow 129.5.
  for (int i = 1; i <= 4; ++i) column.push_back({"Back_Button.png", 112, 775.0 - 180 * (i - 1)});
  groups.push_back({"tool column", column});
  std::vector<Placed> brushes, foods, wardrobe;
  for (int i = 1; i <= 6; ++i) {
    brushes.push_back({"Panel_Brush" + std::to_string(i) + ".png", 120, 802.0 - 126 * (i - 1)});
    // The first five buttons stand at 778, 651, 524, 397 and 270. The sixth keeps the 127 step at
    // 143 but is shifted 20 to the side.
    foods.push_back({"fruit_" + std::to_string(i) + ".png", i < 6 ? 50.0 : 70.0,
                     i < 6 ? 778.0 - 127 * (i - 1) : 143.0});
  }
  for (int i = 0; i < 5; ++i) wardrobe.push_back({"dressUpBackButton.png", 93, 753.0 - 137 * i});
  groups.push_back({"colour brushes", brushes});
  groups.push_back({"food buttons", foods});
  groups.push_back({"wardrobe buttons", wardrobe});
  groups.push_back({"mini-game list",
                    {{"MiniGameLevel_fall-down.png", 225, 800},
                     {"MiniGameLevel_jumping-pig.png", 525, 800},
                     {"MiniGameLevel_cycle.png", 225, 515},
                     {"MiniGameLevel_shoot-balloon.png", 525, 515},
                     {"MiniGameLevel_sumon].png", 225, 250},
                     {"MiniGameLevel_shoot-jelly.png", 525, 250}}});
  groups.push_back(
      {"activity cards",
       {{"care_view.png", 255, 620}, {"doctor.png", 599, 620}, {"dressUp.png", 414, 305}}});
  // At the peak of the pulse the two widths together may reach 170 / 0.55, about 309. With
  // mini-game.png at its limit of 150, the other picture can be up to 159 wide.
  groups.push_back(
      {"frame bottom buttons, pulsing to 1.1",
       {{"mini-game.png", 500, 145, 1.1, 1.1}, {"Auto_complited.png", 670, 145, 1.1, 1.1}}});
  groups.push_back({"pause overlay buttons",
                    {{"Pausegame_Button.png", 384, 612}, {"Pausegame_Button.png", 384, 412}}});
  groups.push_back(
      {"score and target panels", {{"Panel_score.png", 300, 950}, {"Panel_score.png", 500, 950}}});
  for (const auto& [what, items] : groups) {
    SCOPED_TRACE(what);
    for (size_t i = 0; i < items.size(); ++i) {
      // Starting at i + 1 compares each pair once and never a box with itself.
      for (size_t j = i + 1; j < items.size(); ++j) {
        EXPECT_FALSE(overlap(items[i], sizeOf(items[i].name), items[j], sizeOf(items[j].name)))
            << items[i].name << " at (" << items[i].x << ", " << items[i].y << ") meets "
            << items[j].name << " at (" << items[j].x << ", " << items[j].y << ")";
      }
    }
  }
}

// Boxes that must meet for a task to be completable by touch.
TEST(SizeRules, TargetsThatMustMeetDoMeet) {
  struct Meet {
    Placed a, b;
    const char* why;
  };
  std::vector<Meet> meets;
  // The centres are 50 apart vertically, so the half heights must add up to more than 50: with
  // dumy_1.png at its least height of 40, the food must be over 60 high. Testing picture 1 is
  // enough because the swap families above hold the other pictures of each food to the same size.
  for (const char* food : {"apple_1.png", "Mango_1.png", "banana_1.png", "Carrot_1.png",
                           "Cucumber_1.png", "Milk_1.png"}) {
    meets.push_back({{food, 404, 610}, {"dumy_1.png", 404, 560}, "the food reaches the mouth"});
  }
  for (const Meet& m : meets) {
    EXPECT_TRUE(overlap(m.a, sizeOf(m.a.name), m.b, sizeOf(m.b.name))) << m.a.name << ": " << m.why;
  }
}

// Panels must frame what is placed on them.
TEST(SizeRules, PanelsFrameTheirContents) {
  struct Frame {
    const char* panel;
    double cx, cy, sy;  // centre and vertical scale
    std::vector<std::pair<double, double>> points;
  };
  // The points use the same coordinates as the centre. For PopUp_Box.png the farthest point is 204
  // across and 272 down from the centre, so the picture must be at least 408 wide and, at vertical
  // scale 0.8, 680 high.
  const Frame frames[] = {
      {"shop_bord.png", 384, 512, 1, {{206, 221}, {564, 676}, {232, 813}, {658, 909}}},
      {"PopUp_Box.png", 384, 512, 0.8, {{180, 240}, {580, 740}}},
      {"Pausegame_Box.png", 384, 512, 1, {{384, 182}, {384, 842}, {570, 800}, {625, 800}}},
      {"shop2_Board.png", 387, 515, 1, {{387, 652}, {386, 510}, {222, 650}}},
  };
  for (const Frame& f : frames) {
    Size s = sizeOf(f.panel);
    for (auto [x, y] : f.points) {
      // A point exactly on the edge counts as framed. Dividing by 2.0 keeps the half pixel of an
      // odd size.
      EXPECT_LE(std::abs(x - f.cx), s.w / 2.0) << f.panel << " misses x " << x;
      EXPECT_LE(std::abs(y - f.cy), s.h * f.sy / 2.0) << f.panel << " misses y " << y;
    }
  }
}

}  // namespace
