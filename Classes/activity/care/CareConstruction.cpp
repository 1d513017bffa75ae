// The care screen's construction: targets on the monkey and their markers, the showers, the
// held tools and close-ups, the colour panel, the headphones and the food panel.
#include <cstdio>
#include <string>

#include "activity/care/CareView.h"
#include "core/Globals.h"
#include "menus/shared/DesignPicture.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/Layer.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = CareLayout;

namespace {
// Fills a picture number into a format, so "Panel_Brush%d.png" with 3 gives "Panel_Brush3.png". A
// result of 64 characters or more would be cut short. Callers pass c_str() of the returned string
// straight on, which is valid until that call has finished.
std::string numbered(const char* format, int i) {
  char name[64];
  std::snprintf(name, sizeof name, format, i);
  return name;
}

// Builds one sprite per table row as a child of the part the row names, and stores row i in slot i
// + 1. Slot 0 is left alone, since the screen counts its targets from 1.
template <std::size_t N, std::size_t M>
void makeTargets(CareView& screen, const std::array<L::Target, N>& table,
                 std::array<Sprite*, M>& targets, Sprite* (CareView::*partOf)(L::Part) const) {
  // Stops the build when a table and its sprite array no longer match, instead of letting the loop
  // write past the end or leave slots unfilled.
  static_assert(M == N + 1);
  for (std::size_t i = 0; i < N; ++i) {
    const L::Target& t = table[i];
    Sprite* sprite = Sprite::create(t.picture);
    sprite->setPosition(t.at);
    sprite->setFlippedX(t.flipX);
    sprite->setTag(kStainUntreated);
    (screen.*partOf)(t.parent)->addChild(sprite, t.z);
    targets[i + 1] = sprite;
  }
}

// Moves the targets away but keeps them alive, so code that runs over the arrays still finds a
// sprite in every slot from 1 up. Starting at 0 would touch the unused slot.
template <std::size_t M>
void parkAll(std::array<Sprite*, M>& targets) {
  for (std::size_t i = 1; i < M; ++i) targets[i]->setPosition(L::kParked);
}

// A window-size transparent layer on the screen.
LayerColor* addOverlay(Node* parent, int z) {
  // Fully transparent, so it draws nothing itself. It gives a panel or close-up one parent that
  // can be moved or scaled as a whole.
  LayerColor* layer = LayerColor::create(Color4B{0, 0, 0, 0});
  parent->addChild(layer, z);
  return layer;
}
}  // namespace

// Without a default label, compilers that check enum switches can point out a part added to the
// enum but not handled here. The return after the switch covers values outside the enum.
Sprite* CareView::partOf(L::Part part) const {
  switch (part) {
    case L::Part::LeftEar:
      return monkey.leftEar;
    case L::Part::RightEar:
      return monkey.rightEar;
    case L::Part::FacePlate:
      return monkey.facePlate;
    case L::Part::LeftHand:
      return monkey.leftHand;
    case L::Part::Body:
      return monkey.body;
    case L::Part::LeftLeg:
      return monkey.leftLeg;
    case L::Part::RightLeg:
      return monkey.rightLeg;
  }
  return monkey.body;
}

// Targets are created even when their task was finished earlier; they are then parked and the task
// is marked as done. The markers come after their targets in each group, because they are attached
// to them and read their size.
void CareView::createTargets() {
  makeTargets(*this, L::kMud, mudStains, &CareView::partOf);
  // A finished task starts with its done flag set and a full 100, so the finish checks, which want
  // the flag at 0, do not fire again. The thirteen stains are parked instead of shown.
  if (mud_var == 1) {
    mudDone = 1;
    mudProgress = 100;
    parkAll(mudStains);
  }
  // Runs for parked stains as well. The markers are children of the stains and so are out of sight
  // with them.
  createMudIndication();

  makeTargets(*this, L::kDust, dustStains, &CareView::partOf);
  if (dust_var == 1) {
    dustDone = 1;
    dustProgress = 100;
    parkAll(dustStains);
  }
  createDustIndication();

  makeTargets(*this, L::kThorns, thorns, &CareView::partOf);
  if (thron_var == 1) {
    pluckerDone = 1;
    pluckerProgress = 100;
    parkAll(thorns);
  }
  createThronIndication();

  makeTargets(*this, L::kHairTufts, hairTufts, &CareView::partOf);
  makeTargets(*this, L::kLather, lather, &CareView::partOf);
  for (std::size_t i = 1; i < lather.size(); ++i) {
    lather[i]->setOpacity(0);
    // Overwrites the untreated tag that makeTargets has just set. Lather is followed by its
    // opacity and not by its tag, so it must not look like a stain waiting for treatment.
    lather[i]->setTag(Node::INVALID_TAG);
  }

  bathRibbon = addDesignPicture(monkey.faceLayer, L::kRibbonPicture, L::kRibbonAt, L::kRibbonZ, f_);
}

