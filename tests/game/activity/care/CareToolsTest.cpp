// Every care tool worked to its end by touches, through the asset pack's real sizes: the
// finish sequence (flag, celebration, icon, parked tool, toolState and toolBusy, the strip
// hidden 0.2 s later), the progress values and what the phase leaves for the next.
#include <gtest/gtest.h>

#include <functional>

#include "game/activity/care/CareFixture.h"
#include "core/Globals.h"
#include "menus/shared/CoinWallet.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Layer.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/ProgressTimer.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

class CareToolsTest : public CareFixture {
 protected:
  CareToolsTest() {
    for (int tool = 1; tool <= 5; ++tool) QORCoinInapp::PurchaseCoinInapp(tool);
  }
};

struct Phase {
  const char* name;
  std::function<void(CareFixture&)> before;  // the phases this one needs
  void (CareFixture::*play)();
  int CareView::*done;
  int CareView::*progress;
  int progressAtEnd;
  int icon;                 // 0: the tool has no icon of its own (rinse)
  Sprite* CareView::*tool;  // parked at the end
  const char* praise;       // the celebration's voice, null: none
};

const Phase kPhases[] = {
    {"vacuum", nullptr, &CareFixture::vacuumAll, &CareView::mudDone, &CareView::mudProgress, 104, 1,
     &CareView::vacuum, nullptr},
    {"dust shower", nullptr, &CareFixture::dustAll, &CareView::dustDone, &CareView::dustProgress,
     102, 2, &CareView::dustShower, "any"},
    {"tooth brush", nullptr, &CareFixture::brushAll, &CareView::brushDone, &CareView::brushProgress,
     104, 3, &CareView::toothBrush, "any"},
    {"shampoo", nullptr, &CareFixture::shampooAll, &CareView::shampooDone,
     &CareView::shampooProgress, 100, 4, &CareView::shampooBottle, "any"},
    {"sponge", nullptr, &CareFixture::spongeAll, &CareView::spongeDone, &CareView::spongeProgress,
     100, 5, &CareView::sponge, nullptr},
    {"rinse after the sponge", [](CareFixture& f) { f.spongeAll(); }, &CareFixture::rinseAll,
     &CareView::rinseDone, &CareView::rinseProgress, 100, 0, &CareView::rinseShower, "any"},
    {"towel",
     [](CareFixture& f) {
       f.spongeAll();
       f.rinseAll();
     },
     &CareFixture::towelAll, &CareView::towelDone, &CareView::towelProgress, 100, 6,
     &CareView::towel, "any"},
    {"hair dryer", nullptr, &CareFixture::dryerAll, &CareView::dryerDone, &CareView::dryerProgress,
     100, 7, &CareView::hairDryer, nullptr},
    {"comb", nullptr, &CareFixture::combAll, &CareView::combDone, &CareView::combProgress, 100, 8,
     &CareView::comb, "any"},
    {"nail cutter", nullptr, &CareFixture::cutterAll, &CareView::cutterDone,
     &CareView::cutterProgress, 100, 9, &CareView::nailCutter, "any"},
    {"thorn plucker", nullptr, &CareFixture::pluckerAll, &CareView::pluckerDone,
     &CareView::pluckerProgress, 100, 10, &CareView::plucker, "any"},
};

int praises(stagekit::RecordingAudioEngine& audio) {
  return audio.playCount("Phase_Appreciation_2.mp3") + audio.playCount("Phase_Appreciation_3.mp3");
}

TEST_F(CareToolsTest, EveryPhaseFinishesByHand) {
  for (const Phase& p : kPhases) {
    SCOPED_TRACE(p.name);
    restart();
    resetActivityProgress();
    CareView* c = openCare();
    if (p.before) p.before(*this);
    services.audio().clearCalls();
    (this->*p.play)();
    EXPECT_EQ(c->*p.done, 1);
    EXPECT_EQ(c->*p.progress, p.progressAtEnd);
    EXPECT_EQ(c->toolState, kNoTool);
    EXPECT_EQ(c->toolBusy, 0);
    EXPECT_FALSE(c->strip.isShown());
    EXPECT_EQ(services.audio().playCount("copmlition.mp3"), 1);
    EXPECT_EQ(praises(services.audio()), p.praise ? 1 : 0);
    EXPECT_NE(c->strip.celebrationParticle.get(), nullptr);
    if (p.icon) {
      EXPECT_TRUE(c->column.toolIcons[static_cast<std::size_t>(p.icon)]->isVisible());
    }
    EXPECT_EQ((c->*p.tool)->getPosition(), Vec2(100000, 100000));
    EXPECT_EQ(c->column.autoCompleteMenu->getLocalZOrder(), -1);
  }
}

