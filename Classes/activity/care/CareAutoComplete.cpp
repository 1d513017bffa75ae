// The care screen's auto-complete: the button raised while a washing tool or the towel works
// takes the task over and walks the tool over the targets at a fixed period. Each tick visits
// the next target; only a target still to treat is treated and counted, so the counts match
// the hand tool's and never pass the total; the finish is the hand finish's.
#include <cstdio>
#include <string>

#include "activity/care/CareView.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/ActionInstant.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Animation.h"
#include "stagekit/AudioEngine.h"
#include "stagekit/Layer.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Sprite.h"

using namespace stagekit;
namespace L = CareLayout;
namespace A = CareLayout::AutoComplete;
namespace W = CareLayout::Washing;

namespace {
AudioEngine* audio() {
  return AudioEngine::getInstance();
}

// A delayed treatment: the change starts when the tool arrives on the target.
FiniteTimeAction* after(float delay, FiniteTimeAction* change) {
  // Callers change the target's tag at once and leave only the visible change to this delay, so a
  // target counts as treated while the tool is still on its way.
  return Sequence::create(DelayTime::create(delay), change, nullptr);
}
}  // namespace

// Turns the tool in hand into a walk: the switch picks the member function, its period and its
// looping sound, and sets the step to 1 because slot 0 of the target arrays is unused. The walk
// then runs on the scheduler until it ends itself. Targets already treated by hand are visited
// again but not counted, so taking over halfway is fine.
void CareView::autoComplited() {
  if (toolState == kNoTool) return;
  audio()->playEffect(ActivityFrame::kClick);
  Walk walk = nullptr;
  float period = 0;
  const char* sound = nullptr;
  switch (toolState) {
    case kVacuum:
      vacuum->setTexture(W::kVacuumWorking);
      mudAutoStep = 1;
      walk = &CareView::autoRemoveMud;
      period = A::kMudPeriod;
      sound = W::kVacuumSound;
      break;
    case kDustShower:
      isShowerIsOn = 1;
      dustAutoStep = 1;
      walk = &CareView::autoRemoveDust;
      period = A::kDustPeriod;
      sound = W::kShowerSound;
      break;
    case kToothBrush:
      brushAutoStep = 1;
      walk = &CareView::autoRemoveBrush;
      period = A::kBrushPeriod;
      sound = W::kBrushSound;
      break;
    case kShampoo:
      strip.parkHand(1);
      shampooAutoStep = 1;
      // The shampoo walk never moves the bottle to a target, it only bobs it, so the bottle has to
      // be put in place here before the first tick.
      shampooBottle->setPosition(f_.point(A::kBottleAt.x, A::kBottleAt.y));
      walk = &CareView::autoRemoveShampoo;
      period = A::kShampooPeriod;
      sound = W::kShampooSound;
      break;
    case kSponge:
      spongeAutoStep = 1;
      walk = &CareView::autoRemoveSpong;
      period = A::kSpongePeriod;
      sound = W::kSpongeSound;
      break;
    case kTowel:
      towelAutoStep = 1;
      walk = &CareView::autoRemoveTowel;
      period = A::kTowelPeriod;
      sound = CareLayout::Grooming::kTowelSound;
      break;
    case kRinseShower:
      isShowerIsOn = 1;
      rinseAutoStep = 1;
      // The rinse starts with a phase that only bobs the shower and its water, so both need a
      // starting place. They move to single bubbles once the lather is gone.
      rinseShower->setPosition(f_.point(A::kRinseAt.x, A::kRinseAt.y));
      showerParticle->setPosition(f_.point(A::kRinseParticleAt.x, A::kRinseParticleAt.y));
      walk = &CareView::autoRemoveShower;
      period = A::kRinsePeriod;
      sound = W::kShowerSound;
      break;
    default:
      // Any other tool has no walk: the click has sounded, but the tool state stays as it was and
      // nothing is scheduled.
      return;
  }
  // The key is the walk's name, the same one endWalk looks up later. Without a common key the walk
  // could not be unscheduled on its own.
  schedule([this, walk](float) { (this->*walk)(); }, period, walkKey(walk));
  autoCompleteLoopSound = sound;
  autoCompleteLoopId = audio()->playEffect(sound, true);
  // Cleared last, because the switch above depends on it. From here on another press returns at
  // the first check, so a second walk cannot start from the same tool.
  toolState = kNoTool;
}

