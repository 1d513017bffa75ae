// The care screen's numbers: the frame's row, the targets on the monkey, the held tools and
// close-ups, the panels, and the tools' sounds and timings.
#pragma once

#include <array>

#include "activity/frame/ActivityFrame.h"
#include "activity/frame/ActivityGlobals.h"
#include "activity/frame/ProgressStrip.h"
#include "activity/frame/ToolColumn.h"
#include "stagekit/Color.h"
#include "stagekit/Geometry.h"

namespace CareLayout {

using stagekit::Vec2;

// Far beyond the on-screen positions used in these tables, so a node parked here stays built but
// out of view until it is moved back.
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

// The frame rows are filled by position, and neighbouring fields often share a type. Two swapped
// values can therefore still compile, so check the order against the row's struct when editing.
inline constexpr ToolColumnRow kColumn{12,   "tool_%d.png", {3, 7, 9}, {1, 2, 3},
                                       0.6f, {0, 0},        6,         true};

inline constexpr ProgressStripRow kStrip{"progressBar_tool_%d.png", false, 0.0f, {-50, 120}, true,
                                         {Vec2{0, 0}, Vec2{0, 0}},  true};

inline constexpr const char* kEntryJingle = "Entering_in screen.mp3";
inline constexpr float kEntryJingleDelay = 1.0f;
inline constexpr float kRandomPosePeriod = 15.0f;
// Both monkey timers are scheduled in CareView::init(), so every third hop tick falls at about the
// same time as a pose tick: 3 x 5 s = 15 s.
inline constexpr float kHopPeriod = 5.0f;

// --- Targets on the monkey (positions local to their part) ----------------------------------
enum class Part { LeftEar, RightEar, FacePlate, LeftHand, Body, LeftLeg, RightLeg };

// One row per target, placed in the coordinates of its parent part and not of the screen, so a
// target moves along with the part it sits on.
struct Target {
  const char* picture;
  Part parent;
  Vec2 at;
  int z;
  // Last and defaulted, so a row may stop after z; only two of the hair tufts set it.
  bool flipX = false;
};

// The row count has to match the slots of CareView::mudStains and mudMarkers, which hold 13
// targets after the unused index 0. The same pairing holds for the dust, thorn, tuft and lather
// tables below.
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
// Positions are offsets from the part's origin and may leave its box: the last row's y of -40 puts
// that stain beyond the edge of the body picture.
inline constexpr std::array<Target, 6> kDust{{
    {"Dust_1.png", Part::FacePlate, {90, 108}, 0},
    {"Dust_1.png", Part::FacePlate, {226, 146}, 0},
    {"Dust_1.png", Part::Body, {50, 83}, 0},
    {"Dust_1.png", Part::Body, {150, 107}, 0},
    {"Dust_1.png", Part::Body, {68, 0}, 0},
    {"Dust_1.png", Part::Body, {125, -40}, 0},
}};
inline constexpr std::array<Target, 5> kThorns{{
    {"Thron_2.png", Part::LeftLeg, {86, 81}, 1},
    {"Thron_3.png", Part::LeftLeg, {38, 53}, 1},
    {"Thron_1.png", Part::RightLeg, {65, 139}, 1},
    {"Thron_2.png", Part::RightLeg, {78, 40}, 1},
    {"Thron_3.png", Part::RightLeg, {32, 52}, 1},
}};
inline constexpr std::array<Target, 4> kHairTufts{{
    {"Hair.png", Part::FacePlate, {47, 206}, -1},
    {"Hair.png", Part::FacePlate, {194, 249}, -1},
    {"Hair.png", Part::FacePlate, {243, 148}, -1, true},
    {"Hair.png", Part::Body, {175, 177}, -1, true},
}};
inline constexpr std::array<Target, 3> kLather{{
    {"liquid_1.png", Part::FacePlate, {123, 272}, 90},
    {"liquid_2.png", Part::FacePlate, {21, 138}, 90},
    {"liquid_2.png", Part::FacePlate, {248, 201}, 90},
}};

// The markers: a pulsing "brokenPart.png" at the centre of each target (dust 80 higher).
inline constexpr const char* kMarkerPicture = "brokenPart.png";
inline constexpr float kDustMarkerLift = 80;
// The pulse runs between these two scales. Shrinking takes 0.5 s and growing 1.0 s, so one full
// beat lasts 1.5 s.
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
// The points circle the mouth: seven along the upper teeth (y 638 to 660), then six back along the
// lower (y 423 to 481). All lie inside Washing::kTeethArea, which spans x 149 to 578 and y 374 to
// 714.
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
// Placing and turning the picture both happen about this point, a fifth of the way across and 86
// percent up. A new anchor shifts the drawn shower against its water and dummy, whose offsets
// would then need adjusting too.
inline constexpr Vec2 kShowerAnchor{0.2f, 0.86f};
inline constexpr int kShowerZ = 26;
inline constexpr Vec2 kDustShowerParked{50000, 50000};
inline constexpr const char* kShowerParticle = "shower_view1_particle.plist";
inline constexpr Vec2 kShowerDummyAt{8000, 5500};

// --- Held tools and close-ups (table T2) ------------------------------------------------------
struct HeldTool {
  // A row can end after parked, which leaves the tool unrotated, anchored at its centre and
  // scaled.
  const char* picture;
  int z;
  Vec2 parked;
  float rotation = 0;
  Vec2 anchor{0.5f, 0.5f};
  // Being the last member, it can be turned off only by a row that also writes out rotation and
  // anchor. That is why the dummy rows repeat 0 and {0.5f, 0.5f}, the defaults.
  bool scaled = true;
};
inline constexpr HeldTool kVacuum{"vacuum_1.png", 26, kParked};
inline constexpr HeldTool kVacuumDummy{"dumy_1.png", -26, kParked, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kToothBrush{"Teeth_Brush.png", 90, {5000, 5000}};
inline constexpr HeldTool kBrushDummy{"dumy_2.png", -90, kParked, 0, {0.5f, 0.5f}, false};
inline constexpr const char* kBrushParticle = "brush_particle.plist";
inline constexpr Vec2 kBrushParticleParked{5000, 5000};
inline constexpr int kBrushParticleZ = 89;
inline constexpr HeldTool kShampooBottle{"Shampoo_Bottle.png", 90, {5000, 5000}, 100};
inline constexpr HeldTool kShampooDummy{"dumy_1.png", -90, {5000, 5000}, 0, {0.5f, 0.5f}, false};
// Its parking place lies within the range of on-screen positions, unlike the other held tools', so
// place alone does not hide the drop; its scale or opacity has to.
inline constexpr HeldTool kShampooDrop{"Drop.png", 90, {500, 500}, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kSponge{"Sponge.png", 90, {5000, 5000}, 100};
inline constexpr HeldTool kTowel{"Towel.png", 90, {500000, 500000}};
inline constexpr HeldTool kTowelDummy{"dumy_3.png", -90, {500000, 500000}, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kHairDryer{"Hair_Dryer.png", 90, {500000, 500000}, -50, {0.4f, 0.8f}};
// Starts from the same picture as kHairDryer but with another rotation and a centred anchor, so
// the two sprites do not line up when set at the same point.
inline constexpr HeldTool kDryerBlow{"Hair_Dryer.png", 90, {50000, 50000}, -30};
inline constexpr std::array<const char*, 2> kDryerBlowFrames{"Hair_Dryer_Blow_1.png",
                                                             "Hair_Dryer_Blow_2.png"};
// One pass through the two blow frames takes 0.2 s.
inline constexpr float kDryerBlowFrameSeconds = 0.1f;
inline constexpr HeldTool kComb{"comb.png", 90, {5000, 5000}, 0, {0.7f, 0.3f}};
inline constexpr HeldTool kCombDummy{"dumy_2.png", -90, {5000, 5000}, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kNailCutter{"Nail_Cutter1.png", 90, {5000, 5000}};
inline constexpr HeldTool kCutterDummy{"dumy_2.png", -90, kParked, 0, {0.5f, 0.5f}, false};
inline constexpr HeldTool kPlucker{"Plucker_1.png", 90, {5000, 5000}, 0, {0.6f, 0.6f}};
inline constexpr HeldTool kPluckerDummy{"dumy_1.png", -90, kParked, 0, {0.5f, 0.5f}, false};

// The close-ups are window-size layers at z 80, at scale 0 while shut; their pictures at z 81.
inline constexpr int kCloseUpZ = 80;
// The tag of a close-up's grow or shrink, so a new one stops the one still running.
inline constexpr int kCloseUpZoomTag = 5105;
// Between the close-up layers at 80 and the tooth brush and nail cutter at 90, which work on these
// pictures.
inline constexpr int kCloseUpPictureZ = 81;
inline constexpr const char* kCloseUpBackdrop = "tranfanat_bg.png";
inline constexpr Vec2 kCloseUpBackdropAt{384, 512};
inline constexpr const char* kMagnifier = "Magnifying_Glass.png";
inline constexpr const char* kTeethPicture = "teeth_Yellow.png";
inline constexpr Vec2 kTeethAt{369, 570};
inline constexpr Vec2 kTeethMagnifierAt{384, 512};
struct Dirt {
  Vec2 at;
  // Set for the dirt on the upper teeth (y 626 and 648) and clear for the lower (y 415 to 442), so
  // one drawing serves both rows.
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
// Point order is nail order, running from the lowest nail at y 364 up to the one at y 483.
// Reordering the points would part the nails from the pictures numbered for them.
inline constexpr std::array<Vec2, 5> kNailPoints{
    {{340, 364}, {304, 394}, {282, 424}, {268, 456}, {253, 483}}};
inline constexpr const char* kCloseUpNailFormat = "Not_Perfect_Nail%d.png";
inline constexpr const char* kClippingPicture = "Cutting_Nail.png";
inline constexpr const char* kPaintTargetFormat = "dumy nail%d.png";
inline constexpr float kPaintTargetRotation = 40;
inline constexpr float kPaintTargetScale = 0.8f;
inline constexpr Vec2 kNailMagnifierAt{397, 450};
inline constexpr const char* kNailShine = "Shine_Star.png";
inline constexpr Vec2 kNailShineAt{311, 400};

inline constexpr const char* kTrayPicture = "Tray.png";
inline constexpr Vec2 kTrayParkedAt{1368, 185};
// Same y as the parked place and 768 units to its left (1368 - 600), so the tray travels in a
// straight horizontal line.
inline constexpr Vec2 kTrayAt{600, 185};
inline constexpr int kTrayZ = 80;
inline constexpr const char* kTrayDropPicture = "tray_dumy.png";
inline constexpr Vec2 kTrayDropAt{100, 70};
inline constexpr const char* kTrayThornPicture = "Thron_tray.png";
inline constexpr Vec2 kTrayThornAt{89, 63};

// The spelling belongs to the picture's file name; correcting it here alone would name a different
// file.
inline constexpr const char* kLeftNailFormat = "char_leg_nali_L_%d.png";

// --- Panels (table T3) ------------------------------------------------------------------------
inline constexpr int kPanelZ = 90;
inline constexpr int kPanelPictureZ = 30;
inline constexpr Vec2 kColourBoardAt{91, 545};
inline constexpr Vec2 kColourCloseAt{91, 910};
inline constexpr Vec2 kFirstBrushAt{120, 802};
// Six brushes stepping down from y 802 put the last at 802 - 5 x 126 = 172.
inline constexpr float kBrushSpacing = 126;
inline constexpr const char* kBrushFormat = "Panel_Brush%d.png";
// Brushes 3 to 6 own toolLocks 4 to 7, so a brush's lock index is its number plus 1.
inline constexpr int kFirstLockedBrush = 3;
inline constexpr float kBrushLockShift = 30;
inline constexpr float kBrushLockScale = 0.6f;
// One colour per paint brush, in brush order; the panel's pictures are numbered separately, so
// both have to be reordered together.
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
// The y is just what the spacing gives for the sixth button, 778 - 5 x 127 = 143; only the x
// differs, 70 instead of 50. A change to the spacing or the first button has to be carried over
// here by hand.
inline constexpr Vec2 kLastFoodButtonAt{70, 143};
inline constexpr int kFoodButtonZ = 80;
// Foods 3 to 6 own toolLocks 8 to 11, so a food's lock index is its number plus 5.
inline constexpr int kFirstLockedFood = 3;
inline constexpr float kFoodLockScale = 0.4f;
// Same order as kFoods, and each picture is the first frame of the matching row there. Keep both
// tables in step, or a food would turn into another one at the bite.
inline constexpr std::array<const char*, 6> kFoodItems{
    "apple_1.png", "banana_1.png", "Carrot_1.png", "Cucumber_1.png", "Mango_1.png", "Milk_1.png"};
inline constexpr float kMilkRotation = 30;
inline constexpr int kFoodItemZ = 100;
inline constexpr const char* kFoodClose = "Food_Close_Button.png";
inline constexpr Vec2 kFoodCloseAt{139, 839};

// --- Nail paint, headphones, feeding ---------------------------------------------------------
inline constexpr float kPanelSlideSeconds = 0.3f;
inline constexpr float kCloseUpOpenSeconds = 0.5f;

inline constexpr std::array<const char*, 3> kTracks{"Ipod_Music_1.mp3", "Ipod_Music_3.mp3",
                                                    "Ipod_Music_4.mp3"};
inline constexpr float kSwayDegrees = 3;
inline constexpr float kSwayHalfSeconds = 0.5f;
// Well above the resting kNotesZ of -80, which lifts the notes to the front for their flight.
inline constexpr int kFlyingNotesZ = 88;
struct NoteFlight {
  Vec2 top;
  float riseSeconds;
  // A few thousandths of a second is shorter than one frame at 60 per second (about 0.017 s), so
  // the way back down is not seen as a movement.
  float returnSeconds;
};
// The rises of 1.0, 1.5 and 2.0 s differ so that notes starting together spread out on the way up.
inline constexpr std::array<NoteFlight, 3> kNoteFlights{
    {{{460, 1024}, 1.0f, 0.004f}, {{450, 1024}, 1.5f, 0.004f}, {{440, 1024}, 2.0f, 0.001f}}};
inline constexpr float kHeadphoneSeconds = 5.0f;

struct Food {
  // Milk uses all five places and so has no null at the end; code that walks the frames must stop
  // at the array's size as well as at a null.
  std::array<const char*, 5> frames;  // the bite's frames; null ends them
  const char* pickSound;              // after stopping all effects; null: none
  Vec2 bitePlace;
  bool turns;  // the rotation is set at the bite
  // Means something only where turns is true; the other rows just hold 0.
  float biteRotation;
  bool rises;  // rises 20 and 40 design units during the bite
  // Non-zero for milk alone, where it equals kMilkRotation. Change both together, or the bottle
  // would rest at another angle after its first use.
  float restRotation;
};
// No row both turns and rises: apple and mango turn, banana, carrot and cucumber rise, and milk
// does neither.
inline constexpr std::array<Food, 6> kFoods{{
    {{"apple_1.png", "apple_2.png", "apple_3.png", nullptr, nullptr},
     "Apple_appearing_on pop up.mp3",
     {404, 610},
     true,
     90,
     false,
     0},
    {{"banana_1.png", "banana_2.png", "banana_3.png", nullptr, nullptr},
     nullptr,
     {368, 528},
     false,
     0,
     true,
     0},
    {{"Carrot_1.png", "Carrot_2.png", "Carrot_3.png", nullptr, nullptr},
     "Carrot_eating.mp3",
     {331, 518},
     false,
     0,
     true,
     0},
    {{"Cucumber_1.png", "Cucumber_2.png", "Cucumber_3.png", nullptr, nullptr},
     "Cucumber_Eating.mp3",
     {361, 538},
     false,
     0,
     true,
     0},
    {{"Mango_1.png", "Mango_2.png", "Mango_3.png", nullptr, nullptr},
     "Mangoe_eating.mp3",
     {404, 610},
     true,
     -50,
     false,
     0},
    {{"Milk_1.png", "Milk_2.png", "Milk_3.png", "Milk_4.png", "Milk_5.png"},
     nullptr,
     {360, 530},
     false,
     0,
     false,
     30},
}};
// A one-based food number, like the indices of foodItems; its row in the zero-based kFoods is 5.
inline constexpr int kMilk = 6;
// A bite of three frames lasts 0.9 s, the five of milk 1.5 s.
inline constexpr float kBiteFrameSeconds = 0.3f;
inline constexpr float kRiseStep = 20;
// Wait and move add up to 0.3 s, the length of one bite frame, so each rise keeps pace with the
// frames.
inline constexpr float kRiseWaitSeconds = 0.2f;
inline constexpr float kRiseMoveSeconds = 0.1f;
inline constexpr float kBiteBarSeconds = 1.0f;
// A tenth of a second longer than kBiteBarSeconds. Set below that, the reset could cut into the
// bar's filling.
inline constexpr float kFoodResetDelay = 1.1f;
inline constexpr const char* kBiteSound = "bottle_ suck.mp3";
inline constexpr const char* kOpenMouth = "char1_lips_14.png";
inline constexpr const char* kRestMouth = "char1_lips_17.png";
inline constexpr const char* kFoodPanelSound = "When_Food_popup_Appears.mp3";

// --- Working steps ---------------------------------------------------------------------------
// A target counts when a hit area meets the square of this side around its centre.
inline constexpr float kSquareSide = 100;
// A finished phase hides its strip this long after.
inline constexpr float kStripHideDelay = 0.2f;

namespace Washing {
inline constexpr const char* kShowerSound = "Shower.mp3";
// Belongs to the recording named above; another sound file needs its own length here. The same
// goes for the other sound lengths below.
inline constexpr float kShowerSoundSeconds = 7.86f;
inline constexpr float kRinseFollowMinX = 300;
inline constexpr Vec2 kShowerParticleOffset{-104, 133};
// AutoComplete::kRinseOnBubble is the exact negative of this offset, so the two must change
// together.
inline constexpr Vec2 kShowerDummyOffset{-153, -53};
inline constexpr int kLatherStep = 5;
inline constexpr int kRinseLatherStep = 2;
// Twenty bubbles at 5 each come to 100.
inline constexpr int kRinseBubbleStep = 5;
inline constexpr float kBubbleRinseSeconds = 3.0f;
inline constexpr float kDropFadeInSeconds = 1.0f;
inline constexpr Vec2 kRinseHintAt{600, 600};
inline constexpr Vec2 kRinseOfferAt{614, 733};

inline constexpr const char* kVacuumSound = "Vaccume_Applying.mp3";
inline constexpr float kVacuumSoundSeconds = 1.3f;
inline constexpr Vec2 kVacuumOffset{100, 0};
// Both offsets start at the finger. With the finger at (300, 500) the vacuum stands at (400, 500)
// and its dummy at (454, 465), 54 right of and 35 below the vacuum's own point.
inline constexpr Vec2 kVacuumDummyOffset{154, -35};
inline constexpr const char* kVacuumWorking = "vacuum_2.png";
// Counted once per stain, 12 stains give 96 and the 13th 104, so reaching 100 takes all of them.
// Fewer stains would need a larger step.
inline constexpr int kMudStep = 8;

// Six stains give 102 and five only 85, so the last one is needed to pass 100.
inline constexpr int kDustStep = 17;
inline constexpr const char* kDustFrameFormat = "Dust_%d.png";
// These are file numbers, not a range: only the odd pictures are used. Eight frames at 0.1 s play
// for 0.8 s.
inline constexpr std::array<int, 8> kDustFrames{1, 3, 5, 7, 9, 11, 13, 15};
inline constexpr float kDustFrameSeconds = 0.1f;
inline constexpr float kDustShrinkSeconds = 0.1f;

inline constexpr const char* kBrushSound = "Brushing.mp3";
inline constexpr float kBrushSoundSeconds = 2.2f;
inline constexpr Vec2 kBrushOffset{-100, 0};
inline constexpr Vec2 kBrushDummyOffset{-230, -33};
inline constexpr Vec2 kBrushParticleOffset{-250, -50};
inline constexpr float kFoamFadeInSeconds = 1.0f;
// With 13 teeth bubbles the total is 104, while 12 stop at 96.
inline constexpr int kTeethStep = 8;
// The teeth of the open close-up, in design units.
inline constexpr stagekit::Rect kTeethArea{149, 374, 429, 340};
inline constexpr const char* kWhiteTeeth = "teeth_White.png";
inline constexpr float kCloseUpShutSeconds = 1.0f;
inline constexpr float kBrushCelebrationDelay = 1.0f;

inline constexpr const char* kShampooSound = "Shampoo.mp3";
inline constexpr float kShampooSoundSeconds = 0.37f;
inline constexpr Vec2 kBottleOffset{100, 0};
inline constexpr Vec2 kBottleDummyOffset{163, -15};
inline constexpr Vec2 kDropOffset{164, -25};
inline constexpr float kDropGrowSeconds = 2.0f;
inline constexpr int kShampooStep = 2;

// The space before the dot is part of the file name, as it is in kTowelSound; trimming it would
// name another file.
inline constexpr const char* kSpongeSound = "Soap_Applying .mp3";
inline constexpr float kSpongeSoundSeconds = 1.56f;
// One step for each of the 20 bubbles makes exactly 100. kTowelStep does the same for the 20 water
// drops.
inline constexpr int kSpongeStep = 5;
}  // namespace Washing

namespace Grooming {
inline constexpr const char* kTowelSound = "Towel_Rub .mp3";
inline constexpr float kTowelSoundSeconds = 0.31f;
inline constexpr int kTowelStep = 5;

inline constexpr Vec2 kBlowOffset{-200, -95};
inline constexpr float kWiggleSeconds = 0.1f;
inline constexpr float kWiggleDegrees = 5;
inline constexpr int kDryerStep = 1;

inline constexpr const char* kCombSound = "comb_working.mp3";
inline constexpr float kCombSoundSeconds = 0.39f;
inline constexpr Vec2 kCombDummyOffset{-78, 100};
inline constexpr float kTuftShrinkSeconds = 1.0f;
// Four tufts at 25 each make exactly 100, so the step depends on the size of kHairTufts.
inline constexpr int kCombStep = 25;

inline constexpr Vec2 kCutterDummyOffset{0, 117};
inline constexpr const char* kCutSound = "nail cutter_Applying.mp3";
inline constexpr const char* kPerfectNailFormat = "Perfect_Nail%d.png";
// Ends on the picture that kNailCutter starts with, so the cutter is back in its resting look
// after 0.4 s.
inline constexpr std::array<const char*, 2> kCutterFrames{"Nail_Cutter2.png", "Nail_Cutter1.png"};
inline constexpr float kCutterFrameSeconds = 0.2f;
inline constexpr float kClippingFlight = 100;
// Much more than the height of the screen's layout, so a clipping ends its fall out of view.
inline constexpr float kClippingFall = 2000;
inline constexpr float kClippingStepSeconds = 0.5f;
inline constexpr int kNailStep = 15;
// Cutting turns into filing past this value: four nails give 60, the fifth 75. A change to
// kNailStep or to the number of nails has to keep the last cut above it and the one before below
// it.
inline constexpr int kFileFrom = 74;
inline constexpr const char* kFilePicture = "Nail_Cutter_Shine.png";
inline constexpr const char* kFileSound = "Nail file_Applying.mp3";
inline constexpr float kFileSoundSeconds = 0.78f;
inline constexpr int kShineStep = 10;
// From 75, where the fifth cut ends, 25 filing steps lead to 100.
inline constexpr int kFileStep = 1;
inline constexpr float kCloseUpShutSeconds = 1.0f;

inline constexpr Vec2 kPluckerOffset{-100, 0};
inline constexpr Vec2 kPluckerDummyOffset{-150, -45};
inline constexpr const char* kPullSound = "Twizzer_Applying.mp3";
inline constexpr const char* kPluckerCarrying = "Plucker_2.png";
inline constexpr float kTrayInSeconds = 0.5f;
inline constexpr float kTrayOutSeconds = 1.0f;
inline constexpr float kTrayThornSeconds = 1.0f;
inline constexpr float kDropSquare = 100;
// Five thorns at 20 each make exactly 100.
inline constexpr int kThornStep = 20;
}  // namespace Grooming

namespace AutoComplete {
inline constexpr float kMudPeriod = 0.2f;
// Much shorter than the 0.2 s tick, so a stain has shrunk before the walk reaches the next one.
inline constexpr float kMudShrinkSeconds = 0.01f;
inline constexpr float kDustPeriod = 0.4f;
inline constexpr Vec2 kDustShowerOffset{100, 0};
// Measured from the same point as kDustShowerOffset. The difference between the two, (-104, 133),
// is Washing::kShowerParticleOffset, which keeps the water at the shower head as in hand use.
inline constexpr Vec2 kDustParticleOffset{-4, 133};
inline constexpr float kBrushPeriod = 0.4f;
// Opposite in sign to Washing::kBrushOffset, which shares its name; the namespace in front decides
// which one is meant.
inline constexpr Vec2 kBrushOffset{100, 0};
inline constexpr float kShampooPeriod = 0.3f;
inline constexpr Vec2 kBottleAt{295, 821};
inline constexpr float kBottleBob = 25;
inline constexpr float kBobSeconds = 0.1f;
// 51 steps of Washing::kLatherStep (5) add up to 255, full opacity, and 51 of kShampooStep (2) to
// 102, so both the foam and the progress get to their end.
inline constexpr int kLatherSteps = 51;
inline constexpr float kSpongePeriod = 0.3f;
inline constexpr float kTowelPeriod = 0.3f;
inline constexpr float kRinsePeriod = 0.3f;
inline constexpr Vec2 kRinseAt{555, 728};
inline constexpr Vec2 kRinseParticleAt{450, 861};
inline constexpr float kRinseBob = 100;
// Cancels Washing::kShowerDummyOffset: a shower set this far from a bubble has its dummy exactly
// on the bubble, (153 - 153, 53 - 53).
inline constexpr Vec2 kRinseOnBubble{153, 53};
inline constexpr Vec2 kParticleOnBubble{53, 186};
// Differs from kCloseUpZoomTag (5105), so stopping one kind of action by its tag leaves the other
// running.
inline constexpr int kWalkActionTag = 5106;
}  // namespace AutoComplete

// The shampoo's pick points hand 1 at the head.
inline constexpr Vec2 kShampooHintAt{381, 909};

inline constexpr const char* kLockPicture = "Lock.png";
// The ShopToolNumbers of the brush and food locks.
inline constexpr int kBrushLockTool = 4;
// One shop number covers all four food locks, toolLocks 8 to 11, just as number 4 covers the four
// brush locks; they are not sold one by one.
inline constexpr int kFoodLockTool = 5;

}  // namespace CareLayout
