// Building the monkey, its rest layout, and the rig's timers on the owner's layer.
#include "rig/CharacterRig.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "rig/RigLayout.h"
#include "stagekit/ActionEase.h"
#include "stagekit/ActionInterval.h"
#include "stagekit/Director.h"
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
// Timers store a row's position and are keyed by its name. An operation without a row cannot be
// scheduled, and two rows with the same name would share one timer.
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

// Nothing is called on the owner here, so the rig can be a member set up while its owner is still
// being constructed.
CharacterRig::CharacterRig(Node* owner, RigOwner kind) : owner_(owner), kind_(kind) {}

// Builds from the outside in: the window factors first, since places and scales use them, then the
// containers, then the parts that hang on them, and only then the nails, eyelid loop and blink
// that need the parts. Placing the parts is left to Character_Position.
void CharacterRig::Character_Create() {
  if (!owner_) {
    SK_LOGE(kTag, "Character_Create without an owner layer");
    return;
  }
  // `rigRoot` doubles as the built flag. A second build would hang another monkey on the layer and
  // overwrite the handles to the first.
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
    // Only the root moves in the drop-in; the parts hang below it and keep their own places
    // meanwhile.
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
    // Rows marked for it take both window factors on the dress-up screen and may be stretched;
    // otherwise the single factor `s` keeps the picture's proportions.
    if (entry.scale == rig::PartScale::PerAxisOnDressUp && kind_ == RigOwner::DressUp) {
      part->setScale(f_.sx, f_.sy);
    } else {
      part->setScale(f_.s);
    }
    // A row that names neither the root nor the head goes to the face container.
    LayerColor* parent = entry.parent == RigContainer::Root   ? rigRoot
                         : entry.parent == RigContainer::Head ? headLayer
                                                              : faceLayer;
    parent->addChild(part, entry.z);
    // `handle` is a pointer to one of the rig's public members, so the row itself says which field
    // receives the sprite. Character_Position later reaches the part through the same pointer.
    this->*entry.handle = part;
  }

  // Has to follow the part loop: the nails are children of the legs, and without legs makeToeNails
  // returns with nothing made.
  if (kind_ == RigOwner::Doctor || kind_ == RigOwner::DressUp) makeToeNails();
  if (!home) startEyelidLoop();
  prepareFrames();
  // Goes through the rig's own schedule, so the owner can stop or retime the blink by naming the
  // same operation.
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
  // The positions are read back from the sprites, so they are already scaled to the window, and
  // this loop must come after the one that places the parts. An index must stay below 18, the size
  // of restPositions, as the access is unchecked.
  for (const rig::RestEntry& entry : rig::restEntryTable()) {
    restPositions[entry.index] = (this->*entry.handle)->getPosition();
  }
  // The legs get opposite angles and so swing against each other; on the dress-up screen they hold
  // still and only the tail sways.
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
  // The first left nail doubles as the flag that the nails exist. A call before the legs are built
  // returns without marking anything, so a later call can still make them.
  if (!leftLeg || !rightLeg || legNailsL[0]) return;
  // Pictures count from 1 and the array from 0, so nail 1 goes to legNailsL[0]. The count per foot
  // must not exceed the five slots of each array.
  for (int n = 1; n <= layout::kToeNailsPerFoot; ++n) {
    Sprite* nail = Sprite::create(rig::pictureName(layout::kLeftNailPattern, n));
    // Not multiplied by the window factors: the nail is a child of the leg, whose own scale
    // already applies to it.
    nail->setPosition(layout::kLeftNailAt);
    leftLeg->addChild(nail, 0);
    legNailsL[n - 1] = nail;
  }
  for (int n = 1; n <= layout::kToeNailsPerFoot; ++n) {
    Sprite* nail = Sprite::create(rig::pictureName(layout::kRightNailPattern, n));
    nail->setPosition(layout::kRightNailAt);
    rightLeg->addChild(nail, 0);
    legNailsR[n - 1] = nail;
  }
}

// Both nodes are held by counted references, so they stay alive while the rig keeps them; another
// call lets go of the earlier pair.
void CharacterRig::setHomeJumpers(Node* title, Node* playButton) {
  homeTitle_ = title;
  homePlayButton_ = playButton;
}

// --- Timers ------------------------------------------------------------------------------------

namespace {

// The place of an operation in kOperations, or -1.
int operationIndex(CharacterRig::Operation operation) {
  // A null operation matches no row and gives -1, like any function outside the table.
  for (std::size_t i = 0; i < std::size(kOperations); ++i) {
    if (kOperations[i].operation == operation) return static_cast<int>(i);
  }
  return -1;
}

// The timer key of the operation at `index` (or "" for -1), each made once: a key handed to the
// scheduler is then never a new string.
const std::string& operationKey(int index) {
  // Filled in table order, so an index means the same operation here and in kOperations. The
  // vector never changes afterwards, which keeps the returned references valid.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> names;
    for (const NamedOperation& named : kOperations) names.emplace_back(named.name);
    return names;
  }();
  static const std::string none;
  return index < 0 ? none : keys[static_cast<std::size_t>(index)];
}

}  // namespace

