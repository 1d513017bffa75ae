// The values of one run of the face script: the neutral face and every pose set the same face
// parts in the same order (face plate, mouth, ears, nose, eye whites, eyelids, pupils) and
// differ only in these numbers. Offsets are design points, upwards positive.
#pragma once

#include "rig/FrameRun.h"

namespace rig {

// What the face plate does.
enum class PlateStep {
  ScaleTo,     // a scale-to action to `facePlate` times S
  DoctorBack,  // the neutral face: the doctor's plate back to S at once, the others untouched
};

// A face that follows the common script.
struct PoseValues {
  const char* name;
  const char* voice;  // null: silent
  // Every part is stopped before it gets new actions, except with the happy pose, which stops
  // only the eye whites and the eyelids.
  bool stopsEveryPart;
  PlateStep plate;
  float facePlate;  // times S
  FrameRun mouthRun;
  float mouthDelay;
  float mouthScale;  // times SX and SY
  float mouthRaise;  // above entry 17, times SY
  float ears;        // times SY
  float nose;        // times SY
  FrameRun leftLids, rightLids;
  float lidDelay;
  float pupils;       // above rest, times SY
  bool confusedWalk;  // the pupils walk instead of being placed
  bool returns;       // NormalExpression after 1.0 s
};

// A pupil offset of the look-around poses: x times SX or SY (as listed), y times SY.
struct PupilOffset {
  float x;
  bool xBySX;
  float y;
};

// A look-around pose: the common face steps with its own times, then one of three variants.
struct LookAroundValues {
  const char* name;
  float facePlateTime;
  float earTime;
  float noseTime;
  float leftWhiteDrop, rightWhiteDrop;  // below entries 9 and 10, times SY
  float pupilScale;                     // times S
  float mouthDrop;                      // variant 1: below entry 17, times SY
  struct Variant {
    FrameRun leftLids, rightLids;
    PupilOffset leftPupil, rightPupil;
  };
  Variant variants[3];
  bool looksBack;  // LeftEyeExpression after 1.2 s instead of NormalExpression after 1.0 s
};

}  // namespace rig
