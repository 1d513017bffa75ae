// The monkey's part pictures: the activity set ("char1_" and friends) and the home set
// ("char2_"), one canvas per part, drawn so that the rig's rest layout assembles them.
#include <string>

#include "../generator/Picture.h"
#include "../generator/draw/MonkeyRig.h"

namespace assetgen {
namespace {

// The canvas size and the drawing are taken from the same id and scale, so a part's box fits what
// monkeyPart draws at that scale. Parts with a single picture pass frame 0; numbered families pass
// the 1-based number that also stands in their file name, so name and drawing stay in step.
void add(std::vector<Picture>& out, const std::string& name, RigPartId id, double scale, int frame,
         const std::string& reason) {
  out.push_back(
      {name, rigCanvasW(id, scale), rigCanvasH(id, scale), monkeyPart(id, scale, frame), reason});
}

}  // namespace

std::vector<Picture> monkeyPictures() {
  std::vector<Picture> out;
  const std::string rig = "rig part: drawn in the rest layout's coordinates about its anchor";
  add(out, "dori.png", RigPartId::Rope, 1, 0, "rope behind the monkey, turned -40 degrees");
  // Activity set, scale 1.
  struct Named {
    const char* activity;
    const char* home;
    // One id serves both names in the row, so the two sets can differ in scale but not in shape.
    RigPartId id;
    // An empty string asks for the general rig text instead. It must not be null, because the
    // activity loop reads its first character.
    const char* reason;
  };
  // Both the activity loop and the home loop walk this table, so a new row adds a picture to each
  // set.
  const Named parts[] = {
      {"char1_body.png", "char2_body.png", RigPartId::Body,
       "holds the body's stain points up to (174, 177); the chest target (443, 428) is on it"},
      {"char_leg_l.png", "char2_leg_l.png", RigPartId::LegL,
       "anchor (0.7, 0.8): hip at the top; toes around (45, 20) where the nails sit; its box "
       "opens the nail close-up"},
      {"char_leg_r.png", "char2_leg_r.png", RigPartId::LegR,
       "anchor (0.2, 0.8); toes around (77, 20); holds thorn (65, 139)"},
      {"char1_hend_l.png", "char2_hend_l.png", RigPartId::HandL,
       "left arm hanging; the injection spot (305, 480) and the bone (291, 456) lie on it"},
      {"char1_hend_r.png", "char2_hend_r.png", RigPartId::HandR,
       "raised right arm whose hand reaches the rope"},
      {"Tail.png", "Tail2.png", RigPartId::Tail, "anchor (0.1, 1.0): the root at the top-left"},
      {"Face.png", "Face2.png", RigPartId::Face,
       "anchor (0.5, 0): the chin line; holds the face stain, ribbon and cap points"},
      {"chik.png", "chik2.png", RigPartId::Cheeks,
       "drawn above every face part: transparent but for the blush"},
      {"char1_nose.png", "char2_nose.png", RigPartId::Nose, ""},
      {"char1_ear_L.png", "char2_ear_L.png", RigPartId::EarL, "holds stain point (27, 58)"},
      {"char1_ear_R.png", "char2_ear_R.png", RigPartId::EarR, "holds stain point (82, 75)"},
      {"char1_white_part_L.png", "char2_white_part_L.png", RigPartId::WhiteL,
       "room for the pupil's 15-unit eye-follow"},
      {"char1_white_part_R.png", "char2_white_part_R.png", RigPartId::WhiteR,
       "room for the pupil's 15-unit eye-follow"},
      {"char1_eyeball_L.png", "char2_eyeball_L.png", RigPartId::PupilL, ""},
      {"char1_eyeball_R.png", "char2_eyeball_R.png", RigPartId::PupilR, ""},
      {"char1_eyebrow_L_5.png", "char2_eyebrow_L_5.png", RigPartId::BrowL, ""},
      {"char1_eyebrow_R_5.png", "char2_eyebrow_R_5.png", RigPartId::BrowR, ""},
  };
  // Testing the first character picks out the empty reasons: the nose's "" begins with the
  // terminator, so its picture gets the rig text.
  for (const Named& p : parts) add(out, p.activity, p.id, 1, 0, *p.reason ? p.reason : rig);
  const std::string lids = "eyelid frame: one canvas for the family, transparent where open";
  // Left and right lids are added with the same i, which keeps the two eyes on the same frame. The
  // numbers are not zero-padded: the first name is char1_eye_ani_L_1.png.
  for (int i = 1; i <= 16; ++i) {
    add(out, "char1_eye_ani_L_" + std::to_string(i) + ".png", RigPartId::LidL, 1, i, lids);
    add(out, "char1_eye_ani_R_" + std::to_string(i) + ".png", RigPartId::LidR, 1, i, lids);
  }
  for (int i = 1; i <= 17; ++i) {
    add(out, "char1_lips_" + std::to_string(i) + ".png", RigPartId::Mouth, 1, i,
        "mouth frame: one canvas for all; its box is the brush opening and the thermometer "
        "contact (at least 80 x 50)");
  }
  // Here i chooses which toe nail is drawn, not a step of an animation.
  for (int i = 1; i <= 5; ++i) {
    add(out, "char_leg_nali_L_" + std::to_string(i) + ".png", RigPartId::NailsL, 1, i,
        "one foot-sized canvas per foot, only toe nail i drawn, near-white for the tint");
    add(out, "char_leg_nali_R_" + std::to_string(i) + ".png", RigPartId::NailsR, 1, i,
        "one foot-sized canvas per foot, only toe nail i drawn, near-white for the tint");
  }
  // Home set, the same drawing at 0.8 (the home layout's proportions).
  const double home = 0.8;
  // The rows' own reasons are not used here; their coordinates belong to the scale 1 pictures.
  for (const Named& p : parts) add(out, p.home, p.id, home, 0, "home set: " + rig);
  // The home set has ten lid frames, not sixteen, and home frame i is the same drawing as activity
  // frame i at 0.8.
  for (int i = 1; i <= 10; ++i) {
    add(out, "char2_eye_ani_L_" + std::to_string(i) + ".png", RigPartId::LidL, home, i, lids);
    add(out, "char2_eye_ani_R_" + std::to_string(i) + ".png", RigPartId::LidR, home, i, lids);
  }
  // The mouth has just one home picture. The 17 in the name and the frame argument must agree, or
  // the file would hold another mouth.
  add(out, "char2_lips_17.png", RigPartId::Mouth, home, 17, "home set: resting mouth");
  return out;
}

}  // namespace assetgen