std::string CharacterRig::operationName(Operation operation) {
  return operationKey(operationIndex(operation));
}

// The common gate of schedule and scheduleOnce, both of which do nothing on -1.
int CharacterRig::timerIndex(Operation operation) const {
  const int index = operationIndex(operation);
  if (!owner_ || index < 0) {
    SK_LOGE(kTag, "cannot schedule an operation that is not the rig's, or without an owner");
    return -1;
  }
  return index;
}

// The timers call through the operation's place in the table: a callable of two words is kept
// inside the timer, where one holding the member pointer itself would be allocated.
void CharacterRig::schedule(Operation operation, float interval) {
  const int index = timerIndex(operation);
  if (index < 0) return;
  // The key lives among the owner's own timer names, so an owner timer called "jumpMonkey" would
  // clash with the rig's.
  owner_->schedule([this, index](float) { (this->*kOperations[index].operation)(); }, interval,
                   operationKey(index));
}

void CharacterRig::scheduleOnce(Operation operation, float delay) {
  const int index = timerIndex(operation);
  if (index < 0) return;
  // The key is the same one schedule uses, so unschedule stops an operation's timer whichever way
  // it was set.
  owner_->scheduleOnce([this, index](float) { (this->*kOperations[index].operation)(); }, delay,
                       operationKey(index));
}

void CharacterRig::unschedule(Operation operation) {
  const std::string& key = operationKey(operationIndex(operation));
  // An empty key means the operation is not in the table, and the request is dropped without a log
  // line.
  if (owner_ && !key.empty()) owner_->unschedule(key);
}

bool CharacterRig::isScheduled(Operation operation) const {
  const std::string& key = operationKey(operationIndex(operation));
  return owner_ && !key.empty() && owner_->isScheduled(key);
}

// --- Helpers -----------------------------------------------------------------------------------

Animation* CharacterRig::frameAnimation(const char* pattern, const rig::FrameRun& run,
                                        float delay) const {
  // Runs match when they hold the same ranges in the same order; the four-iterator form also
  // compares lengths, so 1 to 3 alone differs from 1 to 3 followed by 3 to 1.
  auto sameRun = [&run](const rig::FrameRun& other) {
    return std::equal(run.begin(), run.end(), other.begin(), other.end(),
                      [](const rig::FrameRange& a, const rig::FrameRange& b) {
                        return a.first == b.first && a.last == b.last;
                      });
  };
  for (const BuiltAnimation& built : animations_) {
    // The pattern is compared by its text and the delay exactly. A delay that is off by a rounding
    // step only costs one more entry.
    if (std::strcmp(built.pattern, pattern) == 0 && built.delay == delay && sameRun(built.run)) {
      return built.animation.get();
    }
  }
  // The entry keeps the pattern's pointer, not a copy, so the text must live as long as the rig.
  // The vector may grow and move its entries, but the animations are held by reference and
  // pointers returned earlier stay valid.
  animations_.push_back({pattern, run, delay, rig::makeFrameAnimation(pattern, run, delay)});
  return animations_.back().animation.get();
}

void CharacterRig::prepare(const char* pattern, const rig::FrameRun& run, float delay) const {
  Animation* animation = frameAnimation(pattern, run, delay);
  Director* director = Director::getInstance();
  TextureSource* pictures = director ? director->getTextureSource() : nullptr;
  // The animation is already built and kept at this point; without a director or picture source
  // only the picture lookup is left out.
  if (!animation || !pictures) return;
  // Held for the rig's life: a picture only the cache holds is forgotten when a screen is left,
  // and this screen may show any of them at any moment.
  for (const std::string& picture : animation->getFrames()) {
    if (RefPtr<Texture> texture = pictures->getTexture(picture)) {
      // Animations can share frames, so a texture met before is not stored a second time.
      if (std::find(framePictures_.begin(), framePictures_.end(), texture) ==
          framePictures_.end()) {
        framePictures_.push_back(std::move(texture));
      }
    }
  }
}

Animation* CharacterRig::lidAnimation(bool left, const rig::FrameRun& run, float delay) const {
  const rig::PictureFamilies families = rig::pictureFamilies(kind_);
  return frameAnimation(left ? families.leftEyelid : families.rightEyelid, run, delay);
}

// The pool gives back a finished action or makes one through the lambda. A reused action still
// carries the animation it last played, so it is initialised again before it is returned; for a
// new one this merely repeats the setup.
Animate* CharacterRig::keptFrames(ActionPool<Animate>& pool, Animation* animation) {
  Animate* frames = pool.take([animation] { return Animate::create(animation); });
  if (frames) frames->init(animation);
  return frames;
}

Animate* CharacterRig::lidFrames(bool left, const rig::FrameRun& run, float delay) {
  return keptFrames(left ? leftLidFrames_ : rightLidFrames_, lidAnimation(left, run, delay));
}

Animate* CharacterRig::lipFrames(const rig::FrameRun& run, float delay) {
  return keptFrames(mouthFrames_, frameAnimation(rig::pictureFamilies(kind_).lips, run, delay));
}

// `mouth` stands for the whole build, as it is null until Character_Create has made the parts.
// That test comes first, so an unbuilt home rig reports the missing build and not its lack of
// poses.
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
