// The x-ray lens: its nodes and canvas, the two canvas passes of every frame, the lens moves
// over the hidden bone, the tap that heals it, the automatic heal and the put-away.
//
// On screen, in ascending z: the garden and the monkey (20 and below), the lens mask (21, an
// erasing blend that blacks out what lies under it), the skeleton (22), the canvas (23: the
// garden and monkey again, with a hole where the mask is), the lens ring (24), the bone (25).
#include "activity/doctor/DoctoreView.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Director.h"
#include "stagekit/Menu.h"
#include "stagekit/Renderer.h"
#include "stagekit/RenderTexture.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = DoctorLayout;

namespace {

AudioEngine* audio() {
  return AudioEngine::getInstance();
}

// The mask erases: wherever it is opaque, what lies below keeps (1 - its alpha) of itself.
constexpr BlendFunc kErase{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc kCanvasLook{blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};

}  // namespace

void DoctoreView::buildXray() {
  auto lensPart = [this](const char* picture, Vec2 at, int z) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(f_.point(at.x, at.y));
    sprite->setScale(f_.s);
    addChild(sprite, z);
    return sprite;
  };
  lensMask = lensPart(L::kLensMaskPicture, L::kLensStart, L::kLensMaskZ);
  lensProbe = lensPart(L::kLensProbePicture, L::kLensStart, L::kLensProbeZ);
  skeleton = lensPart(L::kSkeletonBroken, L::kSkeletonPlace, L::kSkeletonZ);
  skeleton->setVisible(false);
  brokenBone = lensPart(L::kBrokenBonePicture, L::kBrokenBonePlace, L::kBrokenBoneZ);
  brokenBone->setVisible(false);
  pulse(brokenBone, {L::kTargetPulseLow * f_.s, L::kTargetPulseLow * f_.s},
        {L::kTargetPulseHigh * f_.s, L::kTargetPulseHigh * f_.s}, L::kPulseHalfSeconds);
  if (xRay_var == 1) {
    skeleton->setTexture(L::kSkeletonHealed);
    boneFound = 0;
    xrayDone = 1;
    brokenBone->setPosition(L::kParked);
    xrayProgress = 100;
  }
  lensMask->setBlendFunc(kErase);
  lensMask->setVisible(false);
  lensFrame = lensPart(L::kLensFramePicture, L::kLensStart, L::kLensFrameZ);

  const Size window = Director::getInstance()->getWinSize();
  xrayTexture =
      RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
  if (xrayTexture) {
    xrayTexture->setPosition(f_.point(L::kLensStart.x, L::kLensStart.y));
    xrayTexture->setAnchorPoint({0.5f, 0.5f});
    xrayTexture->getSprite()->setBlendFunc(kCanvasLook);
    addChild(xrayTexture, L::kXrayTextureZ);
  }
  const Vec2 away = f_.point(L::kLensAway.x, L::kLensAway.y);
  for (Sprite* part : {lensMask, lensFrame}) {
    part->setPosition(away);
    part->setVisible(false);
  }
}

void DoctoreView::xray_view(float) {
  clear_texture();
  draw_taxture();
}

// The snapshot: the garden (without its shine) and the monkey on opaque black.
void DoctoreView::clear_texture() {
  if (!xrayTexture) return;
  xrayTexture->clear(0, 0, 0, 1);
  xrayTexture->begin();
  for (Node* node : std::initializer_list<Node*>{
           backdrop.skySprite, backdrop.cloudSprite, backdrop.sunSprite, backdrop.waterSprite,
           backdrop.riverStrip1, backdrop.riverStrip2, backdrop.backView, backdrop.waterWave,
           backdrop.frontView, backdrop.wellSprite, monkey.rigRoot}) {
    if (node) node->visit();
  }
  xrayTexture->end();
}

