// The care screen's numbers: the frame's row, the targets on the monkey, the held tools and
// close-ups, the panels, and the tools' sounds and timings.
#pragma once

#include <array>

#include "activity/ActivityFrame.h"
#include "activity/ActivityGlobals.h"
#include "activity/ProgressStrip.h"
#include "activity/ToolColumn.h"
#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace CareLayout {

using stagekit::Vec2;

// Resting point far outside the screen. Things that are put away are moved here instead of being
// removed or hidden, so their pointers, tags and opacity stay usable. It serves both as a screen
// position and as a position local to one of the monkey's parts, and is far enough out for either.
inline constexpr Vec2 kParked{100000, 100000};

// --- Frame rows -------------------------------------------------------------------------------
inline const ActivityFrameRow kFrame{Screen::DoctoreView,
                                     false,
                                     Screen::CareView,
                                     false,
                                     {670, 835},
                                     {670, 710},
                                     true,
                                     {670, 460},
                                     {670, 335},
                                     {330, 145},
                                     {300, 165},
                                     2000,
                                     &shop1,
                                     0,
                                     false,
                                     true,
                                     kSoundButton | kShareButton | kNextButton,
                                     kSettingsButton | kNextButton,
                                     false,
                                     kParked};

inline constexpr ToolColumnRow kColumn{12,   "tool_%d.png", {3, 7, 9}, {1, 2, 3},
                                       0.6f, {0, 0},        6,         true};

inline constexpr ProgressStripRow kStrip{"progressBar_tool_%d.png", false, 0.0f, {-50, 120}, true,
                                         {Vec2{0, 0}, Vec2{0, 0}},  true};

inline constexpr const char* kEntryJingle = "Entering_in screen.mp3";
inline constexpr float kEntryJingleDelay = 1.0f;
inline constexpr float kRandomPosePeriod = 15.0f;
inline constexpr float kHopPeriod = 5.0f;

// --- Targets on the monkey (positions local to their part) ----------------------------------
enum class Part { LeftEar, RightEar, FacePlate, LeftHand, Body, LeftLeg, RightLeg };

// One row per sprite pinned to the monkey. The position is in the parent part's own units and is
// not converted from design coordinates, so the sprite follows whatever the part does. The z is
// the child order inside that part, not on the screen.
struct Target {
  const char* picture;
  Part parent;
  Vec2 at;
  int z;
  bool flipX = false;
};

// Row i lands in slot i + 1 of the sprite array, and the order of the rows is the order in which
// auto-complete visits the stains. The count 13 is also written out in the marker calls and in
// autoRemoveMud, so adding or removing a row means changing those as well.
inline constexpr std::array<Target, 13> kMud{{
    {"Mud_1.png", Part::LeftEar, {27, 58}, 0},
    {"Mud_1.png", Part::RightEar, {82, 75}, 0},
    {"Mud_1.png", Part::FacePlate, {167, 228}, 0},
    {"Mud_1.png", Part::FacePlate, {117, 162}, 0},
    {"Mud_1.png", Part::FacePlate, {30, 88}, 0},
    {"Mud_1.png", Part::LeftHand, {48, 36}, 0},
    {"Mud_1.png", Part::Body, {95, 161}, 0},
    {"Mud_1.png", Part::Body, {174, 138}, 0},
    {"Mud_1.png", Part::Body, {102, 94}, 0},
    {"Mud_1.png", Part::Body, {153, 49}, 0},
    {"Mud_1.png", Part::LeftLeg, {31, 118}, 0},
    {"Mud_1.png", Part::LeftLeg, {51, 43}, 0},
    {"Mud_1.png", Part::RightLeg, {44, 76}, 0},
}};
// Positions may lie outside the part's picture: the last two spots sit on the body's lower edge
// and 40 below it. The count 6 is repeated in the marker calls and in autoRemoveDust.
inline constexpr std::array<Target, 6> kDust{{
    {"Dust_1.png", Part::FacePlate, {90, 108}, 0},
    {"Dust_1.png", Part::FacePlate, {226, 146}, 0},
    {"Dust_1.png", Part::Body, {50, 83}, 0},
    {"Dust_1.png", Part::Body, {150, 107}, 0},
    {"Dust_1.png", Part::Body, {68, 0}, 0},
    {"Dust_1.png", Part::Body, {125, -40}, 0},
}};
// The count 5 is repeated in the calls that make and show the thorn markers.
inline constexpr std::array<Target, 5> kThorns{{
    {"Thron_2.png", Part::LeftLeg, {86, 81}, 1},
    {"Thron_3.png", Part::LeftLeg, {38, 53}, 1},
    {"Thron_1.png", Part::RightLeg, {65, 139}, 1},
    {"Thron_2.png", Part::RightLeg, {78, 40}, 1},
    {"Thron_3.png", Part::RightLeg, {32, 52}, 1},
}};
// One picture serves both sides; the last two rows mirror it with flipX.
inline constexpr std::array<Target, 4> kHairTufts{{
    {"Hair.png", Part::FacePlate, {47, 206}, -1},
    {"Hair.png", Part::FacePlate, {194, 249}, -1},
    {"Hair.png", Part::FacePlate, {243, 148}, -1, true},
    {"Hair.png", Part::Body, {175, 177}, -1, true},
}};
// The first row becomes lather[1], whose opacity the shampoo and rinse walks read as the level of
// all the lather, so a first row must remain.
inline constexpr std::array<Target, 3> kLather{{
    {"liquid_1.png", Part::FacePlate, {123, 272}, 90},
    {"liquid_2.png", Part::FacePlate, {21, 138}, 90},
    {"liquid_2.png", Part::FacePlate, {248, 201}, 90},
}};