// Works on raw arrays so that one function serves groups of different sizes. The count is also the
// highest index used, because slot 0 is skipped; both arrays therefore need count + 1 slots.
void CareView::makeMarkers(Sprite* const* targets, Sprite** markers, int count, float lift) {
  for (int i = 1; i <= count; ++i) {
    Sprite* marker = Sprite::create(L::kMarkerPicture);
    const Size size = targets[i]->getContentSize();
    // Half the target's own size is its centre in its own coordinates, so the marker stays on the
    // target however the part moves.
    marker->setPosition(size.width / 2, size.height / 2 + lift);
    // The pulse is started here once, but the marker stays out of sight until showMarkers turns it
    // on.
    marker->setVisible(false);
    targets[i]->addChild(marker, 0);
    marker->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(L::kMarkerShrinkSeconds, L::kMarkerLow),
                         ScaleTo::create(L::kMarkerGrowSeconds, L::kMarkerHigh), nullptr)));
    markers[i] = marker;
  }
}

void CareView::showMarkers(Sprite* const* markers, int count, bool shown) {
  for (int i = 1; i <= count; ++i) markers[i]->setVisible(shown);
}

void CareView::createMudIndication() {
  makeMarkers(mudStains.data(), mudMarkers.data(), 13, 0);
}
void CareView::createDustIndication() {
  makeMarkers(dustStains.data(), dustMarkers.data(), 6, L::kDustMarkerLift);
}
void CareView::createThronIndication() {
  makeMarkers(thorns.data(), thornMarkers.data(), 5, 0);
}
void CareView::showMudIndication() {
  showMarkers(mudMarkers.data(), 13);
}
void CareView::showDustIndication() {
  showMarkers(dustMarkers.data(), 6);
}
void CareView::showThronIndication() {
  showMarkers(thornMarkers.data(), 5);
}

// The dust and rinse showers are two sprites of the same build, told apart only by where they
// rest. Both tasks share the single water particle.
void CareView::createShowers() {
  for (Sprite** shower : {&dustShower, &rinseShower}) {
    Sprite* sprite = Sprite::create(L::kShowerPicture);
    sprite->setScale(f_.sx, f_.sy);
    sprite->setRotation(L::kShowerRotation);
    sprite->setAnchorPoint(L::kShowerAnchor);
    addChild(sprite, L::kShowerZ);
    *shower = sprite;
  }
  dustShower->setPosition(L::kDustShowerParked);
  rinseShower->setPosition(L::kParked);
  showerParticle = ParticleSystem::create(L::kShowerParticle);
  showerParticle->setPosition(L::kParked);
  showerParticle->setScale(f_.sx, f_.sy);
  addChild(showerParticle, L::kShowerZ);
  showerDummy = addDesignPicture(this, "dumy_2.png", L::kShowerDummyAt, -L::kShowerZ, f_);
  // Undoes the screen scaling that addDesignPicture applies, so the dummy keeps the size of its
  // picture.
  showerDummy->setScale(1);
}

// Turns a table row into a sprite on the screen, already parked. Position, anchor and rotation are
// used exactly as written; only the scale depends on the window.
Sprite* CareView::addHeld(const L::HeldTool& tool) {
  Sprite* sprite = Sprite::create(tool.picture);
  sprite->setPosition(tool.parked);
  sprite->setAnchorPoint(tool.anchor);
  sprite->setRotation(tool.rotation);
  if (tool.scaled) sprite->setScale(f_.sx, f_.sy);
  addChild(sprite, tool.z);
  return sprite;
}