// The hole: the mask drawn into the canvas with its erasing blend, all four channels written.
void DoctoreView::draw_taxture() {
  if (!xrayTexture) return;
  xrayTexture->begin();
  if (Renderer* renderer = Director::getInstance()->getRenderer()) {
    renderer->setColorMask(true, true, true, true);
  }
  lensMask->visit();
  xrayTexture->end();
}

void DoctoreView::showXrayBody(float) {
  skeleton->setVisible(true);
}

// The lens follows the finger; the looping sound changes only when the lens enters or leaves
// the bone.
void DoctoreView::moveLens() {
  for (Sprite* part : {lensProbe, lensMask, lensFrame}) part->setPosition(touchPoint);
  const bool overBone = brokenBone->getBoundingBox().intersectsRect(lensProbe->getBoundingBox());
  if (overBone) {
    if (lensOverBone == 0) {
      lensOverBone = 1;
      audio()->stopEffect(xraySoundId);
      xraySoundId = audio()->playEffect(L::kXrayOverBone, true);
    }
    brokenBone->setVisible(true);
    boneFound = 1;
  } else {
    if (lensOverBone == 1) {
      lensOverBone = 0;
      audio()->stopEffect(xraySoundId);
      xraySoundId = audio()->playEffect(L::kXraySearching, true);
    }
    brokenBone->setVisible(false);
    boneFound = 0;
  }
}

// Counts only when the latest lens move left the lens over the bone and the tap hits it.
bool DoctoreView::tapBone() {
  if (boneFound != 1 || !brokenBone->getBoundingBox().containsPoint(touchPoint)) return false;
  audio()->playEffect(L::kClick);
  audio()->stopEffect(xraySoundId);
  boneFound = 0;
  brokenBone->setVisible(false);
  healBone();
  return true;
}

// The automatic heal, 1.2 s after the button: only while that look still runs unhealed (the
// look's end cancels it, and a tap on the bone in the meantime has healed it already).
void DoctoreView::autoCompliteXray(float) {
  if (toolState != kLensInUse || xrayDone == 1) return;
  sinkAutoComplete();
  brokenBone->setVisible(true);
  boneFound = 0;
  audio()->stopEffect(xraySoundId);
  healBone();
}

void DoctoreView::healBone() {
  skeleton->setTexture(L::kSkeletonHealed);
  xrayProgress = strip.ProgressBarIncreement(100);
  xRay_var = 1;
  xrayDone = 1;
  scheduleOnce(SK_SCHEDULE_SELECTOR(DoctoreView::hideXray), L::kHealedPutAwaySeconds);
  celebrate();
}

void DoctoreView::endHealedLook() {
  unschedule(SK_SCHEDULE_SELECTOR(DoctoreView::showXrayBody));
  sinkAutoComplete();
  audio()->stopEffect(xraySoundId);
  monkey.NormalExpression();
  hideXray();
}

// Puts the lens away once: a second call (the lift and the timer after a heal) finds the lens
// no longer in use and does nothing, so it never ends a tool picked in the meantime.
void DoctoreView::hideXray(float) {
  unschedule(SK_SCHEDULE_SELECTOR(DoctoreView::hideXray));
  if (toolState != kLensInUse) return;
  unschedule(SK_SCHEDULE_SELECTOR(DoctoreView::autoCompliteXray));
  audio()->stopEffect(xraySoundId);
  lensOverBone = 0;
  sinkAutoComplete();
  unschedule(SK_SCHEDULE_SELECTOR(DoctoreView::xray_view));
  if (xrayTexture) xrayTexture->clear(0, 0, 0, 0);
  brokenBone->setVisible(false);
  toolBusy = 0;
  toolState = kNoTool;
  enableTool();
  for (Sprite* part : {lensMask, lensFrame, brokenBone}) part->setPosition(L::kParked);
  skeleton->setVisible(false);
  // A look that healed nothing had no celebration to start the pose timer again.
  monkey.schedule(&CharacterRig::RandomExpression, randomPosePeriod);
}
