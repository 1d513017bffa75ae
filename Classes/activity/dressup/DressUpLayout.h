// The dress-up screen's numbers: the wardrobe panel, the five category buttons with their
// labels and locks, and per category what it puts on the monkey, where, with which sounds and
// which particle burst. Positions are design points (times SX, SY) unless said otherwise.
#pragma once

#include <array>

#include "activity/frame/ActivityFrame.h"
#include "activity/frame/ActivityGlobals.h"
#include "stagekit/Geometry.h"

// The wardrobe categories, numbered from the top button down.
enum class WardrobeCategory { Ribbon = 1, Cap = 2, Dress = 3, Goggles = 4, Shoes = 5 };

namespace DressUpLayout {

inline constexpr int kCategoryCount = 5;
// Items of each category; 1 to 3 are free, 4 to 15 need the category's tool.
inline constexpr int kItemCount = 15;
inline constexpr int kFreeItems = 3;

// Which rig node a worn item hangs on.
enum class WornOn { FacePlate, FaceLayer, RigRoot };
// Where a category's particle burst is made.
enum class BurstAt { DesignPoint, WornItem };

struct Category {
  WardrobeCategory category;
  int shopToolNumber;
  float buttonY;  // the button's menu stands at (kButtonX, buttonY)
  const char* label;
  const char* firstWearSound;
  const char* applySound;
  const char* itemFormat;  // "%d" is the item number 1 to 15
  const char* pictureAtCreation;
  WornOn parent;
  int z;
  // Local to the face plate (unscaled) for the face plate's items, else a design point.
  stagekit::Vec2 wornAt;
  // The dress, goggles and shoes take the window's scale (SX, SY); the face plate's items
  // inherit the plate's.
  bool windowScale;
  const char* particles;
  BurstAt burstAt;
  stagekit::Vec2 burstPoint;  // design point, for BurstAt::DesignPoint
};

// In WardrobeCategory order 1 to 5.
inline constexpr std::array<Category, kCategoryCount> kCategories{{
    {WardrobeCategory::Ribbon,
     9,
     753,
     "Panel_Ribbon.png",
     "Bow_applying.mp3",
     "hair bow_Applying.mp3",
     "Ribbon%d.png",
     "Ribbon1.png",
     WornOn::FacePlate,
     25,
     {46, 241},
     false,
     "orange_partical.plist",
     BurstAt::DesignPoint,
     {279, 737}},
    {WardrobeCategory::Cap,
     8,
     616,
     "Panel_Cap.png",
     "Cap_applying.mp3",
     "Hat_Applying.mp3",
     "Cap%d.png",
     "Cap1.png",
     WornOn::FacePlate,
     25,
     {128, 218},
     false,
     "flower.plist",
     BurstAt::DesignPoint,
     {340, 796}},
    {WardrobeCategory::Dress,
     12,
     479,
     "Panel_Dress.png",
     "Dress.mp3",
     "Dress_Applying.mp3",
     "Dress%d.png",
     "Dress1.png",
     WornOn::RigRoot,
     20,
     {431, 519},
     true,
     "final.plist",
     BurstAt::DesignPoint,
     {384, 512}},
    {WardrobeCategory::Goggles,
     10,
     342,
     "Panel_Goggles.png",
     "Glasses_Wearing.mp3",
     "Glares_Applying.mp3",
     "Goggles%d.png",
     "Goggles1.png",
     WornOn::FaceLayer,
     100,
     {395, 643},
     true,
     "fw_red.plist",
     BurstAt::WornItem,
     {}},
    {WardrobeCategory::Shoes,
     11,
     205,
     "Panel_Shoes.png",
     "Shoes_wearing.mp3",
     "Shoes_Applying.mp3",
     "Shoes%d.png",
     "Shoes7.png",
     WornOn::RigRoot,
     21,
     {485, 262},
     true,
     "orange_partical.plist",
     BurstAt::WornItem,
     {}},
}};

// The order in which creation makes the worn items and restores what is worn.
inline constexpr std::array<WardrobeCategory, kCategoryCount> kRestoreOrder{
    WardrobeCategory::Ribbon, WardrobeCategory::Cap, WardrobeCategory::Goggles,
    WardrobeCategory::Dress, WardrobeCategory::Shoes};

inline constexpr const Category& category(WardrobeCategory c) {
  return kCategories[static_cast<std::size_t>(c) - 1];
}

// The panel behind the buttons.
inline constexpr const char* kPanelPicture = "dressUp_Panel.png";
inline constexpr stagekit::Vec2 kPanelPlace{98, 477};
inline constexpr int kPanelZ = 20;
// The category buttons, each alone in its menu.
inline constexpr const char* kButtonPicture = "dressUpBackButton.png";
inline constexpr float kButtonX = 93;
inline constexpr int kButtonMenuZ = 21;
inline constexpr int kLabelZ = 1;
// The lock on a button: 30 units right of and below its centre (button units), scale 0.4.
inline constexpr const char* kLockPicture = "Lock.png";
inline constexpr stagekit::Vec2 kLockOffset{30, -30};
inline constexpr float kLockScale = 0.4f;
inline constexpr int kLockZ = 10;
// The lock of a bought category is parked here (raw, in the button's space).
inline constexpr stagekit::Vec2 kLockParked{45454544.0f, 55555.0f};
// Every burst is added to the screen at this z.
inline constexpr int kBurstZ = 50;

inline constexpr float kRandomPosePeriod = 15.0f;
inline constexpr float kHopPeriod = 5.0f;

// The frame: Next saves the capture for the portrait; a refused press's shop is kept in shop3.
inline const ActivityFrameRow kFrame{Screen::Design_Portrait,
                                     true,
                                     Screen::DoctoreView,
                                     true,
                                     {670, 835},
                                     {670, 710},
                                     true,
                                     {670, 460},
                                     {670, 335},
                                     {500, 145},
                                     {500, 165},
                                     2000,
                                     &shop3,
                                     0,
                                     true,
                                     false,
                                     0,
                                     0,
                                     true,
                                     kLockParked};

}  // namespace DressUpLayout
