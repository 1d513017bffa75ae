// The activity monkeys build every kept action when they are made: the first time each pose,
// the neutral face, the chewing mouth, a blink and a hop come up, however late in play, nothing
// is built. On the real asset pack with the null renderer and the fixed 1/60 s clock, a first
// monkey meets each of them (so that the engine's own lists have grown to what they hold);
// then a second monkey of the same kind, made in its place, meets each of them for its first
// time, and those calls and the frames between them (their returns to the neutral face
// included) must allocate nothing.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "AllocationCount.h"
#include "QuietPlay.h"
#include "rig/CharacterRig.h"
#include "stagekit/Layer.h"
#include "stagekit/TextureCache.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServicesFixture.h"

using namespace stagekit;

namespace {

// A layer that builds its monkey when it is made, as the screens do.
class Owner : public Layer {
 public:
  static Owner* create(RigOwner kind) { return createAutoreleased<Owner>(kind); }
  bool init(RigOwner kind) {
    if (!Layer::init()) return false;
    monkey.emplace(this, kind);
    monkey->Character_Create();
    monkey->Character_Position();
    return true;
  }
  std::optional<CharacterRig> monkey;
};

struct Kind {
  const char* name;
  RigOwner owner;
};

void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name;
}

const Kind kKinds[] = {
    {"Care", RigOwner::Care}, {"Doctor", RigOwner::Doctor}, {"DressUp", RigOwner::DressUp}};

using Op = void (CharacterRig::*)();
// Every pose and expression a screen or the random draw brings, then the idle ones.
constexpr Op kFirsts[] = {
    &CharacterRig::ConfusedExpression,
    &CharacterRig::HappyExpression,
    &CharacterRig::SadExpression,
    &CharacterRig::tiredExpression,
    &CharacterRig::HitExpression,
    &CharacterRig::LeftEyeExpression,
    &CharacterRig::RightEyeExpression,
    &CharacterRig::LeftEyeCloseExpression,
    &CharacterRig::RightEyeCloseExpression,
    &CharacterRig::WeiredExpression,
    &CharacterRig::NormalExpression,
    &CharacterRig::EatingExpression,
    &CharacterRig::RandomExpression,
    &CharacterRig::ExpressionEyeBlinking,
    &CharacterRig::jumpMonkey,
};
// Frames after each: long enough for a pose's return to the neutral face to come.
constexpr int kFramesAfter = 2 * 60;

class RigFirstPoses : public ::testing::TestWithParam<Kind> {
 protected:
  RigFirstPoses() { h.setTextureSource(&pictures); }

  test::GameGlobalsGuard globals;
  test::ServicesFixture services;
  TextureCache pictures{{SK_RESOURCES_DIR}};
  test::Harness h;
  allocation_test::QuietPlay quiet{1};
};

TEST_P(RigFirstPoses, BuildNothingTheFirstTime) {
  auto meetEach = [this](CharacterRig& monkey) {
    for (Op op : kFirsts) {
      (monkey.*op)();
      for (int frame = 0; frame < kFramesAfter; ++frame) h.step();
    }
  };
  Owner* first = Owner::create(GetParam().owner);
  h.runScene(first);
  h.step();
  meetEach(*first->monkey);
  Owner* owner = Owner::create(GetParam().owner);
  h.runScene(owner);
  h.step();
  CharacterRig& monkey = *owner->monkey;
  long allocations = 0;
  int firstAllocating = -1;
  for (std::size_t i = 0; i < std::size(kFirsts); ++i) {
    if (firstAllocating < 0) allocation_test::keepFirstStack();
    const long before = allocation_test::allocationCount();
    (monkey.*kFirsts[i])();
    for (int frame = 0; frame < kFramesAfter; ++frame) h.step();
    const long made = allocation_test::allocationCount() - before;
    allocations += made;
    if (made > 0 && firstAllocating < 0) firstAllocating = static_cast<int>(i);
  }
  EXPECT_EQ(allocations, 0) << "the first at step " << firstAllocating
                            << " of the list; its first allocation's call stack:";
  if (firstAllocating >= 0) allocation_test::printKeptStack();
}

INSTANTIATE_TEST_SUITE_P(Owners, RigFirstPoses, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