TEST_F(CareToolsTest, TheStripHidesAFifthOfASecondAfterTheFinish) {
  CareView* c = openCare();
  press(showSlot(1));
  for (std::size_t k = 1; k <= 13; ++k)
    moveTo(CareView::worldPoint(c->mudStains[k]) - Vec2(154, -35));
  EXPECT_EQ(c->mudDone, 1);
  EXPECT_TRUE(c->strip.isShown());
  seconds(0.15f);
  EXPECT_TRUE(c->strip.isShown());
  seconds(0.1f);
  EXPECT_FALSE(c->strip.isShown());
  release(kAside);
}

// The run remembers the mud, dust, teeth and thorn phases for the next care screen.
TEST_F(CareToolsTest, FinishedPhasesAreRememberedForTheRun) {
  openCare();
  vacuumAll();
  dustAll();
  brushAll();
  pluckerAll();
  EXPECT_EQ(mud_var, 1);
  EXPECT_EQ(dust_var, 1);
  EXPECT_EQ(teeth_var, 1);
  EXPECT_EQ(thron_var, 1);
  restart();
  services.audio().clearCalls();
  CareView* c = openCare();
  EXPECT_EQ(c->mudDone, 1);
  EXPECT_EQ(c->pluckerProgress, 100);
  seconds(1.5f);
  EXPECT_EQ(playCount(CareLayout::kEntryJingle), 0);
  // The brush no longer opens its close-up.
  press(showSlot(3));
  moveTo(CareView::worldPoint(c->monkey.mouth) - Vec2(-230, -33));
  EXPECT_EQ(c->teethCloseUp->getScaleX(), 0.0f);
  release(kAside);
  EXPECT_EQ(c->toolState, kNoTool) << "put back: its close-up never opened";
}

// The hit kinds at their edges: the vacuum needs the stain's centre inside its area; the dust
// shower counts from the 100 x 100 square around the centre.
TEST_F(CareToolsTest, HitKindsAtTheirEdges) {
  struct EdgeCase {
    const char* name;
    int slot;
    Vec2 offset;     // the hit area from the finger
    float areaHalf;  // half the hit area's side
    float reach;     // how far past the area's edge the target still counts
    Sprite* CareView::*first;
    int CareView::*progress;
  };
  const EdgeCase cases[] = {
      {"vacuum holds the centre", 1, {154, -35}, 30, 0, nullptr, &CareView::mudProgress},
      {"dust meets the square", 2, {-153, -53}, 30, 50, nullptr, &CareView::dustProgress},
  };
  for (const EdgeCase& e : cases) {
    SCOPED_TRACE(e.name);
    for (float past : {e.reach - 2, e.reach + 2}) {
      SCOPED_TRACE(testing::Message() << past << " past the edge");
      restart();
      CareView* c = openCare();
      Sprite* target = e.slot == 1 ? c->mudStains[8] : c->dustStains[4];
      press(showSlot(e.slot));
      moveTo(kAside);
      // Park the monkey's hop and sway out of the way of the measurement.
      c->monkey.rigRoot->stopAllActions();
      c->monkey.rigRoot->setPosition(Vec2::ZERO);
      c->monkey.body->stopAllActions();
      const Vec2 p = CareView::worldPoint(target);
      // The area's left edge `past` units right of the target's centre.
      moveTo(p - e.offset + Vec2(e.areaHalf + past, 0));
      EXPECT_EQ(target->getTag() != kStainUntreated, past < e.reach) << target->getTag();
      release(kAside);
    }
  }
}

// The wash cycle: a shampoo or a sponge offers the rinse; the rinse of bubbles leaves the 20
// drops the towel needs; any other washing move withdraws bubbles, drops and the offer.
TEST_F(CareToolsTest, TheWashCycle) {
  CareView* c = openCare();
  shampooAll();
  EXPECT_EQ(c->rinseShower->getPosition(), Vec2(614, 733));
  EXPECT_EQ(c->strip.hintHands[1]->getPositionX(), 600.0f);
  rinseAll();
  EXPECT_EQ(c->rinseDone, 1);
  EXPECT_EQ(c->dropCount, 0) << "lather leaves no drops";
  EXPECT_EQ(c->lather[1]->getOpacity(), 5);
  EXPECT_EQ(c->column.toolIcons[6]->getOpacity(), 100);

  spongeAll();
  EXPECT_EQ(c->rinseShower->getPosition(), Vec2(614, 733));
  rinseAll();
  EXPECT_EQ(c->dropCount, 20);
  EXPECT_EQ(c->column.toolIcons[6]->getOpacity(), 255);
  // A comb move now washes the drops away: the towel can no longer be picked.
  press(showSlot(8));
  moveTo(kAside);
  release(kAside);
  EXPECT_EQ(c->dropCount, 0);
  EXPECT_EQ(c->waterDrops[1]->getOpacity(), 0);
}