// Finds the scheduler key by comparing member pointers, since a member pointer has no printable
// name of its own. The table holds each walk that autoComplited can start; a new walk needs a row
// here too, or it would share the fallback key with any other walk left out.
std::string CareView::walkKey(Walk walk) {
  struct Named {
    Walk walk;
    const char* key;
  };
  static const Named kNames[] = {
      {&CareView::autoRemoveMud, "autoRemoveMud"},
      {&CareView::autoRemoveDust, "autoRemoveDust"},
      {&CareView::autoRemoveBrush, "autoRemoveBrush"},
      {&CareView::autoRemoveShampoo, "autoRemoveShampoo"},
      {&CareView::autoRemoveSpong, "autoRemoveSpong"},
      {&CareView::autoRemoveTowel, "autoRemoveTowel"},
      {&CareView::autoRemoveShower, "autoRemoveShower"},
  };
  for (const Named& n : kNames) {
    if (n.walk == walk) return n.key;
  }
  return "";
}

// Called from inside the walk's own scheduled callback once its work is complete. It resets the
// tool state and the busy flag together, then stops further ticks under the key the walk was
// scheduled with.
void CareView::endWalk(Walk walk) {
  toolState = kNoTool;
  toolBusy = 0;
  unschedule(walkKey(walk));
}

// Replaces the previous leg of the walk. The callers pass their walk's period as the duration, so
// a tool is just arriving when the next tick comes; stopping by tag keeps a late leg from pulling
// against the new one and leaves the tool's other actions running.
void CareView::moveOnto(Node* tool, Vec2 point, float seconds) {
  tool->stopActionByTag(A::kWalkActionTag);
  Action* move = MoveTo::create(seconds, point);
  move->setTag(A::kWalkActionTag);
  tool->runAction(move);
}

// --- Vacuum -----------------------------------------------------------------------------------

void CareView::autoRemoveMud() {
  // Steps 1 to 13 visit one stain per tick, treated or not, so the walk lasts equally long however
  // much was done by hand. The finish is looked at from the fourteenth tick on, when the tool has
  // had a full period for its last leg.
  if (mudAutoStep <= 13) {
    Sprite* stain = mudStains[static_cast<std::size_t>(mudAutoStep)];
    // A stain's position is local to its part of the monkey while the vacuum is a child of the
    // screen, hence the conversion.
    moveOnto(vacuum, worldPoint(stain), A::kMudPeriod);
    if (stain->getTag() == kStainUntreated) {
      // Marked before the shrink has even begun, so that no later visit can count the same stain
      // twice.
      stain->setTag(kStainTreated);
      stain->runAction(after(A::kMudPeriod, ScaleTo::create(A::kMudShrinkSeconds, 0.0f)));
      mudProgress = strip.ProgressBarIncreement(W::kMudStep);
    }
    ++mudAutoStep;
  } else if (mudProgress > 99 && mudDone == 0) {
    // The sounds are stopped before the finish runs. The other way round, an effect started by the
    // finish would be cut off at once.
    audio()->stopAllEffects();
    finishVacuum();
    endWalk(&CareView::autoRemoveMud);
  }
}

// --- Dust shower ------------------------------------------------------------------------------

void CareView::autoRemoveDust() {
  if (dustAutoStep <= 6) {
    Sprite* stain = dustStains[static_cast<std::size_t>(dustAutoStep)];
    const Vec2 p = worldPoint(stain);
    // The shower and its water have separate offsets from the stain, both in design units and
    // therefore scaled to the screen. They move over the same period and arrive together.
    moveOnto(dustShower, p + Vec2(A::kDustShowerOffset.x * f_.sx, A::kDustShowerOffset.y * f_.sy),
             A::kDustPeriod);
    moveOnto(showerParticle,
             p + Vec2(A::kDustParticleOffset.x * f_.sx, A::kDustParticleOffset.y * f_.sy),
             A::kDustPeriod);
    if (stain->getTag() == kStainUntreated) {
      // Dust gets a tag of its own for the time it dissolves; since it is no longer untreated, it
      // is not counted again.
      stain->setTag(kStainDissolving);
      std::vector<std::string> frames;
      for (int n : W::kDustFrames) {
        char name[32];
        std::snprintf(name, sizeof name, W::kDustFrameFormat, n);
        frames.emplace_back(name);
      }
      dustAnimation = Animate::create(Animation::createWithFileNames(frames, W::kDustFrameSeconds));
      // The wait lasts as long as the shower's move, then the dissolving frames play, and the
      // shrink removes what remains.
      stain->runAction(Sequence::create(DelayTime::create(A::kDustPeriod),
                                        static_cast<FiniteTimeAction*>(dustAnimation.get()),
                                        ScaleTo::create(W::kDustShrinkSeconds, 0.0f), nullptr));
      dustProgress = strip.ProgressBarIncreement(W::kDustStep);
    }
    ++dustAutoStep;
  } else if (dustProgress > 99 && dustDone == 0) {
    audio()->stopAllEffects();
    finishDust();
    endWalk(&CareView::autoRemoveDust);
  }
}

