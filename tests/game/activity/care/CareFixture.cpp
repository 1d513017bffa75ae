/*
 * Plays the care screen with one finger through the harness `h`, and reads back its sounds,
 * pictures and positions. The constructor sets the globals and the picture source, then openCare
 * runs the scene that the phase helpers touch. Except for the rinse, which is picked where it is
 * offered, a phase scrolls to its slot with showSlot, presses it, moves the hit area over the
 * targets and releases. The helpers find the screen through care(), so one must be open first.
 */
#include "game/activity/care/CareFixture.h"

#include <algorithm>

#include "activity/frame/ActivityGlobals.h"
#include "core/Globals.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {

CareFixture::CareFixture() {
  // The globals guard of the menu fixture puts these back afterwards.
  isShopScreenOpen = 0;
  shop1.reset();
  shop3.reset();
  isShowerIsOn = 0;
  iphone = false;
  resetActivityProgress();
  h.setTextureSource(&pictures);
}

CareFixture::~CareFixture() {
  // `pictures` is destroyed right after this body while the harness lives on in the base class, so
  // its pointer has to be cleared first.
  h.setTextureSource(nullptr);
}

void CareFixture::restart() {
  restartDirector();
}

CareView* CareFixture::openCare() {
  director->runWithScene(CareView::scene());
  frames(1);
  return care();
}

void CareFixture::press(Vec2 at) {
  h.touchDown(at.x, at.y, 1);
}

void CareFixture::moveTo(Vec2 at) {
  h.touchMove(at.x, at.y, 1);
}

void CareFixture::release(Vec2 at) {
  if (cancelsTouches) {
    h.touchCancel(at.x, at.y, 1);
  } else {
    h.touchUp(at.x, at.y, 1);
  }
}