// The markers: a pulsing "brokenPart.png" at the centre of each target (dust 80 higher).
inline constexpr const char* kMarkerPicture = "brokenPart.png";
// Added to half the height of the target in the target's own units: on a spot 60 high the marker
// sits at 30 + 80 = 110.
inline constexpr float kDustMarkerLift = 80;
// The pulse shrinks to 0.9 in half a second and grows to 1.2 in one second, so a full beat lasts
// 1.5 seconds. The very first shrink starts from the normal scale of 1.
inline constexpr float kMarkerLow = 0.9f;
inline constexpr float kMarkerHigh = 1.2f;
inline constexpr float kMarkerShrinkSeconds = 0.5f;
inline constexpr float kMarkerGrowSeconds = 1.0f;

inline constexpr const char* kRibbonPicture = "Ribbon15.png";
inline constexpr Vec2 kRibbonAt{267, 769};
inline constexpr int kRibbonZ = 1;

// Sponge bubble i and water drop i share point i (design, on rigRoot at z 100).
inline constexpr std::array<Vec2, 20> kBubblePoints{{
    {267, 728}, {262, 609}, {320, 540}, {288, 453}, {363, 677}, {408, 724}, {514, 678},
    {455, 738}, {484, 589}, {422, 527}, {367, 502}, {374, 414}, {377, 297}, {407, 383},
    {487, 401}, {466, 487}, {512, 407}, {552, 340}, {487, 459}, {370, 755},
}};
inline constexpr int kBubbleZ = 100;
// The order is the brush's path in auto-complete: seven points from left to right along the upper
// row, then six from right to left along the lower one. Shuffling the rows would make the brush
// jump about the mouth.
inline constexpr std::array<Vec2, 13> kTeethBubblePoints{{
    {206, 638},
    {261, 655},
    {307, 655},
    {350, 658},
    {401, 656},
    {461, 660},
    {521, 657},
    {514, 468},
    {472, 438},
    {415, 423},
    {355, 423},
    {273, 437},
    {219, 481},
}};

// --- Showers ----------------------------------------------------------------------------------
inline constexpr const char* kShowerPicture = "Shower_use.png";
inline constexpr float kShowerRotation = -30;
// The point of the picture that setPosition places and that the rotation turns about: a fifth of
// the way across and near the top. Every offset added to a shower position is measured to this
// point, so changing it shifts the shower against its water.
inline constexpr Vec2 kShowerAnchor{0.2f, 0.86f};
inline constexpr int kShowerZ = 26;
inline constexpr Vec2 kDustShowerParked{50000, 50000};
inline constexpr const char* kShowerParticle = "shower_view1_particle.plist";
// A design point, converted by addDesignPicture, unlike the parked positions of the two showers,
// which are set as they stand.
inline constexpr Vec2 kShowerDummyAt{8000, 5500};

