/*
 * Keeps the rig's constant tables and answers lookups on them by owner. A part is named by a
 * pointer to its CharacterRig member, so one table serves any rig object and the same pointer
 * links a part's build row, its override and its rest entry. A rest place comes from the home
 * column, from an override or from the activity column, in that order of choice. Numbered pictures
 * go another way: pictureFamilies gives the owner's patterns and pictureName fills in the number.
 * Nothing here changes after start-up.
 */
#include "rig/RigLayout.h"

#include <cstdio>

#include "rig/CharacterRig.h"

namespace rig {

namespace {

using R = ::CharacterRig;
// The anchor of the parts placed by their middle; the legs, the tail and the face plate give their
// own in the table.
constexpr stagekit::Vec2 kCentre{0.5f, 0.5f};

// Parts 2 to 21 of the build, in the order they are made. Positions are design units; the home
// column is the place inside rigRoot, which itself rests at (-180, -225).
const std::array<PartSpec, 20> kParts{{
    {&R::body,
     "char1_body.png",
     "char2_body.png",
     RigContainer::Root,
     2,
     kCentre,
     PartScale::PerAxisOnDressUp,
     {439, 432},
     {454, 512}},
    {&R::leftLeg,
     "char_leg_l.png",
     "char2_leg_l.png",
     RigContainer::Root,
     1,
     {0.7f, 0.8f},
     PartScale::PerAxisOnDressUp,
     {415, 331},
     {437, 431}},
    {&R::rightLeg,
     "char_leg_r.png",
     "char2_leg_r.png",
     RigContainer::Root,
     1,
     {0.2f, 0.8f},
     PartScale::PerAxisOnDressUp,
     {521, 368},
     {521, 459}},
    {&R::leftHand,
     "char1_hend_l.png",
     "char2_hend_l.png",
     RigContainer::Root,
     0,
     kCentre,
     PartScale::Uniform,
     {299, 456},
     {344, 527}},
    {&R::rightHand,
     "char1_hend_r.png",
     "char2_hend_r.png",
     RigContainer::Root,
     0,
     kCentre,
     PartScale::Uniform,
     {577, 727},
     {566, 746}},
    {&R::tail,
     "Tail.png",
     "Tail2.png",
     RigContainer::Root,
     0,
     {0.1f, 1.0f},
     PartScale::Uniform,
     {423, 476},
     {444, 548}},
    {&R::facePlate,
     "Face.png",
     "Face2.png",
     RigContainer::Head,
     1,
     {0.5f, 0.0f},
     PartScale::Uniform,
     {386, 508},
     {415, 569}},
    {&R::cheeks,
     "chik.png",
     "chik2.png",
     RigContainer::Face,
     5,
     kCentre,
     PartScale::Uniform,
     {394, 591},
     {419, 638}},
    {&R::nose,
     "char1_nose.png",
     "char2_nose.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {389, 625},
     {416, 664}},
    {&R::leftEar,
     "char1_ear_L.png",
     "char2_ear_L.png",
     RigContainer::Head,
     0,
     kCentre,
     PartScale::Uniform,
     {260, 637},
     {314, 673}},
    {&R::rightEar,
     "char1_ear_R.png",
     "char2_ear_R.png",
     RigContainer::Head,
     0,
     kCentre,
     PartScale::Uniform,
     {505, 684},
     {508, 712}},
    {&R::leftEyeWhite,
     "char1_white_part_L.png",
     "char2_white_part_L.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {319, 618},
     {360, 659}},
    {&R::rightEyeWhite,
     "char1_white_part_R.png",
     "char2_white_part_R.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {452, 646},
     {465, 681}},
    {&R::leftPupil,
     "char1_eyeball_L.png",
     "char2_eyeball_L.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {321, 619},
     {362, 658}},
    {&R::rightPupil,
     "char1_eyeball_R.png",
     "char2_eyeball_R.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {453, 646},
     {468, 678}},
    {&R::leftEyelid,
     "char1_eye_ani_L_1.png",
     "char2_eye_ani_L_1.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {319, 618},
     {360, 658}},
    {&R::rightEyelid,
     "char1_eye_ani_R_1.png",
     "char2_eye_ani_R_1.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {451, 641},
     {467, 678}},
    {&R::leftBrow,
     "char1_eyebrow_L_5.png",
     "char2_eyebrow_L_5.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {302, 671},
     {347, 701}},
    {&R::rightBrow,
     "char1_eyebrow_R_5.png",
     "char2_eyebrow_R_5.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {454, 703},
     {468, 726}},
    {&R::mouth,
     "char1_lips_17.png",
     "char2_lips_17.png",
     RigContainer::Face,
     1,
     kCentre,
     PartScale::Uniform,
     {393, 593},
     {420, 637}},
}};

// Where an owner's layout differs from the activity column.
struct LayoutOverride {
  RigOwner owner;
  // Compared with PartSpec::handle to find the part, so it must name the same member as the part's
  // row in kParts.
  stagekit::Sprite* R::*handle;
  stagekit::Vec2 at;
};
// Each row replaces both coordinates: the doctor's right pupil rests at y 643 instead of 646, the
// dress-up face plate at 500 instead of 508. The array size has to grow with a new row.
const std::array<LayoutOverride, 2> kOverrides{{
    {RigOwner::Doctor, &R::rightPupil, {453, 643}},
    {RigOwner::DressUp, &R::facePlate, {386, 500}},
}};

// The indexes are a contract with the face script and the eye-follow, which ask for places by
// number, such as 7 and 8 for the pupils. They have gaps and are not positions in this array: the
// mouth is entry 17 but the tenth row.
const std::array<RestEntry, 10> kRestEntries{{
    {4, &R::nose},
    {5, &R::leftEar},
    {6, &R::rightEar},
    {7, &R::leftPupil},
    {8, &R::rightPupil},
    {9, &R::leftEyeWhite},
    {10, &R::rightEyeWhite},
    {11, &R::leftEyelid},
    {12, &R::rightEyelid},
    {17, &R::mouth},
}};

}  // namespace

const std::array<PartSpec, 20>& partTable() {
  return kParts;
}

stagekit::Vec2 restLayout(RigOwner owner, const PartSpec& part) {
  // Home is answered before the overrides are searched, so a row for Home in that table would have
  // no effect.
  if (owner == RigOwner::Home) return part.homeRest;
  for (const LayoutOverride& o : kOverrides) {
    // Owner and part must both match; the care screen has no row and falls through to the activity
    // column for each part.
    if (o.owner == owner && o.handle == part.handle) return o.at;
  }
  return part.activityRest;
}

// The three activity screens share one picture per part; only their places can differ.
const char* partPicture(RigOwner owner, const PartSpec& part) {
  return owner == RigOwner::Home ? part.homePicture : part.activityPicture;
}

const std::array<RestEntry, 10>& restEntryTable() {
  return kRestEntries;
}

// The patterns are string literals, so the returned pointers stay valid for the whole run of the
// program.
PictureFamilies pictureFamilies(RigOwner owner) {
  if (owner == RigOwner::Home) {
    return {"char2_eye_ani_L_%d.png", "char2_eye_ani_R_%d.png", "char2_lips_%d.png"};
  }
  return {"char1_eye_ani_L_%d.png", "char1_eye_ani_R_%d.png", "char1_lips_%d.png"};
}

std::string pictureName(const char* pattern, int number) {
  char buffer[128];
  // The pattern must hold exactly one int conversion such as %d, because snprintf reads one int
  // for it. Numbers are not padded: 5 gives "char1_lips_5.png". A name longer than 127 characters
  // is cut to fit the buffer.
  std::snprintf(buffer, sizeof buffer, pattern, number);
  return buffer;
}

}  // namespace rig
