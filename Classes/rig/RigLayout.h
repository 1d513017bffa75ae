// The monkey's build and rest layout, per owner: which picture each part shows, where it hangs,
// at which z, anchor and scale, and where it rests. Every number of the rig's look lives here.
#pragma once

#include <array>
#include <string>

#include "rig/RigOwner.h"
#include "stagekit/Geometry.h"

namespace stagekit {
class Sprite;
}

class CharacterRig;

namespace rig {

// The three transparent full-window containers.
enum class RigContainer { Root, Head, Face };

// How a part takes the window factors: S on both axes, SX and SY per axis, or per axis on the
// dress-up screen only (its body and legs).
enum class PartScale { Uniform, PerAxisOnDressUp };

struct PartSpec {
  stagekit::Sprite* ::CharacterRig::*handle;
  const char* activityPicture;
  const char* homePicture;
  RigContainer parent;
  int z;
  stagekit::Vec2 anchor;
  PartScale scale;
  stagekit::Vec2 activityRest;  // design position, activity screens
  stagekit::Vec2 homeRest;      // design position inside rigRoot, home screen
};

// The twenty parts in the order they are made (which is also their drawing order among equal z).
const std::array<PartSpec, 20>& partTable();

// The design rest position of a part for an owner (with the doctor's and dress-up's overrides).
stagekit::Vec2 restLayout(RigOwner owner, const PartSpec& part);

// The picture of a part for an owner.
const char* partPicture(RigOwner owner, const PartSpec& part);

// One entry of `restPositions`: its index and the part it records.
struct RestEntry {
  int index;
  stagekit::Sprite* ::CharacterRig::*handle;
};
const std::array<RestEntry, 10>& restEntryTable();

namespace layout {

// z of rigRoot, headLayer and faceLayer.
struct ContainerZ {
  int root, head, face;
};
constexpr ContainerZ kActivityContainerZ{20, 21, 22};
constexpr ContainerZ kHomeContainerZ{12, 13, 14};

// The rope behind the activity monkey.
inline constexpr const char* kRopePicture = "dori.png";
constexpr stagekit::Vec2 kRopeAt{649, 895};
constexpr stagekit::Vec2 kRopeAtDressUp{649, 890};
constexpr float kRopeRotation = -40;
constexpr int kRopeZ = -1;

// Toe nails: five per foot, at one point of the leg's own unscaled picture space.
constexpr int kToeNailsPerFoot = 5;
inline constexpr const char* kLeftNailPattern = "char_leg_nali_L_%d.png";
inline constexpr const char* kRightNailPattern = "char_leg_nali_R_%d.png";
constexpr stagekit::Vec2 kLeftNailAt{45, 20};
constexpr stagekit::Vec2 kRightNailAt{77, 20};

// The home monkey's drop-in: it waits a full design height up, then falls with a bounce to its
// resting place, which its hop lands on too.
constexpr stagekit::Vec2 kHomeDropStart{-180, 1024};
constexpr stagekit::Vec2 kHomeRootRest{-180, -225};
constexpr float kHomeDropDelay = 1.0f;
constexpr float kHomeDropTime = 1.0f;

// The hop: a jump in place lasting the whole 5 s period of its timer. The height is not scaled.
constexpr float kHopTime = 5.0f;
constexpr float kHopHeight = 10;
constexpr int kHopJumps = 2;
// Where the home title and play button land: the places the home screen gives them.
inline constexpr stagekit::Vec2 kHomeTitleRest{299, 775};
inline constexpr stagekit::Vec2 kHomePlayRest{282, 267};

// The period of the blink, the hop and the random pose timers the owners set.
constexpr float kBlinkPeriod = 5.0f;
constexpr float kHopPeriod = 5.0f;
constexpr float kRandomPosePeriod = 15.0f;

// Eye-follow: the gaze centre is this far above the window's centre; pupils move by this share
// of the finger's offset from it.
constexpr float kGazeCentreRaise = 50;
constexpr float kFollowShare = 0.02f;

}  // namespace layout

// Picture families of an owner.
struct PictureFamilies {
  const char* leftEyelid;   // "char1_eye_ani_L_%d.png"
  const char* rightEyelid;  // "char1_eye_ani_R_%d.png"
  const char* lips;         // "char1_lips_%d.png"
};
PictureFamilies pictureFamilies(RigOwner owner);

// A numbered picture of a family: pictureName("char1_lips_%d.png", 17).
std::string pictureName(const char* pattern, int number);

}  // namespace rig