// --- Tooth brush ------------------------------------------------------------------------------

void CareView::autoRemoveBrush() {
  if (brushAutoStep <= 13) {
    Sprite* bubble = teethBubbles[static_cast<std::size_t>(brushAutoStep)];
    // The bubble's position is used without conversion although it belongs to the close-up layer.
    // The two coordinate systems agree only while that window-size layer is open at full scale and
    // at the origin.
    moveOnto(toothBrush, bubble->getPosition() + Vec2(A::kBrushOffset.x * f_.sx, 0),
             A::kBrushPeriod);
    if (bubble->getTag() == kStainUntreated) {
      bubble->runAction(after(A::kBrushPeriod, FadeIn::create(W::kFoamFadeInSeconds)));
      bubble->setTag(kStainTreated);
      brushProgress = strip.ProgressBarIncreement(W::kTeethStep);
    }
    ++brushAutoStep;
  } else if (brushProgress > 99 && brushDone == 0) {
    audio()->stopAllEffects();
    finishBrush();
    endWalk(&CareView::autoRemoveBrush);
  }
}

// --- Shampoo ----------------------------------------------------------------------------------

void CareView::autoRemoveShampoo() {
  const Vec2 bob(0, A::kBottleBob * f_.sy);
  // A move and its exact opposite, so each bob ends where it began and the bottle does not drift
  // over the ticks.
  shampooBottle->runAction(Sequence::create(MoveBy::create(A::kBobSeconds, bob),
                                            MoveBy::create(A::kBobSeconds, -bob), nullptr));
  // There are no targets to visit here: each tick raises the opacity of the lather by one step,
  // with lather[1] standing for all of it. The finish depends on that opacity reaching 255, not on
  // the progress value.
  if (shampooAutoStep <= A::kLatherSteps && lather[1]->getOpacity() != 255) {
    setLather(lather[1]->getOpacity() + W::kLatherStep);
    shampooProgress = strip.ProgressBarIncreement2(W::kShampooStep);
    ++shampooAutoStep;
  } else if (lather[1]->getOpacity() == 255 && shampooDone == 0) {
    // A bob still running would go on shifting the bottle while the finish puts it away.
    shampooBottle->stopAllActions();
    endWalk(&CareView::autoRemoveShampoo);
    finishShampoo();
  }
}

// --- Sponge -----------------------------------------------------------------------------------

void CareView::autoRemoveSpong() {
  if (spongeAutoStep <= 20) {
    Sprite* bubble = spongeBubbles[static_cast<std::size_t>(spongeAutoStep)];
    moveOnto(sponge, bubble->getPosition(), A::kSpongePeriod);
    if (bubble->getTag() == kStainUntreated) {
      bubble->setTag(kStainTreated);
      bubble->runAction(after(A::kSpongePeriod, FadeIn::create(W::kFoamFadeInSeconds)));
      // Counted beside the progress, because the finish below asks for both: a full bar and all 20
      // bubbles raised.
      ++spongeHits;
      spongeProgress = strip.ProgressBarIncreement2(W::kSpongeStep);
    }
    ++spongeAutoStep;
  } else if (spongeProgress > 99 && spongeDone == 0 && spongeHits > 19) {
    finishSponge();
    endWalk(&CareView::autoRemoveSpong);
  }
}

// --- Towel ------------------------------------------------------------------------------------