// --- Held tools and close-ups (table T2) ------------------------------------------------------
struct HeldTool {
  const char* picture;
  int z;
  // Set directly as the position on the screen, without conversion from design units, so it only
  // has to be far enough out at any window size.
  Vec2 parked;
  float rotation = 0;
  // The point of the picture that lands on the position given to the tool. An unscaled, unrotated
  // comb 100 wide with anchor x 0.7, placed at x 300, covers 230 to 330.
  Vec2 anchor{0.5f, 0.5f};
  // When false the picture keeps its own size instead of taking the screen's x and y factors. The
  // dummies use this, and so does the shampoo drop, whose scale is set to 0 straight after it is
  // made.
  bool scaled = true;
};
inline constexpr HeldTool kVacuum{"vacuum_1.png", 26, kParked};
// A dummy takes the negated z of its tool, here -26 against 26, which puts it behind the screen's
// ordinary pictures while it still has a position and a size.
inline constexpr HeldTool kVacuumDummy{"dumy_1.png", -26, kParked, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kToothBrush{"Teeth_Brush.png", 90, {5000, 5000}};
inline constexpr HeldTool kBrushDummy{"dumy_2.png", -90, kParked, 0, {0.5f, 0.5f}, false};
inline constexpr const char* kBrushParticle = "brush_particle.plist";
inline constexpr Vec2 kBrushParticleParked{5000, 5000};
// One below the brush's 90, so the brush is drawn over its own particles.
inline constexpr int kBrushParticleZ = 89;
inline constexpr HeldTool kShampooBottle{"Shampoo_Bottle.png", 90, {5000, 5000}, 100};
inline constexpr HeldTool kShampooDummy{"dumy_1.png", -90, {5000, 5000}, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kShampooDrop{"Drop.png", 90, {500, 500}, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kSponge{"Sponge.png", 90, {5000, 5000}, 100};
inline constexpr HeldTool kTowel{"Towel.png", 90, {500000, 500000}};
inline constexpr HeldTool kTowelDummy{"dumy_3.png", -90, {500000, 500000}, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kHairDryer{"Hair_Dryer.png", 90, {500000, 500000}, -50, {0.4f, 0.8f}};
// The picture named here is only a starting one: createHeldTools runs the two blow frames over it
// in an endless loop, one full cycle taking 0.2 seconds.
inline constexpr HeldTool kDryerBlow{"Hair_Dryer.png", 90, {50000, 50000}, -30};
inline constexpr std::array<const char*, 2> kDryerBlowFrames{"Hair_Dryer_Blow_1.png",
                                                             "Hair_Dryer_Blow_2.png"};
inline constexpr float kDryerBlowFrameSeconds = 0.1f;
inline constexpr HeldTool kComb{"comb.png", 90, {5000, 5000}, 0, {0.7f, 0.3f}};
inline constexpr HeldTool kCombDummy{"dumy_2.png", -90, {5000, 5000}, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kNailCutter{"Nail_Cutter1.png", 90, {5000, 5000}};
inline constexpr HeldTool kCutterDummy{"dumy_2.png", -90, kParked, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kPlucker{"Plucker_1.png", 90, {5000, 5000}, 0, {0.6f, 0.6f}};
inline constexpr HeldTool kPluckerDummy{"dumy_1.png", -90, kParked, 0, {0.5f, 0.5f}, false};

// The close-ups are window-size layers at z 80, at scale 0 while shut; their pictures at z 81.
inline constexpr int kCloseUpZ = 80;
// Order among the children of a close-up. The paint targets use it negated, which puts them behind
// the leg and the nails.
inline constexpr int kCloseUpPictureZ = 81;
inline constexpr const char* kCloseUpBackdrop = "tranfanat_bg.png";
inline constexpr Vec2 kCloseUpBackdropAt{384, 512};
inline constexpr const char* kMagnifier = "Magnifying_Glass.png";
inline constexpr const char* kTeethPicture = "teeth_Yellow.png";
inline constexpr Vec2 kTeethAt{369, 570};
inline constexpr Vec2 kTeethMagnifierAt{384, 512};
// A dirt mark at a design point. The flip lets one picture serve both rows of teeth: the marks at
// y 626 and above are turned upside down, those at y 442 and below are not.
struct Dirt {
  Vec2 at;
  bool flipY;
};
inline constexpr const char* kTeethDirt1Picture = "teeth_Dirty_1.png";
inline constexpr std::array<Dirt, 5> kTeethDirt1{{{{314, 419}, false},
                                                  {{359, 415}, false},
                                                  {{481, 442}, false},
                                                  {{347, 648}, true},
                                                  {{407, 648}, true}}};
inline constexpr const char* kTeethDirt2Picture = "teeth_Dirty_2.png";
inline constexpr std::array<Dirt, 3> kTeethDirt2{
    {{{363, 425}, false}, {{322, 429}, false}, {{409, 626}, true}}};
inline constexpr const char* kTeethBubblePicture = "teeth_Bubble.png";

inline constexpr const char* kCloseUpLeg = "Leg.png";
inline constexpr Vec2 kCloseUpLegAt{391, 546};
// Point i - 1 is shared by nail i, its clipping and its paint target, so moving a point moves the
// three together.
inline constexpr std::array<Vec2, 5> kNailPoints{
    {{340, 364}, {304, 394}, {282, 424}, {268, 456}, {253, 483}}};
inline constexpr const char* kCloseUpNailFormat = "Not_Perfect_Nail%d.png";
inline constexpr const char* kClippingPicture = "Cutting_Nail.png";
inline constexpr const char* kPaintTargetFormat = "dumy nail%d.png";
inline constexpr float kPaintTargetRotation = 40;
// Multiplied by the screen's factors, replacing the scale the picture was created with: at a
// factor of 0.5 the target is drawn at 0.4.
inline constexpr float kPaintTargetScale = 0.8f;
inline constexpr Vec2 kNailMagnifierAt{397, 450};
inline constexpr const char* kNailShine = "Shine_Star.png";
inline constexpr Vec2 kNailShineAt{311, 400};

inline constexpr const char* kTrayPicture = "Tray.png";
// Same height as kTrayAt and 768 further right, so going from one to the other is a purely
// sideways slide.
inline constexpr Vec2 kTrayParkedAt{1368, 185};
inline constexpr Vec2 kTrayAt{600, 185};
inline constexpr int kTrayZ = 80;
inline constexpr const char* kTrayDropPicture = "tray_dumy.png";
// Local to the tray, like the thorn's position below, so both travel with it.
inline constexpr Vec2 kTrayDropAt{100, 70};
inline constexpr const char* kTrayThornPicture = "Thron_tray.png";
inline constexpr Vec2 kTrayThornAt{89, 63};

inline constexpr const char* kLeftNailFormat = "char_leg_nali_L_%d.png";

// --- Panels (table T3) ------------------------------------------------------------------------
inline constexpr int kPanelZ = 90;
inline constexpr int kPanelPictureZ = 30;
inline constexpr Vec2 kColourBoardAt{91, 545};
inline constexpr Vec2 kColourCloseAt{91, 910};
inline constexpr Vec2 kFirstBrushAt{120, 802};
// Brushes run downwards from the first one: brush i is at 802 - 126 * (i - 1), which puts brush 6
// at y 172.
inline constexpr float kBrushSpacing = 126;
inline constexpr const char* kBrushFormat = "Panel_Brush%d.png";
// Brushes 3 to 6 carry a lock, kept in toolLocks[4] to toolLocks[7].
inline constexpr int kFirstLockedBrush = 3;
inline constexpr float kBrushLockShift = 30;
inline constexpr float kBrushLockScale = 0.6f;
inline constexpr std::array<stagekit::Color3B, 6> kBrushColours{
    {{255, 0, 0}, {48, 42, 255}, {1, 104, 105}, {1, 138, 11}, {96, 89, 1}, {156, 43, 4}}};

inline constexpr Vec2 kHeadphoneAt{372, 742};
inline constexpr int kHeadphoneZ = 10;
inline constexpr std::array<const char*, 3> kNotePictures{
    "Headphone_tone1.png", "Headphone_tone2.png", "Headphone_tone3.png"};
inline constexpr Vec2 kNotesAt{484, 794};
inline constexpr int kNotesZ = -80;

inline constexpr const char* kFoodBoard = "Food_bord.png";
inline constexpr Vec2 kFoodBoardAt{68, 468};
inline constexpr int kFoodBoardZ = 1;
inline constexpr Vec2 kMouthTargetAt{404, 560};
inline constexpr int kMouthTargetZ = -100;
inline constexpr const char* kFoodButtonFormat = "fruit_%d.png";
inline constexpr Vec2 kFirstFoodButtonAt{50, 778};
inline constexpr float kFoodButtonSpacing = 127;
// The last button is placed by hand only for its x: the spacing rule would give it the same y, 778
// - 127 * 5 = 143, but an x of 50 instead of 70.
inline constexpr Vec2 kLastFoodButtonAt{70, 143};
inline constexpr int kFoodButtonZ = 80;
// Foods 3 to 6 carry a lock, kept in toolLocks[8] to toolLocks[11], directly after those of the
// brushes.
inline constexpr int kFirstLockedFood = 3;
inline constexpr float kFoodLockScale = 0.4f;
// Entry i - 1 belongs to food i. The milk has to stay sixth, because fruitIntigration tilts item 6
// by its number and not by its picture.
inline constexpr std::array<const char*, 6> kFoodItems{
    "apple_1.png", "banana_1.png", "Carrot_1.png", "Cucumber_1.png", "Mango_1.png", "Milk_1.png"};
inline constexpr float kMilkRotation = 30;
inline constexpr int kFoodItemZ = 100;
inline constexpr const char* kFoodClose = "Food_Close_Button.png";
inline constexpr Vec2 kFoodCloseAt{139, 839};

inline constexpr const char* kLockPicture = "Lock.png";
// The ShopToolNumbers of the brush and food locks.
inline constexpr int kBrushLockTool = 4;
inline constexpr int kFoodLockTool = 5;

}  // namespace CareLayout