// Builds everything once, parked or transparent, so that using a tool later only means moving or
// fading it. The monkey must exist first, as the bubbles and drops hang on its root node.
void CareView::createHeldTools() {
  vacuum = addHeld(L::kVacuum);
  vacuumDummy = addHeld(L::kVacuumDummy);
  toothBrush = addHeld(L::kToothBrush);
  brushDummy = addHeld(L::kBrushDummy);
  brushParticle = ParticleSystem::create(L::kBrushParticle);
  brushParticle->setPosition(L::kBrushParticleParked);
  // One factor for both directions, so the spray is not stretched when the window's proportions
  // differ from the design's.
  brushParticle->setScale(f_.s);
  addChild(brushParticle, L::kBrushParticleZ);
  createTeethCloseUp();
  shampooBottle = addHeld(L::kShampooBottle);
  shampooDummy = addHeld(L::kShampooDummy);
  shampooDrop = addHeld(L::kShampooDrop);
  shampooDrop->setScale(0);
  sponge = addHeld(L::kSponge);
  // Bubble i and drop i are both placed at point i - 1. The rinse relies on this when it fades out
  // bubble k and fades in drop k in its place. Both start transparent and untreated.
  for (std::size_t i = 1; i < spongeBubbles.size(); ++i) {
    const Vec2 at = L::kBubblePoints[i - 1];
    spongeBubbles[i] = addDesignPicture(monkey.rigRoot, "Sponge_Bubble.png", at, L::kBubbleZ, f_);
    spongeBubbles[i]->setOpacity(0);
    spongeBubbles[i]->setTag(kStainUntreated);
  }
  towel = addHeld(L::kTowel);
  towelDummy = addHeld(L::kTowelDummy);
  for (std::size_t i = 1; i < waterDrops.size(); ++i) {
    const Vec2 at = L::kBubblePoints[i - 1];
    waterDrops[i] = addDesignPicture(monkey.rigRoot, "Water_Drop.png", at, L::kBubbleZ, f_);
    waterDrops[i]->setOpacity(0);
    waterDrops[i]->setTag(kStainUntreated);
  }
  hairDryer = addHeld(L::kHairDryer);
  dryerBlow = addHeld(L::kDryerBlow);
  std::vector<std::string> frames(L::kDryerBlowFrames.begin(), L::kDryerBlowFrames.end());
  // Runs from construction on, even while the blowing dryer is parked, so the dryer needs only to
  // be moved into view.
  dryerBlow->runAction(RepeatForever::create(
      Animate::create(Animation::createWithFileNames(frames, L::kDryerBlowFrameSeconds))));
  comb = addHeld(L::kComb);
  combDummy = addHeld(L::kCombDummy);
  nailCutter = addHeld(L::kNailCutter);
  cutterDummy = addHeld(L::kCutterDummy);
  createNailCloseUp();
  plucker = addHeld(L::kPlucker);
  pluckerDummy = addHeld(L::kPluckerDummy);

  thornTray = addDesignPicture(this, L::kTrayPicture, L::kTrayParkedAt, L::kTrayZ, f_);
  trayDropPoint = Sprite::create(L::kTrayDropPicture);
  trayDropPoint->setPosition(L::kTrayDropAt);
  // The negative order puts the drop point behind the tray's picture, while the thorn below goes
  // in front of it and stays hidden for now.
  thornTray->addChild(trayDropPoint, -L::kTrayZ);
  trayThorn = Sprite::create(L::kTrayThornPicture);
  trayThorn->setPosition(L::kTrayThornAt);
  trayThorn->setVisible(false);
  thornTray->addChild(trayThorn, L::kTrayZ);
}