void CareView::autoRemoveTowel() {
  if (towelAutoStep <= 20) {
    Sprite* drop = waterDrops[static_cast<std::size_t>(towelAutoStep)];
    moveOnto(towel, drop->getPosition(), A::kTowelPeriod);
    if (drop->getTag() == kStainUntreated) {
      drop->setTag(kStainTreated);
      // The fade takes no time, so the drop vanishes at the moment the towel reaches it.
      drop->runAction(after(A::kTowelPeriod, FadeOut::create(0)));
      // The counterpart of the increment in autoRemoveShower, where a rinsed bubble leaves its
      // drop.
      --dropCount;
      towelProgress = strip.ProgressBarIncreement2(CareLayout::Grooming::kTowelStep);
    }
    ++towelAutoStep;
  } else if (towelProgress > 99 && towelDone == 0) {
    audio()->stopAllEffects();
    towelDone = 1;
    showPartical();
    finishGrooming(kTowel, towel, towelDummy);
    endWalk(&CareView::autoRemoveTowel);
  }
}

// --- Rinse shower -----------------------------------------------------------------------------

void CareView::autoRemoveShower() {
  // The rinse has two phases. While lather is left, each tick bobs the shower and thins the
  // lather, and the return below keeps the bubbles waiting; only at opacity 0 does the shower go
  // from bubble to bubble.
  if (lather[1]->getOpacity() != 0) {
    const Vec2 bob(0, A::kRinseBob * f_.sy);
    for (Node* node : {static_cast<Node*>(rinseShower), static_cast<Node*>(showerParticle)}) {
      node->runAction(Sequence::create(MoveBy::create(A::kBobSeconds, bob),
                                       MoveBy::create(A::kBobSeconds, -bob), nullptr));
    }
    if (rinseAutoStep <= A::kLatherSteps) {
      setLather(lather[1]->getOpacity() - W::kLatherStep);
      rinseProgress = strip.ProgressBarIncreement2(W::kRinseLatherStep);
      ++rinseAutoStep;
    }
    return;
  }
  // Nothing left to wash (the lather cleared before the rinse): the rinse goes back unfinished
  // rather than walking for ever.
  if (rinseProgress <= 99 && rinseDone == 0 && !somethingToRinse(rinseAutoStep)) {
    putBackRinse();
    unschedule(walkKey(&CareView::autoRemoveShower));
    return;
  }
  if (rinseAutoStep <= 20) {
    const auto k = static_cast<std::size_t>(rinseAutoStep);
    Sprite* bubble = spongeBubbles[k];
    const Vec2 p = bubble->getPosition();
    moveOnto(rinseShower, p + Vec2(A::kRinseOnBubble.x * f_.sx, A::kRinseOnBubble.y * f_.sy),
             A::kRinsePeriod);
    moveOnto(showerParticle,
             p + Vec2(A::kParticleOnBubble.x * f_.sx, A::kParticleOnBubble.y * f_.sy),
             A::kRinsePeriod);
    // Only a sponged bubble leaves a drop.
    if (bubble->getTag() == kStainTreated) {
      bubble->runAction(after(A::kRinsePeriod, FadeOut::create(W::kBubbleRinseSeconds)));
      // The bubble goes back to its starting state and its drop is marked untreated below. The
      // bubble can be sponged again, a further rinse skips it until then, and the towel finds the
      // drop to wipe.
      bubble->setTag(kStainUntreated);
      waterDrops[k]->runAction(FadeIn::create(W::kDropFadeInSeconds));
      rinseProgress = strip.ProgressBarIncreement2(W::kRinseBubbleStep);
      waterDrops[k]->setTag(kStainUntreated);
      ++dropCount;
    }
    ++rinseAutoStep;
    return;
  }
  if (rinseProgress > 99 && rinseDone == 0) {
    isShowerIsOn = 0;
    audio()->stopAllEffects();
    // Stopped before parking, as a leg still running would carry the shower back from the parked
    // point.
    rinseShower->stopAllActions();
    // The water stops flowing where it is parked.
    showerParticle->stopAllActions();
    for (Node* node : {static_cast<Node*>(rinseShower), static_cast<Node*>(showerDummy),
                       static_cast<Node*>(showerParticle)}) {
      node->setPosition(L::kParked);
    }
    rinseDone = 1;
    showPartical();
    endWalk(&CareView::autoRemoveShower);
    hideStripSoon();
  }
}
