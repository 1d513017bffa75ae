// Buttons: the home screen's, the activity frame's settings drop-down and navigation, the
// tool column's slots and steps.
#include <cmath>

#include "Helpers.h"

namespace assetgen {
namespace {

// A wooden signpost pivoting near its bottom (anchor (0.5, 0.1)), with a board carrying an
// icon. The board is centred `boardAbovePivot` units above the pivot, where the button's tap
// area lies; a little flag tops the post.
Drawer signpost(Icon sign, const Rgba& boardColour, const Rgba& tint, double boardAbovePivot) {
  // Captures by value, which copies the two colours passed by reference, so the function can
  // outlive the call that made it.
  return [=](Canvas& c) {
    double w = c.width(), h = c.height();
    // Canvas y runs down, so an anchor 0.1 up from the bottom lies at 0.9 of the height. For the
    // 380 tall sign the pivot is 342 and, with 151 above it, the board's centre is 191, so the
    // board spans 106 to 276.
    double pivot = h * 0.9, by = pivot - boardAbovePivot, bh = 170;
    // The post ends 6 below the pivot, where the green mound drawn after it covers the foot. The
    // board, painted later still, hides its middle.
    c.roundRect(w / 2 - 10, 26, 20, pivot - 20, 6);
    c.fill(pal::woodDark, 4);
    c.polygon({{w / 2 + 8, 28}, {w / 2 + 56, 44}, {w / 2 + 8, 62}});
    c.fill(tint, 3);
    c.ellipse(w / 2, pivot + 4, 44, 12);
    c.fill(pal::green, 3);
    c.roundRect(8, by - bh / 2, w - 16, bh, 24);
    c.fill(boardColour, 5);
    c.roundRect(20, by - bh / 2 + 12, w - 40, bh - 24, 16);
    c.fill(boardColour.lighter(0.3));
    // The smaller inner side limits the icon: at 170 wide that is min(130, 146) * 0.95 = 123.5.
    drawIcon(c, sign, w / 2, by, std::min(w - 40, bh - 24) * 0.95, tint);
  };
}

Drawer playButton() {
  return [](Canvas& c) {
    // The face goes first so the icon lies on top. The icon size follows the canvas height: 120
    // gives 74.4.
    buttonFace(c, pal::green, false);
    drawIcon(c, Icon::Play, c.width() / 2.0, c.height() / 2.0 - 4, c.height() * 0.62);
  };
}

}  // namespace

std::vector<Picture> buttonPictures() {
  std::vector<Picture> out;
  out.push_back({"play.png", 200, 120, playButton(), "over the monkey's belly, pulsing to 1.2"});
  // The last argument of signpost() is the tap area's y minus the pivot's, 468 - 317 = 151. If the
  // home layout moves either one, this number has to follow or the board drifts off its tap area.
  out.push_back({"main_mini-game.png", 170, 380,
                 signpost(Icon::GamePad, pal::wood, pal::purple, 151),
                 "anchor (0.5, 0.1) at (568, 317): the board is centred on the tap area at "
                 "(550, 468), 151 above the pivot"});
  // Same rule as for the other signpost: 340 - 178 = 162.
  out.push_back({"main_multi_language.png", 170, 400,
                 signpost(Icon::Globe, pal::wood, pal::blue, 162),
                 "anchor (0.5, 0.1) at (643, 178): the board is centred on the tap area at "
                 "(625, 340), 162 above the pivot"});
  out.push_back({"main_sound-on.png", 90, 90, iconButton(pal::orange, true, Icon::SpeakerOn),
                 "one canvas with main_sound-off"});
  out.push_back({"main_sound-off.png", 90, 90, iconButton(pal::grey, true, Icon::SpeakerOff),
                 "one canvas with main_sound-on"});
  // Colours and ids are paired by index, so 3 is purple, 5 blue and 7 pink. Both arrays and the
  // loop bound must keep the same length.
  const Rgba notes[3] = {pal::purple, pal::blue, pal::pink};
  const int ids[3] = {3, 5, 7};
  for (int k = 0; k < 3; ++k) {
    out.push_back({numbered("main_sound_sign_anim_", ids[k], ".png"), 30, 40,
                   iconStretched(Icon::Note, notes[k]), ""});
  }
  out.push_back({"mini-game.png", 120, 120,
                 iconButton(pal::purple, true, Icon::GamePad, pal::red, 0.62),
                 "badge at (91, 18) on it: at least 100 wide; not overlapping the auto-complete "
                 "button 170 to its right"});
  out.push_back({"minigameCounter.png", 64, 64,
                 [](Canvas& c) {
                   // A radius of 29 in a 64 canvas leaves 3 on each side for the white rim.
                   c.circle(32, 32, 29);
                   c.fill(pal::red, 4, pal::white);
                 },
                 "badge; its number is drawn at its centre + 3"});
  out.push_back({"multi_language.png", 120, 120,
                 iconButton(pal::blue, true, Icon::Globe, pal::red, 0.62), ""});
  out.push_back({"Lock.png", 100, 100, icon(Icon::Lock, pal::gold, 0.86), ""});
  return out;
}

std::vector<Picture> frameButtonPictures() {
  std::vector<Picture> out;
  // The limit on height comes from the spacing: 125 / 0.8 is about 156. At 110 tall a button shows
  // as 88, leaving 37 between neighbours.
  const char* drop =
      "drop-down family: 125 apart at vertical scale 0.8, so under 156 tall and "
      "under 196 wide";
  out.push_back(
      {"setting-button.png", 110, 110, iconButton(pal::blue, true, Icon::Gear, pal::blue), drop});
  out.push_back(
      {"setting_menu.png", 110, 110, iconButton(pal::orange, true, Icon::Home, pal::red), drop});
  out.push_back(
      {"setting_sound-on.png", 110, 110, iconButton(pal::green, true, Icon::SpeakerOn), drop});
  out.push_back(
      {"setting_sound-off.png", 110, 110, iconButton(pal::grey, true, Icon::SpeakerOff), drop});
  out.push_back({"setting_share.png", 110, 110, iconButton(pal::teal, true, Icon::Share), drop});
  out.push_back(
      {"setting_privios.png", 110, 110, iconButton(pal::pink, true, Icon::ArrowLeft), drop});
  out.push_back(
      {"setting_next.png", 110, 110, iconButton(pal::green, true, Icon::ArrowRight), drop});
  out.push_back({"setting-replay.png", 100, 100, iconButton(pal::orange, true, Icon::Replay), ""});
  // 150 tall in slots 180 apart leaves 30 between neighbours.
  out.push_back({"Back_Button.png", 150, 150,
                 [](Canvas& c) {
                   c.roundRect(6, 6, 138, 138, 34);
                   c.fill(pal::sky.lighter(0.4), 5, pal::blue);
                   // The white panel is partly transparent, so the blue face tints it, and its
                   // inset of 12 leaves a border of plain face around it.
                   c.roundRect(18, 18, 114, 114, 26);
                   c.fill(pal::white.withAlpha(0.7));
                 },
                 "tool slots 180 apart: under 180 tall, at most 224 wide"});
  out.push_back({"tool_next.png", 140, 70,
                 [](Canvas& c) {
                   // The arrow's position and size are fixed numbers for a 140 x 70 canvas, unlike
                   // the play button's, so resizing this picture means changing them too. The same
                   // holds for tool_prev.png.
                   buttonFace(c, pal::orange, false);
                   drawIcon(c, Icon::ArrowDown, 70, 33, 56);
                 },
                 "at (116, 114): under ~80 tall so it does not meet slot 4"});
  out.push_back({"tool_prev.png", 140, 70,
                 [](Canvas& c) {
                   buttonFace(c, pal::orange, false);
                   drawIcon(c, Icon::ArrowUp, 70, 33, 56);
                 },
                 "at (116, 892): under ~80 tall so it does not meet slot 1"});
  out.push_back({"Auto_complited.png", 120, 120,
                 iconButton(pal::gold, true, Icon::Magic, pal::red, 0.62), "tap target"});
  return out;
}

}  // namespace assetgen
