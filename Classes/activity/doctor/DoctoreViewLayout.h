// The doctor screen's numbers: the held tools and their hit boxes, where each tool goes when it
// meets its target, the x-ray lens nodes, the timings of each examination, its sounds and the
// popup tags. Positions are design points (times SX, SY) unless marked raw.
#pragma once

#include "activity/frame/ActivityFrame.h"
#include "activity/frame/ProgressStrip.h"
#include "activity/frame/ToolColumn.h"
#include "stagekit/Geometry.h"

namespace DoctorLayout {

// One held tool or hit box: picture, anchor, design position at creation (raw when `raw`),
// z-order on the screen.
struct ToolNode {
  const char* picture;
  stagekit::Vec2 anchor;
  stagekit::Vec2 position;
  bool raw;
  int z;
};

inline constexpr stagekit::Vec2 kCentre{0.5f, 0.5f};
// Nodes that must vanish are moved here (raw).
inline constexpr stagekit::Vec2 kParked{100000.0f, 100000.0f};
// The syringe's needle box goes somewhere else again when the syringe is put away (raw).
inline constexpr stagekit::Vec2 kNeedleParked{4546545.0f, 55656.0f};

// Z-orders: the hit boxes lie under the garden backdrop and are never seen.
inline constexpr int kHitBoxZ = -100;
inline constexpr int kToolZ = 100;

// The stethoscope, thermometer and syringe nodes, in the order of creation.
inline constexpr ToolNode kStethoscope{"Stethoscope.png", {0.2f, 0.2f}, kParked, true, kToolZ};
inline constexpr ToolNode kChestTarget{"dumy_3.png", kCentre, {443, 428}, false, kHitBoxZ};
inline constexpr ToolNode kStethoscopeHead{"dumy_3.png", kCentre, kParked, true, kHitBoxZ};
inline constexpr ToolNode kEcgTrace{"waw1.png", kCentre, {134, 729}, false, kToolZ};
inline constexpr ToolNode kThermometer{
    "Thermometer1.png", {1.0f, 0.5f}, {5000, 5000}, false, kToolZ};
inline constexpr ToolNode kThermometerTip{"dumy_1.png", kCentre, kParked, true, kHitBoxZ};
inline constexpr ToolNode kNeedleTip{
    "injection_indication.png", kCentre, {3050, 4800}, false, kHitBoxZ};
// The plunger's touch area is the one node without the window's scale: (1, 2).
inline constexpr ToolNode kPlungerArea{
    "InjectionTouch.png", kCentre, {3050, 2360}, false, kHitBoxZ};
inline constexpr stagekit::Vec2 kPlungerAreaScale{1.0f, 2.0f};
inline constexpr ToolNode kSyringeMedicine{
    "injection1.png", {0.5f, 0.75f}, {5000, 5000}, false, kToolZ};
inline constexpr ToolNode kSyringePlunger{
    "injection2.png", {0.5f, 0.8f}, {5000, 5000}, false, kToolZ};
inline constexpr ToolNode kSyringeBarrel{
    "injection3.png", {0.5f, 0.8f}, {5000, 5000}, false, kToolZ};
inline constexpr ToolNode kInjectionTarget{
    "injection_indication.png", kCentre, {3050, 4800}, false, 99};

// Hit boxes held at a fixed offset from the finger while a tool is dragged (design units).
inline constexpr stagekit::Vec2 kStethoscopeHeadOffset{-280, 134};
inline constexpr stagekit::Vec2 kThermometerTipOffset{-193, 0};
inline constexpr stagekit::Vec2 kSyringeBarrelOffset{0, 100};
inline constexpr stagekit::Vec2 kSyringeMedicineOffset{0, 88};
inline constexpr stagekit::Vec2 kNeedleTipOffset{0, 144};

// Where the tools settle at their contact.
inline constexpr stagekit::Vec2 kStethoscopeListening{740, 295};
inline constexpr stagekit::Vec2 kThermometerReading{615, 589};
inline constexpr stagekit::Vec2 kSyringeBarrelIn{306, 432};
inline constexpr stagekit::Vec2 kSyringeMedicineIn{306, 418};
// The syringe pick places its target and the plunger's area.
inline constexpr stagekit::Vec2 kInjectionTargetPlace{305, 480};
inline constexpr stagekit::Vec2 kPlungerAreaPlace{305, 236};

// Stethoscope: the listening pulse (stethoscope and body to 1.05 (SX, SY), head and face to
// 1.05), the ECG frames and the listening time.
inline constexpr float kPulseHigh = 1.05f;
inline constexpr float kPulseHalfSeconds = 1.0f;
// The tag of every endless pulse this screen starts, so that a node never gets a second one.
inline constexpr int kPulseActionTag = 880;
inline constexpr const char* kEcgFrames[] = {"waw1.png", "waw2.png", "waw3.png", "waw4.png"};
inline constexpr float kEcgFrameSeconds = 0.2f;
inline constexpr float kListeningSeconds = 5.0f;

// Thermometer: the rising scale, the monkey's mouth while it reads, the reading time.
inline constexpr const char* kThermometerFrames[] = {
    "Thermometer1.png", "Thermometer2.png", "Thermometer3.png", "Thermometer4.png",
    "Thermometer5.png", "Thermometer6.png", "Thermometer7.png"};
inline constexpr float kThermometerFrameSeconds = 0.2f;
inline constexpr float kReadingSeconds = 1.5f;
inline constexpr const char* kMouthReading = "char1_lips_14.png";
inline constexpr const char* kMouthRest = "char1_lips_17.png";

// Syringe: the target's pulse (0.9 S and 1.5 S, 1 s each), the sad face after the needle, each
// counted push of the plunger, and the wait before it is put away.
inline constexpr float kTargetPulseLow = 0.9f;
inline constexpr float kTargetPulseHigh = 1.5f;
inline constexpr float kSadFaceDelay = 0.5f;
inline constexpr float kPlungerPush = 2.0f;  // design units up per counted move
inline constexpr int kPushPercent = 5;
inline constexpr float kMedicinePerPush = 0.05f;  // vertical scale, times SY
inline constexpr float kMedicineEmpty = 0.07f;
inline constexpr float kEmptySeconds = 0.5f;

// The x-ray lens: mask, probe, skeleton, bone, frame and the window-sized canvas.
inline constexpr stagekit::Vec2 kLensStart{384, 512};
inline constexpr stagekit::Vec2 kLensAway{1384, 312};
inline constexpr const char* kLensMaskPicture = "Black_part.png";
inline constexpr const char* kLensProbePicture = "dumy_3.png";
inline constexpr const char* kLensFramePicture = "X-Ray.png";
inline constexpr const char* kSkeletonBroken = "Skeleton_1.png";
inline constexpr const char* kSkeletonHealed = "Skeleton_2.png";
inline constexpr const char* kBrokenBonePicture = "brokenPart.png";
inline constexpr stagekit::Vec2 kSkeletonPlace{425, 514};
inline constexpr stagekit::Vec2 kBrokenBonePlace{291, 456};
inline constexpr int kLensMaskZ = 21;
inline constexpr int kLensProbeZ = -21;
inline constexpr int kSkeletonZ = 22;
inline constexpr int kXrayTextureZ = 23;
inline constexpr int kLensFrameZ = 24;
inline constexpr int kBrokenBoneZ = 25;
inline constexpr float kShowSkeletonDelay = 0.1f;
inline constexpr float kHealedPutAwaySeconds = 1.0f;
inline constexpr float kLensGlideSeconds = 1.0f;
inline constexpr float kAutoHealDelay = 1.2f;

// The pose timer: every 15 s, every 10 s once a celebration has played on this screen.
inline constexpr float kRandomPosePeriod = 15.0f;
inline constexpr float kRandomPosePeriodAfterCelebration = 10.0f;
inline constexpr float kHopPeriod = 5.0f;
inline constexpr float kEntryJingleDelay = 0.8f;

// Hint hands: hand 1 beside the chest, hand 2 beside the mouth; both turned -50 degrees.
inline constexpr stagekit::Vec2 kHintHand1{423, 531};
inline constexpr stagekit::Vec2 kHintHand2{403, 748};
inline constexpr float kHintHandRotation = -50.0f;

// Popups: the tool shop of a locked tool is found again by its tag.
inline constexpr int kShopTag = 2001;

// The doctor's strip icons, by tool number.
inline constexpr const char* kStripIconFormat = "Status_Bar_doctor_%d.png";
// Shop numbers of the two coin-bought tools.
inline constexpr int kThermometerTool = 6;
inline constexpr int kXrayTool = 7;

// Sounds.
inline constexpr const char* kClick = "setting button.mp3";
inline constexpr const char* kEntryJingle = "Enters_in_Screen.mp3";
inline constexpr const char* kHeartbeatPick = "Heartbeat_Checking.mp3";
inline constexpr const char* kEcgLoop = "ECG_Working.mp3";
inline constexpr const char* kThermometerWorking = "Thermometer_Working.mp3";
inline constexpr const char* kThermometerLoop = "Thermometer_Scale_UP.mp3";
inline constexpr const char* kInjectionPick = "Injection_applying.mp3";
inline constexpr const char* kXraySearching = "x_ray_seraching.mp3";
inline constexpr const char* kXrayPicked = "X_ray_Detected.mp3";
inline constexpr const char* kXrayOverBone = "X_Ray_Detected.mp3";

// The frame pieces the doctor screen carries, as its rows.
inline const ActivityFrameRow kFrame{
    Screen::DressUp,
    true,
    Screen::CareView,
    false,
    {670, 835},
    {670, 710},
    true,
    {670, 460},
    {670, 335},
    {500, 145},
    {500, 165},
    2002,
    nullptr,
    kShopTag,
    true,
    false,
    kSettingsButton | kHomeButton | kSoundButton | kShareButton | kNextButton | kPrevButton,
    kSettingsButton | kHomeButton | kSoundButton | kShareButton | kNextButton | kPrevButton,
    false,
    kParked};
inline constexpr ToolColumnRow kColumn{4,         "doctorePanalTool_%d.png",
                                       {2, 4, 0}, {kThermometerTool, kXrayTool, 0},
                                       0.5f,      {-20, -10},
                                       0,         false};
inline constexpr ProgressStripRow kStrip{kStripIconFormat,
                                         true,
                                         kRandomPosePeriodAfterCelebration,
                                         {kHintHandRotation, kHintHandRotation},
                                         false,
                                         {kHintHand1, kHintHand2},
                                         false};

}  // namespace DoctorLayout