// The contents are laid out as for an open close-up, and the whole layer is shut at the end by
// setting its scale to 0. Opening it is then a matter of scaling the layer, without touching a
// single child.
void CareView::createTeethCloseUp() {
  teethCloseUp = addOverlay(this, L::kCloseUpZ);
  const int z = L::kCloseUpPictureZ;
  teethCloseUpBackdrop =
      addDesignPicture(teethCloseUp, L::kCloseUpBackdrop, L::kCloseUpBackdropAt, z, f_);
  teethPicture = addDesignPicture(teethCloseUp, L::kTeethPicture, L::kTeethAt, z, f_);
  teethMagnifier = addDesignPicture(teethCloseUp, L::kMagnifier, L::kTeethMagnifierAt, z, f_);
  // An even scale in place of the separate x and y factors keeps the glass round.
  teethMagnifier->setScale(f_.s);
  for (std::size_t i = 1; i < teethDirt1.size(); ++i) {
    teethDirt1[i] =
        addDesignPicture(teethCloseUp, L::kTeethDirt1Picture, L::kTeethDirt1[i - 1].at, z, f_);
    teethDirt1[i]->setFlippedY(L::kTeethDirt1[i - 1].flipY);
  }
  for (std::size_t i = 1; i < teethDirt2.size(); ++i) {
    teethDirt2[i] =
        addDesignPicture(teethCloseUp, L::kTeethDirt2Picture, L::kTeethDirt2[i - 1].at, z, f_);
    teethDirt2[i]->setFlippedY(L::kTeethDirt2[i - 1].flipY);
  }
  for (std::size_t i = 1; i < teethBubbles.size(); ++i) {
    teethBubbles[i] =
        addDesignPicture(teethCloseUp, L::kTeethBubblePicture, L::kTeethBubblePoints[i - 1], z, f_);
    // The foam is in place but transparent; brushing over a bubble fades it in and changes its
    // tag.
    teethBubbles[i]->setOpacity(0);
    teethBubbles[i]->setTag(kStainUntreated);
  }
  teethCloseUp->setScale(0);
}

// Each of the five nails is a stack at one point: the nail itself, its clipping and the paint
// target. Like the teeth, the layer is laid out open and shut at the end.
void CareView::createNailCloseUp() {
  nailCloseUp = addOverlay(this, L::kCloseUpZ);
  const int z = L::kCloseUpPictureZ;
  nailCloseUpBackdrop =
      addDesignPicture(nailCloseUp, L::kCloseUpBackdrop, L::kCloseUpBackdropAt, z, f_);
  closeUpLeg = addDesignPicture(nailCloseUp, L::kCloseUpLeg, L::kCloseUpLegAt, z, f_);
  for (int i = 1; i <= 5; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Vec2 at = L::kNailPoints[k - 1];
    closeUpNails[k] =
        addDesignPicture(nailCloseUp, numbered(L::kCloseUpNailFormat, i).c_str(), at, z, f_);
    closeUpNails[k]->setTag(kStainUntreated);
    nailClippings[k] = addDesignPicture(nailCloseUp, L::kClippingPicture, at, z, f_);
    // Created at the nail's point only to get the usual scaling, then parked until there is a
    // clipping to show.
    nailClippings[k]->setPosition(L::kParked);
    paintTargets[k] =
        addDesignPicture(nailCloseUp, numbered(L::kPaintTargetFormat, i).c_str(), at, -z, f_);
    paintTargets[k]->setTag(kStainUntreated);
    paintTargets[k]->setRotation(L::kPaintTargetRotation);
    paintTargets[k]->setScale(L::kPaintTargetScale * f_.sx, L::kPaintTargetScale * f_.sy);
  }
  nailMagnifier = addDesignPicture(nailCloseUp, L::kMagnifier, L::kNailMagnifierAt, z, f_);
  nailMagnifier->setScale(f_.s);
  nailShine = addDesignPicture(nailCloseUp, L::kNailShine, L::kNailShineAt, z, f_);
  nailShine->setOpacity(0);
  nailCloseUp->setScale(0);
}