bool CareFixture::playing(unsigned id) {
  const std::vector<unsigned> ids = services.audio().playingIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::string> CareFixture::loopsPlaying() {
  std::vector<std::string> names;
  for (unsigned id : services.audio().playingLoops()) names.push_back(services.audio().nameOf(id));
  return names;
}

std::string CareFixture::pictureOf(const Node* node) {
  auto* sprite = dynamic_cast<const Sprite*>(node);
  if (!sprite || !sprite->getTexture()) return "";
  const std::string& name = sprite->getTexture()->getName();
  // A name without a slash works too: npos + 1 wraps to 0 and the whole name is returned.
  return name.substr(name.find_last_of('/') + 1);
}

Vec2 CareFixture::worldCentre(const Node* node) {
  const Size size = node->getContentSize();
  return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

}  // namespace activity_test

namespace activity_test {

// The slots shown run from firstVisibleSlot up to, but not including, nextHiddenSlot. Each tap on
// an end of the column costs 0.8 s of test time; a slot that already shows costs none.
Vec2 CareFixture::showSlot(int slot) {
  CareView* c = care();
  // A busy column does not scroll: give up after as many taps as there are slots.
  for (int i = 0; i < ToolColumn::kMaxSlots && c->column.nextHiddenSlot <= slot; ++i) {
    tap(116, 114);
    seconds(0.8f);
  }
  for (int i = 0; i < ToolColumn::kMaxSlots && c->column.firstVisibleSlot > slot; ++i) {
    tap(116, 892);
    seconds(0.8f);
  }
  EXPECT_TRUE(slot >= c->column.firstVisibleSlot && slot < c->column.nextHiddenSlot)
      << "slot " << slot << " cannot be shown, toolBusy " << c->toolBusy;
  return worldCentre(c->column.toolSlots[static_cast<std::size_t>(slot)]);
}

void CareFixture::work(int slot, Vec2 hitOffset, const std::vector<Node*>& targets) {
  press(showSlot(slot));
  // The finger goes where the hit area, not the finger, lands on the target: with the vacuum's
  // offset (154, -35), a target at (500, 300) needs the finger at (346, 335).
  for (Node* target : targets) moveTo(CareView::worldPoint(target) - hitOffset);
  release(kAside);
}

void CareFixture::workPicked(Vec2 hitOffset, const std::vector<Node*>& targets) {
  press(kAside);
  for (Node* target : targets) moveTo(CareView::worldPoint(target) - hitOffset);
  release(kAside);
}

void CareFixture::jiggle(Vec2 at, int count) {
  // Adding 0 and 1 to x by turns keeps each move different from the one before it.
  for (int i = 0; i < count; ++i) moveTo(at + Vec2(static_cast<float>(i % 2), 0));
}

void CareFixture::vacuumAll() {
  work(1, {154, -35}, all(care()->mudStains));
  seconds(0.5f);
}

void CareFixture::dustAll() {
  work(2, {-153, -53}, all(care()->dustStains));
  seconds(2.0f);
}

// The brush opens its close-up on the mouth, then brushes the foam in the same touch.
void CareFixture::brushAll() {
  CareView* c = care();
  std::vector<Node*> targets{c->monkey.mouth};
  for (Node* bubble : all(c->teethBubbles)) targets.push_back(bubble);
  work(3, {-230, -33}, targets);
  seconds(1.5f);
}

void CareFixture::shampooAll() {
  CareView* c = care();
  press(showSlot(4));
  jiggle(CareView::worldPoint(c->lather[1]) - Vec2(163, -15), 51);
  release(kAside);
  seconds(0.5f);
}

void CareFixture::spongeAll() {
  work(5, {0, 0}, all(care()->spongeBubbles));
  seconds(1.5f);
}

// The rinse is picked from where it is offered beside the monkey.
void CareFixture::rinseAll() {
  CareView* c = care();
  press(c->rinseShower->getPosition());
  std::vector<Node*> targets;
  if (c->lather[1]->getOpacity() > 0) {
    // The finger's x is held at 301 or more: a lather at x 100 would need 253, gets 301, and the
    // hit area ends up at 148.
    const Vec2 at = CareView::worldPoint(c->lather[1]) - Vec2(-153, -53);
    jiggle({std::max(at.x, 301.0f), at.y}, 51);
  }
  for (Node* bubble : all(c->spongeBubbles)) {
    const Vec2 at = CareView::worldPoint(bubble) - Vec2(-153, -53);
    moveTo({std::max(at.x, 301.0f), at.y});
  }
  release(kAside);
  seconds(1.5f);
}

void CareFixture::towelAll() {
  work(6, {0, 0}, all(care()->waterDrops));
  seconds(0.5f);
}

void CareFixture::dryerAll() {
  press(showSlot(7));
  jiggle(CareView::worldPoint(care()->hairTufts[1]) - Vec2(-200, -95), 100);
  release(kAside);
  seconds(0.5f);
}

void CareFixture::combAll() {
  work(8, {-78, 100}, all(care()->hairTufts));
  seconds(1.5f);
}

// The cutter opens the close-up on the left leg, cuts the five nails, then files.
void CareFixture::cutterWork() {
  CareView* c = care();
  press(showSlot(9));
  moveTo(CareView::worldPoint(c->monkey.leftLeg) - Vec2(0, 117));
  // Each nail's point is read just before its move, as the close-up opened by the leg may still be
  // growing.
  for (Node* nail : all(c->closeUpNails)) moveTo(CareView::worldPoint(nail) - Vec2(0, 117));
  jiggle(CareView::worldPoint(c->closeUpNails[1]) - Vec2(0, 117), 25);
  release(kAside);
}

void CareFixture::cutterAll() {
  cutterWork();
  seconds(1.5f);
}

// Each thorn is pulled, then dropped on the tray once it has slid in.
void CareFixture::pluckerAll() {
  CareView* c = care();
  press(showSlot(10));
  for (Node* thorn : all(c->thorns)) {
    moveTo(CareView::worldPoint(thorn) - Vec2(-150, -45));
    seconds(0.6f);
    // The extra 40 puts the hit area 40 left of and 40 below the drop point: the finger goes to
    // the point plus (110, 5), and adding the offset (-150, -45) gives (-40, -40).
    moveTo(CareView::worldPoint(c->trayDropPoint) - Vec2(-150 + 40, -45 + 40));
    seconds(1.1f);
  }
  release(kAside);
  seconds(0.5f);
}

}  // namespace activity_test