TEST_F(CareToolsTest, ThePluckerCarriesOneThornAtATime) {
  CareView* c = openCare();
  press(showSlot(10));
  // Thorns 4 and 5 lie close together on the right leg: one move over both pulls one.
  moveTo(CareView::worldPoint(c->thorns[4]) - Vec2(-150, -45));
  moveTo(CareView::worldPoint(c->thorns[5]) - Vec2(-150, -45));
  EXPECT_EQ(c->thornCarried, 1);
  EXPECT_EQ(c->thorns[5]->getTag(), kStainUntreated);
  EXPECT_EQ(pictureOf(c->plucker), "Plucker_2.png");
  release(kAside);
}

// Auto-complete: each walk alone, and after part of the phase was done by hand, ends as the
// hand finish would, with counts that never pass the total.
TEST_F(CareToolsTest, AutoCompleteWalksFinishThePhase) {
  struct WalkCase {
    const char* name;
    int slot;
    Vec2 offset;
    int byHand;  // targets treated by hand first
    float seconds;
    int CareView::*done;
    int CareView::*progress;
    int progressAtEnd;
  };
  const WalkCase cases[] = {
      {"vacuum alone", 1, {154, -35}, 0, 3.0f, &CareView::mudDone, &CareView::mudProgress, 104},
      {"vacuum after five",
       1,
       {154, -35},
       5,
       3.0f,
       &CareView::mudDone,
       &CareView::mudProgress,
       104},
      {"dust alone", 2, {-153, -53}, 0, 3.0f, &CareView::dustDone, &CareView::dustProgress, 102},
      {"dust after two",
       2,
       {-153, -53},
       2,
       3.0f,
       &CareView::dustDone,
       &CareView::dustProgress,
       102},
      {"sponge after four",
       5,
       {0, 0},
       4,
       6.5f,
       &CareView::spongeDone,
       &CareView::spongeProgress,
       100},
  };
  for (const WalkCase& w : cases) {
    SCOPED_TRACE(w.name);
    restart();
    resetActivityProgress();
    CareView* c = openCare();
    std::vector<Node*> targets;
    if (w.slot == 1) targets = all(c->mudStains);
    if (w.slot == 2) targets = all(c->dustStains);
    if (w.slot == 5) targets = all(c->spongeBubbles);
    press(showSlot(w.slot));
    moveTo(kAside);
    for (int i = 0; i < w.byHand; ++i) {
      moveTo(CareView::worldPoint(targets[static_cast<std::size_t>(i)]) - w.offset);
    }
    release(kAside);
    ASSERT_EQ(c->column.autoCompleteMenu->getLocalZOrder(), 504);
    services.audio().clearCalls();
    tap(670, 145);
    EXPECT_EQ(c->toolState, kNoTool);
    seconds(w.seconds);
    EXPECT_EQ(c->*w.done, 1);
    EXPECT_EQ(c->*w.progress, w.progressAtEnd);
    EXPECT_EQ(c->toolBusy, 0);
    EXPECT_EQ(praises(services.audio()), 1) << "the walk's finish praises";
    EXPECT_EQ(services.audio().playingLoops().size(), 0u);
    if (w.slot == 5) {
      EXPECT_EQ(c->spongeHits, 20);
    }
  }
}

TEST_F(CareToolsTest, AutoCompleteOfTheTowelAndTheRinseCountsOnlyWhatIsLeft) {
  CareView* c = openCare();
  spongeAll();
  // Five bubbles rinsed by hand, the rest by the walk: 20 drops, not 25.
  press(c->rinseShower->getPosition());
  for (std::size_t k = 1; k <= 5; ++k) {
    const Vec2 at = CareView::worldPoint(c->spongeBubbles[k]) - Vec2(-153, -53);
    moveTo({std::max(at.x, 301.0f), at.y});
  }
  release(kAside);
  tap(670, 145);
  seconds(7.0f);
  EXPECT_EQ(c->rinseDone, 1);
  EXPECT_EQ(c->dropCount, 20);
  EXPECT_EQ(c->showerParticle->getNumberOfRunningActions(), 0u);
  // Three drops towelled by hand, the rest by the walk: no drops left, never below.
  press(showSlot(6));
  for (std::size_t k = 1; k <= 3; ++k) moveTo(CareView::worldPoint(c->waterDrops[k]));
  release(kAside);
  tap(670, 145);
  seconds(7.0f);
  EXPECT_EQ(c->towelDone, 1);
  EXPECT_EQ(c->dropCount, 0);
  EXPECT_EQ(c->column.toolIcons[6]->getOpacity(), 100);
}

