/*
 * Runs the tool progress strip, its hint hands and the celebration at the end of a step. The
 * strip's frame, bar and icon are built hidden and are shown and hidden together. Progress grows
 * either by an animated step towards a running target or by a direct step on the bar itself.
 * Creating the hands or building the strip stores the screen scale, which must happen before the
 * bobbing or the stars use it.
 */
#include "activity/frame/ProgressStrip.h"

#include <cmath>

#include "menus/shared/DesignPicture.h"
#include "rig/CharacterRig.h"
#include "rig/RigLayout.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Random.h"
#include "stagekit/Sprite.h"
#include "stagekit/TextureCache.h"

using namespace stagekit;

namespace {
constexpr const char* kFramePicture = "Status_bar_back.png";
constexpr const char* kBarPicture = "Status_bar_Progress.png";
constexpr const char* kHandPicture = "Hand_Indication.png";
constexpr const char* kStarsPlist = "Complete_banner_Star.plist";
constexpr const char* kJingle = "copmlition.mp3";
// The praise voice by the lowest bit of a random draw.
constexpr const char* kPraise[2] = {"Phase_Appreciation_2.mp3", "Phase_Appreciation_3.mp3"};
constexpr Vec2 kScreenCentre{384, 512};

std::string iconName(const char* format, int toolNumber) {
  char name[64];
  std::snprintf(name, sizeof name, format, toolNumber);
  return name;
}
}  // namespace

void ProgressStrip::createHintHands() {
  f_ = ScreenScale::current();
  for (std::size_t i = 0; i < hintHands.size(); ++i) {
    Sprite* hand = Sprite::create(kHandPicture);
    hand->setRotation(row_.handRotation[i]);
    hand->setScale(f_.sx, f_.sy);
    if (row_.handsParked) {
      hand->setPosition(kParked);
    } else {
      hand->setPosition(f_.point(row_.handAt[i].x, row_.handAt[i].y));
    }
    hand->setVisible(row_.handsVisible);
    owner_->addChild(hand, kHandZ);
    hintHands[i] = hand;
  }
}

void ProgressStrip::build() {
  f_ = ScreenScale::current();
  stripFrame = addDesignPicture(owner_, kFramePicture, kFrameAt, kZ, f_);
  stripFrame->setVisible(false);

  stripBar = ProgressTimer::create(Sprite::create(kBarPicture));
  stripBar->setPosition(f_.point(kBarAt.x, kBarAt.y));
  stripBar->setScale(f_.sx, f_.sy);
  stripBar->setPercentage(0);
  stripBar->setType(ProgressTimer::Type::BAR);
  // The midpoint at x 1 fixes the fill to the right edge, and the change rate lets it grow in
  // width only, at full height.
  stripBar->setMidpoint(Vec2(1, 0));
  stripBar->setBarChangeRate(Vec2(1, 0));
  stripBar->setVisible(false);
  owner_->addChild(stripBar, kZ);

  // Tool 1 only gives the sprite a first picture; displaying the strip swaps in the icon of the
  // tool in use.
  stripIcon = addDesignPicture(owner_, iconName(row_.iconFormat, 1).c_str(), kIconAt, kZ, f_);
  stripIcon->setVisible(false);
  ProgressBarHide();
}

void ProgressStrip::ProgressBarDisplay(int percent, int toolNumber) {
  // A hide still pending from the previous tool would otherwise make the strip vanish while the
  // new one is using it.
  owner_->unschedule(kHideKey);
  stripIcon->setTexture(iconName(row_.iconFormat, toolNumber));
  progressTarget = 0;
  stripIcon->setVisible(true);
  stripBar->setVisible(true);
  stripFrame->setVisible(true);
  stripBar->stopAllActions();
  stripBar->setPercentage(static_cast<float>(percent));
}

void ProgressStrip::ProgressBarHide() {
  stripIcon->setVisible(false);
  stripBar->setVisible(false);
  stripFrame->setVisible(false);
}

