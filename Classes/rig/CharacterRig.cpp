// Building the monkey, its rest layout, and the rig's timers on the owner's layer.
#include "rig/CharacterRig.h"

#include <algorithm>
#include <cstring>

#include "rig/RigLayout.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Log.h"

using namespace stagekit;
using rig::RigContainer;
namespace layout = rig::layout;

namespace {

constexpr const char* kTag = "CharacterRig";

// Every operation an owner may put on a timer, with the name that keys its timer.
struct NamedOperation {
  CharacterRig::Operation operation;
  const char* name;
};
// Timers are keyed by these names, so an operation left out of the table cannot be scheduled:
// timerKey logs an error and the call does nothing. Two entries sharing a name would share one
// timer.
const NamedOperation kOperations[] = {
    {&CharacterRig::fun_eyeResume, "fun_eyeResume"},
    {&CharacterRig::ExpressionEyeBlinking, "ExpressionEyeBlinking"},
    {&CharacterRig::jumpMonkey, "jumpMonkey"},
    {&CharacterRig::resetPupils, "resetPupils"},
    {&CharacterRig::NormalExpression, "NormalExpression"},
    {&CharacterRig::RandomExpression, "RandomExpression"},
    {&CharacterRig::EatingExpression, "EatingExpression"},
    {&CharacterRig::HappyExpression, "HappyExpression"},
    {&CharacterRig::SadExpression, "SadExpression"},
    {&CharacterRig::tiredExpression, "tiredExpression"},
    {&CharacterRig::HitExpression, "HitExpression"},
    {&CharacterRig::LeftEyeExpression, "LeftEyeExpression"},
    {&CharacterRig::RightEyeExpression, "RightEyeExpression"},
    {&CharacterRig::ConfusedExpression, "ConfusedExpression"},
    {&CharacterRig::LeftEyeCloseExpression, "LeftEyeCloseExpression"},
    {&CharacterRig::RightEyeCloseExpression, "RightEyeCloseExpression"},
    {&CharacterRig::WeiredExpression, "WeiredExpression"},
};

// A transparent full-window container.
LayerColor* makeContainer() {
  return LayerColor::create(Color4B{0, 0, 0, 0});
}

}  // namespace

// Stores the owner without calling it, because a rig held as a member is constructed before its
// owner's constructor has finished. Nodes and timers wait for Character_Create.
CharacterRig::CharacterRig(Node* owner, RigOwner kind) : owner_(owner), kind_(kind) {}

void CharacterRig::Character_Create() {
  if (!owner_) {
    SK_LOGE(kTag, "Character_Create without an owner layer");
    return;
  }
  // rigRoot doubles as the mark that the build has run. Building again would put a second monkey
  // on the layer and overwrite the handles to the first.
  if (rigRoot) {
    SK_LOGW(kTag, "Character_Create called twice; the monkey is already built");
    return;
  }
  f_ = ScreenScale::current();
  const bool home = kind_ == RigOwner::Home;
  const layout::ContainerZ z = home ? layout::kHomeContainerZ : layout::kActivityContainerZ;

  rigRoot = makeContainer();
  owner_->addChild(rigRoot, z.root);
  if (home) {
    // Parts are placed relative to the containers under the root, so they ride along with the
    // drop, and Character_Position can run before it has finished.
    rigRoot->setPosition(f_.point(layout::kHomeDropStart.x, layout::kHomeDropStart.y));
    Vec2 rest = f_.point(layout::kHomeRootRest.x, layout::kHomeRootRest.y);
    rigRoot->runAction(Sequence::create(
        DelayTime::create(layout::kHomeDropDelay),
        EaseBounceInOut::create(MoveTo::create(layout::kHomeDropTime, rest)), nullptr));
  }
  headLayer = makeContainer();
  rigRoot->addChild(headLayer, z.head);
  faceLayer = makeContainer();
  rigRoot->addChild(faceLayer, z.face);

  if (!home) {
    rope = Sprite::create(layout::kRopePicture);
    const Vec2 at = kind_ == RigOwner::DressUp ? layout::kRopeAtDressUp : layout::kRopeAt;
    rope->setPosition(f_.point(at.x, at.y));
    rope->setRotation(layout::kRopeRotation);
    rope->setScale(f_.sx, f_.sy);
    rigRoot->addChild(rope, layout::kRopeZ);
  }

  for (const rig::PartSpec& entry : rig::partTable()) {
    Sprite* part = Sprite::create(rig::partPicture(kind_, entry));
    part->setAnchorPoint(entry.anchor);
    // On the dress-up screen these parts take the window's separate x and y factors, as the rope
    // does. In the other cases a part gets the single factor f_.s and keeps its proportions.
    if (entry.scale == rig::PartScale::PerAxisOnDressUp && kind_ == RigOwner::DressUp) {
      part->setScale(f_.sx, f_.sy);
    } else {
      part->setScale(f_.s);
    }
    LayerColor* parent = entry.parent == RigContainer::Root   ? rigRoot
                         : entry.parent == RigContainer::Head ? headLayer
                                                              : faceLayer;
    parent->addChild(part, entry.z);
    // The table holds pointers to members, so this fills the rig's own field for the part.
    // Character_Position, makeToeNails and hasFace read those fields, and a part missing from the
    // table would leave its handle null.
    this->*entry.handle = part;
  }

  // The nails hang on the legs and the eyelid loop runs on the eyelids, so both steps have to
  // follow the loop that creates the parts.
  if (kind_ == RigOwner::Doctor || kind_ == RigOwner::DressUp) makeToeNails();
  if (!home) startEyelidLoop();
  schedule(&CharacterRig::ExpressionEyeBlinking, layout::kBlinkPeriod);
}

