/*
 * Lays out the scenery from a table and keeps two river strips moving by repeated laps. The build
 * stores the screen scale that the laps and end-of-lap resets use, so it must come first. The
 * entry jingle is separate: a timer on the owner plays the stored sound.
 */
#include "activity/frame/GardenBackdrop.h"

#include "menus/shared/DesignPicture.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace {
// The pictures in the order they are made; equal z draws in that order.
struct Scenery {
  // The table names the member to fill, so one loop can create a picture and store it in its own
  // field.
  Sprite* GardenBackdrop::*member;
  const char* picture;
  Vec2 at;
  int z;
  bool uniform;  // scale S instead of (SX, SY)
};
constexpr Scenery kScenery[] = {
    {&GardenBackdrop::bgShine, "Bg_Shine.png", {384, 512}, 10, false},
    {&GardenBackdrop::skySprite, "Sky.png", {384, 512}, 8, false},
    {&GardenBackdrop::cloudSprite, "Cloud.png", {384, 512}, 8, false},
    {&GardenBackdrop::sunSprite, "Sun.png", {218, 885}, 8, true},
    {&GardenBackdrop::backView, "back_view.png", {384, 483}, 9, false},
    {&GardenBackdrop::frontView, "Front_view.png", {384, 512}, 20, false},
    {&GardenBackdrop::wellSprite, "wel.png", {127, 548}, 20, false},
    {&GardenBackdrop::waterSprite, "Water.png", {384, 512}, 7, false},
    {&GardenBackdrop::waterWave, "Water_wave.png", {384, 262}, 9, false},
    {&GardenBackdrop::riverStrip1, "Water_Running.png", GardenBackdrop::kRiverStart1, 7, false},
    {&GardenBackdrop::riverStrip2, "Water_Running.png", GardenBackdrop::kRiverStart2, 7, false},
};
}  // namespace

void GardenBackdrop::build() {
  f_ = ScreenScale::current();
  for (const Scenery& item : kScenery) {
    Sprite* sprite = addDesignPicture(owner_, item.picture, item.at, item.z, f_);
    if (item.uniform) sprite->setScale(f_.s);
    this->*item.member = sprite;
  }
  flow(riverStrip1, &GardenBackdrop::setriverPosition1);
  flow(riverStrip2, &GardenBackdrop::setriverPosition2);
}

// The lap's target is fixed once from where the strip starts.
void GardenBackdrop::flow(Sprite* strip, void (GardenBackdrop::*reset)()) {
  // Strip 1 runs from design x 384 to 2424 and strip 2 from -1664 to 376. Only the distance is
  // scaled here, since the position is already in screen units.
  const Vec2 target = strip->getPosition() + Vec2(kRiverLap * f_.sx, 0);
  // MoveTo heads for a fixed point, so the reset must end each lap; without it the second lap
  // would start at its target and the strip would stand still.
  strip->runAction(RepeatForever::create(
      Sequence::create(MoveTo::create(kRiverLapSeconds, target),
                       CallFunc::create([this, reset] { (this->*reset)(); }), nullptr)));
}

void GardenBackdrop::setriverPosition1() {
  riverStrip1->setPosition(f_.point(kRiverStart1.x, kRiverStart1.y));
}

void GardenBackdrop::setriverPosition2() {
  riverStrip2->setPosition(f_.point(kRiverStart2.x, kRiverStart2.y));
}

void GardenBackdrop::scheduleEntrySound(const char* jingle, float delay) {
  // Only the pointer is kept, so the name must stay valid until the timer fires.
  jingle_ = jingle;
  owner_->scheduleOnce([this](float) { entrySound(); }, delay, kEntrySoundKey);
}

void GardenBackdrop::cancelEntrySound() {
  owner_->unschedule(kEntrySoundKey);
}

void GardenBackdrop::entrySound() {
  if (jingle_) AudioEngine::getInstance()->playEffect(jingle_);
}
