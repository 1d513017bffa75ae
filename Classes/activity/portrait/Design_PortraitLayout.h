// The portrait screen's numbers: design points of the 768 x 1024 space (scaled by SX and SY),
// tags, z orders, timings, pictures and the palette every pen shares.
#pragma once

#include <array>

#include "activity/frame/ActivityFrame.h"
#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace PortraitLayout {
using stagekit::Vec2;

// The frame: Next, Previous and the mini-game button in the top row beside the settings
// button, never moved by the drop-down; no coin board, no tool shop.
inline const ActivityFrameRow kFrame{Screen::GameCompliteScreen,
                                     true,
                                     Screen::DressUp,
                                     true,
                                     {360, 960},
                                     {220, 960},
                                     false,
                                     {360, 960},
                                     {220, 960},
                                     {500, 960},
                                     {500, 960},
                                     2000,
                                     nullptr,
                                     0,
                                     true,
                                     false,
                                     kSettingsButton | kHomeButton | kSoundButton | kShareButton,
                                     kSettingsButton | kHomeButton | kSoundButton | kShareButton,
                                     false,
                                     {0, 0}};

// Pictures.
inline constexpr const char* kDefaultPicture = "Default.png";
inline constexpr const char* kPaintPicture = "Paint.png";
inline constexpr const char* kStickerPicture = "Sticker.png";
inline constexpr const char* kEraserPicture = "Eraser.png";
inline constexpr const char* kHaloBrushPicture = "particleTexture.png";
inline constexpr const char* kPencilBrush = "Pencil_Brush.png";
inline constexpr const char* kHighlighterBrush = "HighLighter_Brush.png";
inline constexpr const char* kChalkBrush = "Chalk_Brush.png";
inline constexpr const char* kPanelBackground = "Portrait_background.png";
inline constexpr const char* kClosePicture = "btn_close.png";
inline constexpr const char* kSliderTrackPicture = "opacity-panel.png";
inline constexpr const char* kSliderKnobPicture = "opacity_button.png";
inline constexpr const char* kRainbowPicture = "RainbowPen_pen.png";
inline constexpr const char* kStickerFormat = "Stickers (%d).png";
inline constexpr const char* kStickerThumbFormat = "Stickers_Thumbs (%d).png";
inline constexpr const char* kStickerTitleKey = "Choose Your Stickers";
inline constexpr const char* kStickerTitleFont = "Carter One";
inline constexpr float kStickerTitleSize = 30;
inline constexpr float kStickerTitleSizeLanguage6 = 25;
// A dark chestnut that reads on the pale panel (the text is white tinted by it).
inline constexpr stagekit::Color3B kStickerTitleColour{110, 50, 20};

// Z orders inside the layer.
inline constexpr int kPictureZ = 0;
inline constexpr int kBottomMenuZ = 4;
inline constexpr int kPanelZ = 5;

// The bottom menu.
inline constexpr int kPaintTag = 2500;
inline constexpr int kStickerTag = 2501;
inline constexpr int kEraserTag = 2502;
inline constexpr Vec2 kBottomMenuAt{384, 150};
inline constexpr float kBottomMenuSpacing = 50;

// The brushes: where they wait between strokes (raw points), the halo's extra scale and
// opacity, the brush's start scale (times M).
inline constexpr Vec2 kBrushWaiting{5454, 456645};
inline constexpr Vec2 kBrushParked{54544, 456645};
inline constexpr float kHaloExtraScale = 0.4f;
inline constexpr uint8_t kHaloOpacity = 50;
inline constexpr float kStartBrushScale = 0.45f;

// The paint panel.
inline constexpr Vec2 kCloseAt{690, 825};
inline constexpr Vec2 kSliderTrackAt{381, 199};
inline constexpr Vec2 kSliderKnobBuiltAt{533, 207};
inline constexpr float kSliderKnobStartX = 366;
// The knob moves strictly between these design x values; the brush scale is M times 2/3 of
// the knob's share of the right end.
inline constexpr float kSliderLeft = 211;
inline constexpr float kSliderRight = 540;

// The pens: tags 101 to 105 in this order, their pictures, their menu.
enum PenTag { kPencilTag = 101, kHighlighterTag, kChalkTag, kTwoColorTag, kRainbowTag };
inline constexpr std::array<const char*, 5> kPenPictures{
    "Main_Button_pencil1.png", "Main_Button_highlighter2.png", "Main_Button_CHalk3.png",
    "Main_Button_two_colour_pen4.png", "Main_Button_RainbowPen5.png"};
inline constexpr Vec2 kPenMenuAt{375, 840};
inline constexpr float kPenSpacing = 10;

// The colour grids (pencil, highlighter, chalk, two-colour) and the sticker thumbnails: 24
// cells, six columns 90 apart from x 160, four rows 110 apart down from y 671.
inline constexpr int kColours = 24;
inline constexpr int kGridColumns = 6;
inline constexpr Vec2 kGridFirstCell{160, 671};
inline constexpr Vec2 kGridStep{90, -110};
inline constexpr Vec2 gridCell(int n) {
  return {kGridFirstCell.x + kGridStep.x * static_cast<float>((n - 1) % kGridColumns),
          kGridFirstCell.y + kGridStep.y * static_cast<float>((n - 1) / kGridColumns)};
}
struct GridRow {
  const char* itemFormat;
  int tagBase;
  const char* brush;
};
inline constexpr std::array<GridRow, 4> kGrids{
    {{"Pencil_Color_%d.png", 1000, kPencilBrush},
     {"Highlighter_Color_%d.png", 2000, kHighlighterBrush},
     {"Chalk_Color_%d.png", 3000, kChalkBrush},
     {"TwoColor_Color_%d.png", 4000, kPencilBrush}}};
inline constexpr int kRainbowItemTag = 5000;
inline constexpr Vec2 kRainbowAt{384, 512};
inline constexpr int kStickers = 24;
inline constexpr int kStickerThumbTagBase = 6000;
inline constexpr Vec2 kStickerTitleAt{375, 840};
inline constexpr int kStartColour = 2;

// The palette shared by every pen: colour n at index n - 1.
inline constexpr std::array<stagekit::Color3B, kColours> kPalette{{
    {0, 0, 0},     {255, 255, 255}, {132, 130, 132}, {206, 0, 0},   {123, 0, 0},   {255, 101, 165},
    {0, 121, 255}, {0, 19, 255},    {81, 0, 255},    {148, 0, 255}, {255, 0, 255}, {255, 121, 255},
    {0, 199, 255}, {139, 239, 255}, {99, 255, 188},  {0, 255, 41},  {24, 190, 8},  {0, 108, 24},
    {255, 0, 0},   {255, 121, 0},   {255, 182, 0},   {255, 223, 0}, {255, 255, 0}, {231, 255, 0},
}};

// Animations (seconds; scales times M).
inline constexpr float kPulseLow = 0.95f;
inline constexpr float kRainbowPulseLow = 0.9f;
inline constexpr float kPenPulseHalf = 0.1f;
inline constexpr float kPulseHalf = 0.15f;
inline constexpr float kPopInSeconds = 0.4f;
inline constexpr float kSlideSeconds = 1.0f;
inline constexpr float kSlideInPeriod = 0.5f;
inline constexpr float kSlideOutPeriod = 0.8f;

}  // namespace PortraitLayout