void ProgressStrip::ProgressBarHideAfter(float seconds) {
  // Dropping the earlier timer makes the latest delay the one that counts.
  owner_->unschedule(kHideKey);
  owner_->scheduleOnce([this](float) { ProgressBarHide(); }, seconds, kHideKey);
}

int ProgressStrip::ProgressBarIncreement(int step) {
  progressTarget += step;
  // A new step replaces the running animation but keeps its goal in the sum. Two quick steps of 10
  // set targets 10 and 20; if the bar has reached 6 at the second, it goes on from 6 to 20. The
  // caller gets the target, not the percentage shown.
  stripBar->stopAllActions();
  stripBar->runAction(ProgressFromTo::create(kIncreaseSeconds, stripBar->getPercentage(),
                                             static_cast<float>(progressTarget)));
  return progressTarget;
}

int ProgressStrip::ProgressBarIncreement2(int step) {
  // Takes effect at once and leaves the running target alone. The result is read back from the bar
  // and cut to a whole number, so 12.5 plus 1 gives 13.
  stripBar->setPercentage(stripBar->getPercentage() + static_cast<float>(step));
  return static_cast<int>(std::trunc(stripBar->getPercentage()));
}

float ProgressStrip::percentage() const {
  return stripBar ? stripBar->getPercentage() : 0.0f;
}

bool ProgressStrip::isShown() const {
  // The bar can answer for the whole strip because its three pieces change visibility together.
  return stripBar && stripBar->isVisible();
}

void ProgressStrip::showPartical(int toolState, CharacterRig& monkey,
                                 const std::function<void()>& enableTool) {
  AudioEngine* audio = AudioEngine::getInstance();
  // Even states add a praise voice, so 4 praises and 5 does not.
  if (toolState % 2 == 0) audio->playEffect(kPraise[Random::getInstance()->next32() & 1u]);
  if (row_.poseBeforeJingle) {
    monkey.HappyExpression();
    if (row_.randomPosePeriod > 0) {
      monkey.schedule(&CharacterRig::RandomExpression, row_.randomPosePeriod);
    }
    audio->playEffect(kJingle);
  } else {
    audio->playEffect(kJingle);
    monkey.HappyExpression();
  }
  // Runs before the stars are made, so a particle file that fails to load cannot keep the tool
  // from being enabled.
  if (enableTool) enableTool();

  ParticleSystem* stars = ParticleSystem::create(kStarsPlist);
  if (!stars) return;
  stars->setPosition(f_.point(kScreenCentre.x, kScreenCentre.y));
  stars->setScale(f_.sx, f_.sy);
  stars->setAutoRemoveOnFinish(true);
  owner_->addChild(stars, kZ);
  celebrationParticle = stars;
}

void ProgressStrip::indication() {
  for (Sprite* hand : hintHands) {
    // A hand already bobbing is left alone; a second bob would take its centre from wherever the
    // hand was in mid-swing.
    if (!hand || hand->getActionByTag(kBobActionTag)) continue;
    const Vec2 p = hand->getPosition();
    // Both ends are fixed points around the resting place: the first leg covers one bob height,
    // later legs two.
    const Vec2 bob(0, kBobHeight * f_.sy);
    Action* action = RepeatForever::create(Sequence::create(
        MoveTo::create(kBobSeconds, p + bob), MoveTo::create(kBobSeconds, p - bob), nullptr));
    action->setTag(kBobActionTag);
    hand->runAction(action);
  }
}

void ProgressStrip::parkHand(int hand) {
  // Hands are numbered from 1, so hand 1 is entry 0; a 0 would index outside the array.
  Sprite* sprite = hintHands[static_cast<std::size_t>(hand - 1)];
  // The bob must stop first, or its fixed targets would pull the hand back from the parking point.
  sprite->stopAllActions();
  sprite->setPosition(kParked);
}