void CharacterRig::Character_Position() {
  if (!rigRoot) {
    SK_LOGE(kTag, "Character_Position before Character_Create");
    return;
  }
  for (const rig::PartSpec& entry : rig::partTable()) {
    const Vec2 at = rig::restLayout(kind_, entry);
    (this->*entry.handle)->setPosition(f_.point(at.x, at.y));
  }
  // Runs after the placing loop because it reads the positions back. The recorded points are
  // already scaled to the window, so code using rest() must not pass them through f_.point again.
  // The index is a slot of restPositions and must stay below 18.
  for (const rig::RestEntry& entry : rig::restEntryTable()) {
    restPositions[entry.index] = (this->*entry.handle)->getPosition();
  }
  // The legs get opposite angles, the right from -5 to 5 and the left from 5 to -5, so they mirror
  // each other. On the dress-up screen they get no sway, while the tail sways for any owner.
  if (kind_ != RigOwner::DressUp) {
    sway(rightLeg, -5, 5);
    sway(leftLeg, 5, -5);
  }
  sway(tail, 5, -5);
}

void CharacterRig::makeToeNails() {
  if (kind_ == RigOwner::Home) {
    SK_LOGW(kTag, "the home monkey has no toe nails");
    return;
  }
  // The first left nail marks the work as done. A call before the legs exist returns without
  // setting that mark, so a later call can still make the nails.
  if (!leftLeg || !rightLeg || legNailsL[0]) return;
  for (int n = 1; n <= layout::kToeNailsPerFoot; ++n) {
    Sprite* nail = Sprite::create(rig::pictureName(layout::kLeftNailPattern, n));
    // This point is in the leg's own space and skips f_.point, since the leg's scale already
    // applies to its children.
    nail->setPosition(layout::kLeftNailAt);
    leftLeg->addChild(nail, 0);
    // Picture numbers start at 1 and slots at 0, so picture 5 lands in slot 4. kToeNailsPerFoot
    // must not exceed the five slots of the arrays.
    legNailsL[n - 1] = nail;
  }
  for (int n = 1; n <= layout::kToeNailsPerFoot; ++n) {
    Sprite* nail = Sprite::create(rig::pictureName(layout::kRightNailPattern, n));
    nail->setPosition(layout::kRightNailAt);
    rightLeg->addChild(nail, 0);
    legNailsR[n - 1] = nail;
  }
}

// Both are kept in reference-counted pointers, so the rig keeps the nodes alive even after they
// leave the scene.
void CharacterRig::setHomeJumpers(Node* title, Node* playButton) {
  homeTitle_ = title;
  homePlayButton_ = playButton;
}