void CareView::createColourPanel() {
  colourPanel = addOverlay(this, L::kPanelZ);
  // Starts one scaled design width to the left, which puts the whole panel outside the view; at x
  // 0 it is open. The food panel uses the same shift.
  colourPanel->setPositionX(-kDesignWidth * f_.sx);
  const int z = L::kPanelPictureZ;
  colourBoard = addDesignPicture(colourPanel, "color_Panel.png", L::kColourBoardAt, z, f_);
  colourCloseButton =
      addDesignPicture(colourPanel, "color_Panel_Close.png", L::kColourCloseAt, z, f_);
  for (int i = 1; i <= 6; ++i) {
    const Vec2 at{L::kFirstBrushAt.x,
                  L::kFirstBrushAt.y - L::kBrushSpacing * static_cast<float>(i - 1)};
    Sprite* brush = addDesignPicture(colourPanel, numbered(L::kBrushFormat, i).c_str(), at, z, f_);
    paintBrushes[static_cast<std::size_t>(i)] = brush;
    // The first two brushes are free. The others go on to get a lock, and brush 3 stores its own
    // in toolLocks[4].
    if (i < L::kFirstLockedBrush) continue;
    const Size size = brush->getContentSize();
    Sprite* lock = Sprite::create(L::kLockPicture);
    // Taken from the brush's unscaled size, because the lock is its child and inherits the brush's
    // scale along with its position.
    lock->setPosition(size.width / 2 - L::kBrushLockShift, size.height / 2);
    lock->setScale(L::kBrushLockScale);
    brush->addChild(lock, 10);
    toolLocks[static_cast<std::size_t>(i + 1)] = lock;
  }
}

// The headphones hang on the head and move with it. The notes are children of the screen instead,
// all three starting at the same point behind the ordinary pictures.
void CareView::createHeadphones() {
  headphone =
      addDesignPicture(monkey.headLayer, "Headphone.png", L::kHeadphoneAt, L::kHeadphoneZ, f_);
  headphone->setVisible(false);
  for (std::size_t i = 1; i < headphoneNotes.size(); ++i) {
    headphoneNotes[i] =
        addDesignPicture(this, L::kNotePictures[i - 1], L::kNotesAt, L::kNotesZ, f_);
  }
}

void CareView::fruitIntigration() {
  foodPanel = addOverlay(this, L::kPanelZ);
  foodBoard = addDesignPicture(foodPanel, L::kFoodBoard, L::kFoodBoardAt, L::kFoodBoardZ, f_);
  // Placed on the screen and not on the panel, so the mouth's target stays where it is when the
  // food panel slides.
  mouthTarget = addDesignPicture(this, "dumy_1.png", L::kMouthTargetAt, L::kMouthTargetZ, f_);
  mouthTarget->setScale(1);
  for (int i = 1; i <= 6; ++i) {
    // Buttons 1 to 5 follow the spacing, so button 3 is at y 778 - 254 = 524; the sixth has a
    // point of its own.
    const Vec2 at =
        i == 6 ? L::kLastFoodButtonAt
               : Vec2{L::kFirstFoodButtonAt.x,
                      L::kFirstFoodButtonAt.y - L::kFoodButtonSpacing * static_cast<float>(i - 1)};
    Sprite* button = addDesignPicture(foodPanel, numbered(L::kFoodButtonFormat, i).c_str(), at,
                                      L::kFoodButtonZ, f_);
    foodButtons[static_cast<std::size_t>(i)] = button;
    if (i < L::kFirstLockedFood) continue;
    const Size size = button->getContentSize();
    Sprite* lock = Sprite::create(L::kLockPicture);
    lock->setScale(L::kFoodLockScale);
    lock->setPosition(size.width / 2, size.height / 2);
    button->addChild(lock, 10);
    // Offset by 5 so that foods 3 to 6 use slots 8 to 11, clear of slots 4 to 7 held by the
    // brushes. Another locked brush would run into slot 8.
    toolLocks[static_cast<std::size_t>(i + 5)] = lock;
  }
  for (std::size_t i = 1; i < foodItems.size(); ++i) {
    Sprite* item = Sprite::create(L::kFoodItems[i - 1]);
    if (i == 6) item->setRotation(L::kMilkRotation);
    item->setPosition(L::kParked);
    item->setScale(f_.sx, f_.sy);
    // The food itself is a child of the screen, unlike its button, so it can be moved to the mouth
    // in screen coordinates while the panel stays in place.
    addChild(item, L::kFoodItemZ);
    foodItems[i] = item;
  }
  foodCloseButton = addDesignPicture(foodPanel, L::kFoodClose, L::kFoodCloseAt, L::kFoodBoardZ, f_);
  foodPanel->setPositionX(-kDesignWidth * f_.sx);
}
