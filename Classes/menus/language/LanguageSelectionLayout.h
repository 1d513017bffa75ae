// The language popup's numbers: pictures, tags, scales, timings. The items' places and ids are
// the table of OfferedLanguages.h.
#pragma once

#include "stagekit/Geometry.h"

namespace LanguagePopupLayout {

inline constexpr const char* kBackgroundPicture = "PopUp_Bg.png";
inline constexpr int kBackgroundTag = 1000;
inline constexpr float kBackgroundScaleX = 1.2f;  // times SX; the y scale is SY
inline constexpr int kBackgroundOpacity = 230;

inline constexpr const char* kBoxPicture = "PopUp_Box.png";

inline constexpr const char* kClosePicture = "PopUp_Close.png";
inline constexpr int kCloseTag = 1001;
inline constexpr stagekit::Vec2 kClosePosition{675, 850};

// "Language_%d.png" with the item's index; uniform scale 0.6 S.
inline constexpr const char* kLanguagePicturePrefix = "Language_";
inline constexpr float kLanguageScale = 0.6f;

// A tapped item shrinks by 0.1 and then grows to 0.1 over its scale, 0.2 s each.
inline constexpr float kPulseStep = 0.1f;
inline constexpr float kPulseSeconds = 0.2f;
// The popup closes, or the new home screen comes, this long after the tap.
inline constexpr float kActDelay = 0.3f;

inline constexpr const char* kTapSound = "Tap button.mp3";

}  // namespace LanguagePopupLayout