// A move still carrying the water when the rinse walk ends does not bring it back on screen.
TEST_F(CareToolsTest, TheRinseWalkParksItsWaterForGood) {
  CareView* c = openCare();
  c->rinseAutoStep = 21;
  c->rinseProgress = 100;
  c->showerParticle->runAction(MoveTo::create(1.0f, Vec2(300, 300)));
  c->autoRemoveShower();
  seconds(1.2f);
  EXPECT_EQ(c->rinseDone, 1);
  EXPECT_EQ(c->showerParticle->getPosition(), Vec2(100000, 100000));
}

// The file keeps filing past the end of its bar work: the shine stays full, never wraps.
// The tools that bring the monkey's face on every move they work (a frame each) start its
// voice once while it plays, and again once it has run out; the tool's own sound plays too.
TEST_F(CareToolsTest, AToolWorkedMoveByMoveStartsTheMonkeysVoiceOnceWhileItPlays) {
  const struct {
    const char* name;
    int slot;
    std::function<Vec2(CareView*)> at;  // where the finger works the tool
    const char* voice;
    const char* toolSound;  // null: none per move
  } cases[] = {
      {"shampoo", 4,
       [](CareView* c) { return CareView::worldPoint(c->lather[1]) - Vec2(163, -15); }, "SAD.m4a",
       "Shampoo.mp3"},
      {"hair dryer", 7,
       [](CareView* c) { return CareView::worldPoint(c->hairTufts[1]) - Vec2(-200, -95); },
       "Confuse (1).m4a", nullptr},
      {"nail cutter", 9,
       [](CareView* c) { return CareView::worldPoint(c->monkey.leftLeg) - Vec2(0, 117); },
       "Confuse (1).m4a", nullptr},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    restart();
    resetActivityProgress();
    CareView* c = openCare();
    press(showSlot(t.slot));
    services.audio().clearCalls();
    jiggle(t.at(c), 30);
    EXPECT_EQ(playCount(t.voice), 1);
    if (t.toolSound) {
      EXPECT_GE(playCount(t.toolSound), 1);
    }
    services.audio().finishEffects();
    jiggle(t.at(c), 3);
    EXPECT_EQ(playCount(t.voice), 2);
    release(kAside);
  }
}

TEST_F(CareToolsTest, TheNailShineStopsAtFull) {
  CareView* c = openCare();
  c->nailShine->setOpacity(250);
  c->cutterProgress = 80;
  c->toolState = kNailCutter;
  c->cutterDone = 0;
  press(showSlot(9));
  c->toolState = kNailCutter;
  moveTo(kAside);
  EXPECT_EQ(c->nailShine->getOpacity(), 255);
  c->cutterProgress = 80;
  moveTo(kAside + Vec2(-1, 0));
  EXPECT_EQ(c->nailShine->getOpacity(), 255);
  release(kAside);
}

// The shower loop that the back key played again stops at the next pick, also of a tool that
// stops no other sound.
TEST_F(CareToolsTest, TheNextPickEndsTheShowerLoop) {
  CareView* c = openCare();
  seconds(2.1f);
  tap(330, 145);
  isShowerIsOn = 1;
  pressBack();
  const unsigned loop = c->showerLoopId;
  ASSERT_TRUE(playing(loop));
  tap(showSlot(4));
  EXPECT_FALSE(playing(loop));
}

// The vacuum's first move ends a hop under way: the monkey rests at the origin from then on.
TEST_F(CareToolsTest, TheVacuumStopsTheHop) {
  CareView* c = openCare();
  seconds(5.5f);
  ASSERT_GT(c->monkey.rigRoot->getPositionY(), 0.0f) << "a hop is under way";
  press(showSlot(1));
  moveTo(kAside);
  seconds(2.0f);
  EXPECT_EQ(c->monkey.rigRoot->getPosition(), Vec2(0, 0));
  seconds(5.0f);
  EXPECT_EQ(c->monkey.rigRoot->getPosition(), Vec2(0, 0));
  release(kAside);
}

TEST_F(CareToolsTest, AutoCompleteWithoutAWashingToolOnlyClicks) {
  CareView* c = openCare();
  c->toolState = kNoTool;
  c->autoComplited();
  EXPECT_EQ(playCount(ActivityFrame::kClick), 0);
  c->toolState = kComb;
  c->autoComplited();
  EXPECT_EQ(playCount(ActivityFrame::kClick), 1);
  EXPECT_EQ(c->toolState, kComb);
}

}  // namespace
}  // namespace activity_test