// --- Timers ------------------------------------------------------------------------------------

std::string CharacterRig::operationName(Operation operation) {
  for (const NamedOperation& named : kOperations) {
    if (named.operation == operation) return named.name;
  }
  return "";
}

// Used by the two scheduling calls, where a missing key is worth an error. unschedule and
// isScheduled ask operationName directly, so for an unknown operation or a null owner they quietly
// do nothing or answer false.
std::string CharacterRig::timerKey(Operation operation) const {
  std::string key = operationName(operation);
  if (!owner_ || key.empty()) {
    SK_LOGE(kTag, "cannot schedule an operation that is not the rig's, or without an owner");
    return "";
  }
  return key;
}

// The callback holds a bare `this`, so the rig must live as long as the owner's timers can fire.
// scheduleOnce uses the same key, so an operation has one timer whichever way it was set.
void CharacterRig::schedule(Operation operation, float interval) {
  const std::string key = timerKey(operation);
  if (!key.empty())
    owner_->schedule([this, operation](float) { (this->*operation)(); }, interval, key);
}

void CharacterRig::scheduleOnce(Operation operation, float delay) {
  const std::string key = timerKey(operation);
  if (!key.empty())
    owner_->scheduleOnce([this, operation](float) { (this->*operation)(); }, delay, key);
}

void CharacterRig::unschedule(Operation operation) {
  const std::string key = operationName(operation);
  if (owner_ && !key.empty()) owner_->unschedule(key);
}

bool CharacterRig::isScheduled(Operation operation) const {
  const std::string key = operationName(operation);
  return owner_ && !key.empty() && owner_->isScheduled(key);
}

// --- Helpers -----------------------------------------------------------------------------------

Animation* CharacterRig::frameAnimation(const char* pattern, const rig::FrameRun& run,
                                        float delay) const {
  // The four-iterator form of std::equal also compares lengths, so a run that merely begins like
  // another does not match it.
  auto sameRun = [&run](const rig::FrameRun& other) {
    return std::equal(run.begin(), run.end(), other.begin(), other.end(),
                      [](const rig::FrameRange& a, const rig::FrameRange& b) {
                        return a.first == b.first && a.last == b.last;
                      });
  };
  for (const BuiltAnimation& built : animations_) {
    // Patterns match by text and delays by exact float equality, so a delay computed in a slightly
    // different way builds a new entry.
    if (std::strcmp(built.pattern, pattern) == 0 && built.delay == delay && sameRun(built.run)) {
      return built.animation.get();
    }
  }
  // The entry stores the pattern's address, not its characters, so the string must outlive the
  // rig, as a literal does.
  animations_.push_back({pattern, run, delay, rig::makeFrameAnimation(pattern, run, delay)});
  // The entry's reference keeps the animation alive, so the returned pointer stays good when the
  // vector grows. The object is shared, and changing it would change later plays too.
  return animations_.back().animation.get();
}

Animation* CharacterRig::lidAnimation(bool left, const rig::FrameRun& run, float delay) const {
  const rig::PictureFamilies families = rig::pictureFamilies(kind_);
  return frameAnimation(left ? families.leftEyelid : families.rightEyelid, run, delay);
}

// The animation comes from the cache, but the Animate around it is new at each call, because a
// running action carries its own target and progress.
Animate* CharacterRig::lidFrames(bool left, const rig::FrameRun& run, float delay) const {
  return Animate::create(lidAnimation(left, run, delay));
}

Animate* CharacterRig::lipFrames(const rig::FrameRun& run, float delay) const {
  return Animate::create(frameAnimation(rig::pictureFamilies(kind_).lips, run, delay));
}

// The mouth is set by the parts loop, so a null one means the build has not run. That test comes
// first, so an unbuilt home rig reports the missing build rather than its lack of poses.
bool CharacterRig::hasFace(const char* operation) const {
  if (!mouth) {
    SK_LOGE(kTag, "%s before the monkey is built", operation);
    return false;
  }
  if (kind_ == RigOwner::Home) {
    SK_LOGW(kTag, "%s: the home monkey has no facial poses", operation);
    return false;
  }
  return true;
}
