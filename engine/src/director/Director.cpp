/*
 * Holds the stack of scenes and runs one frame for each call of step. Scene switches, input and
 * work from other threads are queued, and step takes them in a fixed order: the posted work, the
 * switches, then input, actions, timers, drawing and the draining of the autorelease pool. The
 * queueing lets a scene's own handler ask for its replacement without being torn down while it
 * still runs. Of the queues only the engine work has a mutex, so the others belong to the thread
 * that calls step.
 */
#include "stagekit/Director.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "stagekit/ActionManager.h"
#include "stagekit/BitmapFontCache.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/Log.h"
#include "stagekit/ParticleDescriptions.h"
#include "stagekit/Renderer.h"
#include "stagekit/Scene.h"
#include "stagekit/Scheduler.h"
#include "stagekit/Texture.h"
#include "stagekit/Transition.h"

namespace stagekit {

namespace {
// Atomic because other threads read it to reach runOnEngineThread.
std::atomic<Director*>& liveDirector() {
  static std::atomic<Director*> live{nullptr};
  return live;
}
}  // namespace

// Creating the pool makes it the innermost one, so objects autoreleased from now on wait for step
// to drain it. The director that was live is kept in previous_, and the destructor puts it back.
Director::Director()
    : pool_(std::make_unique<AutoreleasePool>()),
      scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()),
      nullRenderer_(std::make_unique<NullRenderer>()),
      particleDescriptions_(std::make_unique<ParticleDescriptions>()),
      bitmapFonts_(std::make_unique<BitmapFontCache>()),
      renderer_(nullRenderer_.get()),
      previous_(liveDirector()) {
  liveDirector() = this;
}

Director::~Director() {
  // Scenes leave first, while the scheduler, action manager and dispatcher their exit callbacks
  // may need still exist.
  endAll();
  pending_.clear();
  input_.clear();
  {
    std::lock_guard lock(engineWorkMutex_);
    engineWork_.clear();
  }
  // Nodes released here still find this director to unregister from.
  pool_.reset();
  dispatcher_->removeAllEventListeners();
  // If another director has become live since, it keeps its place.
  if (liveDirector() == this) liveDirector() = previous_;
}

Director* Director::getInstance() {
  return liveDirector();
}

// --- Window ------------------------------------------------------------------------------------

void Director::setFrameSize(float width, float height) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  // convertToGL divides by this size.
  if (!(width > 0) || !(height > 0)) {
    SK_LOGE("Director", "ignoring a surface size of %g x %g", width, height);
    return;
  }
  frameSize_ = Size(width, height);
}

void Director::setSurfacePixelSize(float width, float height) {
  if (!(width > 0) || !(height > 0)) {
    SK_LOGE("Director", "ignoring a surface pixel size of %g x %g", width, height);
    return;
  }
  pixelSize_ = Size(width, height);
  hasPixelSize_ = true;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  (void)policy;  // exact fit is the only policy
  if (!(width > 0) || !(height > 0)) {
    SK_LOGE("Director", "ignoring a design resolution of %g x %g", width, height);
    return;
  }
  designSize_ = Size(width, height);
  hasDesign_ = true;
}

// View y runs down from the top and design y up from the bottom, hence the flip. With a window
// size of 960 x 640 and a frame of 480 x 320 both scales are 2, so the view point (120, 80)
// becomes (240, 640 - 160) = (240, 480).
Vec2 Director::convertToGL(const Vec2& view) const {
  const Size win = getWinSize();
  const float sx = win.width / frameSize_.width;
  const float sy = win.height / frameSize_.height;
  return Vec2(view.x * sx, win.height - view.y * sy);
}

// The inverse of convertToGL: the flip comes before the scaling here, so with the same sizes (240,
// 480) goes back to (120, 80).
Vec2 Director::convertToUI(const Vec2& design) const {
  const Size win = getWinSize();
  const float sx = frameSize_.width / win.width;
  const float sy = frameSize_.height / win.height;
  return Vec2(design.x * sx, (win.height - design.y) * sy);
}

// --- Scenes ------------------------------------------------------------------------------------

Scene* Director::getRunningScene() const {
  return stack_.empty() ? nullptr : stack_.back().get();
}

// With an empty stack the scene is entered within this call, not at the next step. When a scene
// already runs, the request becomes a queued replacement.
void Director::runWithScene(Scene* scene) {
  if (!scene) {
    SK_LOGE("Director", "runWithScene: the scene is null");
    return;
  }
  if (!stack_.empty()) {
    SK_LOGW("Director", "runWithScene while a scene runs; replacing it");
    replaceScene(scene);
    return;
  }
  ended_ = false;
  stack_.emplace_back(scene);
  enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    SK_LOGE("Director", "replaceScene: the scene is null");
    return;
  }
  // Only with nothing running and nothing queued may the scene start at once; otherwise it must
  // wait behind the earlier requests.
  if (stack_.empty() && pending_.empty()) {
    runWithScene(scene);
    return;
  }
  // Compared with the scene that will be on top once the queue is applied, so a second request for
  // the same scene adds no switch and does not call the hook again.
  if (scene == upcomingScene()) return;
  // The hook runs when the switch is asked for, before the outgoing scene has had any exit
  // callback.
  if (switchHook_) switchHook_(SceneSwitch::REPLACE, getRunningScene(), scene);
  pending_.push_back({PendingSwitch::REPLACE, RefPtr<Scene>(scene)});
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    SK_LOGE("Director", "pushScene: the scene is null");
    return;
  }
  if (scene == upcomingScene()) return;
  if (switchHook_) switchHook_(SceneSwitch::PUSH, getRunningScene(), scene);
  pending_.push_back({PendingSwitch::PUSH, RefPtr<Scene>(scene)});
}

void Director::popScene() {
  if (stack_.empty()) return;
  // Null when the last scene is popped; applySwitch then sets ended_ if the stack is left empty.
  Scene* below = stack_.size() > 1 ? stack_[stack_.size() - 2].get() : nullptr;
  if (switchHook_) switchHook_(SceneSwitch::POP, getRunningScene(), below);
  pending_.push_back({PendingSwitch::POP, nullptr});
}

// Replays the queue on a copy of the stack, without entering or leaving any scene. With A and B on
// the stack and a pop and a push of C queued, the copy goes from A, B to A and then to A, C, so
// the result is C.
Scene* Director::upcomingScene() const {
  std::vector<Scene*> stack;
  stack.reserve(stack_.size() + pending_.size());
  for (const RefPtr<Scene>& scene : stack_) stack.push_back(scene.get());
  for (const PendingSwitch& change : pending_) {
    switch (change.kind) {
      case PendingSwitch::REPLACE:
        if (stack.empty()) {
          stack.push_back(change.scene.get());
        } else {
          stack.back() = change.scene.get();
        }
        break;
      case PendingSwitch::PUSH:
        stack.push_back(change.scene.get());
        break;
      case PendingSwitch::POP:
        if (!stack.empty()) stack.pop_back();
        break;
      case PendingSwitch::END:
        stack.clear();
        break;
    }
  }
  return stack.empty() ? nullptr : stack.back();
}

void Director::end() {
  pending_.push_back({PendingSwitch::END, nullptr});
}

// A transition gets only onEnter here. The scene it brings in is told that the transition is over
// by finishTransition.
void Director::enterScene(Scene* scene) {
  scene->onEnter();
  if (!dynamic_cast<TransitionScene*>(scene)) scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
  // The callbacks may drop other references to the scene, so this one keeps it alive until the
  // last of them returns.
  RefPtr<Scene> keep(scene);
  scene->onExitTransitionDidStart();
  // A scene that is no longer running has had its onExit already and must not get it twice.
  if (scene->isRunning()) scene->onExit();
  if (cleanup) scene->cleanup();
}

void Director::applyPendingSwitches() {
  if (pending_.empty()) return;
  // Swapped out first: a switch asked for by a scene's enter or exit callback lands in pending_
  // and waits for the next step, and the list being walked does not change.
  applying_.swap(pending_);
  // Fingers on the old screen are let go before it leaves, and new ones wait for it to settle.
  dispatcher_->cancelAllTouches();
  // With totalTime_ at 10 and a settling time of 0.25, touches that begin before 10.25 are
  // ignored. totalTime_ stands still while paused, so the wait does too.
  settleUntil_ = totalTime_ + touchSettleSeconds_;
  for (PendingSwitch& change : applying_) applySwitch(change);
  applying_.clear();
}

void Director::applySwitch(PendingSwitch& change) {
  switch (change.kind) {
    case PendingSwitch::REPLACE: {
      // This reference keeps the old scene alive after its stack slot is overwritten, so a
      // transition can still be given it.
      RefPtr<Scene> outgoing = stack_.empty() ? nullptr : stack_.back();
      if (outgoing) exitScene(outgoing.get(), true);
      if (outgoing) screenLeft_ = true;
      if (auto* transition = dynamic_cast<TransitionScene*>(change.scene.get())) {
        // Must come before enterScene, so that the transition knows its outgoing scene when its
        // onEnter runs. That scene has already had its exit callbacks by now.
        transition->setOutScene(outgoing.get());
      }
      if (stack_.empty()) {
        stack_.push_back(change.scene);
      } else {
        stack_.back() = change.scene;
      }
      ended_ = false;
      enterScene(change.scene.get());
      break;
    }
    case PendingSwitch::PUSH: {
      // No cleanup for the covered scene: a later pop enters it again.
      if (!stack_.empty()) exitScene(stack_.back().get(), false);
      stack_.push_back(change.scene);
      enterScene(change.scene.get());
      break;
    }
    case PendingSwitch::POP: {
      if (stack_.empty()) break;
      RefPtr<Scene> top = stack_.back();
      // Off the stack before its exit callbacks, so getRunningScene already names the scene below,
      // or null, while they run.
      stack_.pop_back();
      exitScene(top.get(), true);
      screenLeft_ = true;
      if (stack_.empty()) {
        ended_ = true;
      } else {
        enterScene(stack_.back().get());
      }
      break;
    }
    case PendingSwitch::END:
      endAll();
      ended_ = true;
      break;
  }
}

void Director::endAll() {
  // The stack is read afresh on each turn, and each scene is removed before its callbacks run.
  while (!stack_.empty()) {
    RefPtr<Scene> top = stack_.back();
    stack_.pop_back();
    exitScene(top.get(), true);
  }
}

// Works at once instead of through the queue. The whole stack is searched because another scene
// may have been pushed over the transition; if it is not there, nothing happens.
void Director::finishTransition(TransitionScene* transition) {
  for (RefPtr<Scene>& slot : stack_) {
    if (slot.get() != transition) continue;
    // Overwriting the slot drops the stack's reference to the transition, which still has onExit
    // and cleanup to run.
    RefPtr<Scene> keep(transition);
    RefPtr<Scene> incoming(transition->getInScene());
    // The incoming scene takes the slot first, so the stack no longer shows the transition while
    // that one exits.
    slot = incoming;
    transition->onExit();
    transition->cleanup();
    screenLeft_ = true;  // the scene it faded out goes with it
    if (incoming) incoming->onEnterTransitionDidFinish();
    return;
  }
}

// The cast of a null scene gives null, so with no scene running this is true.
bool Director::isInputEnabled() const {
  return !dynamic_cast<TransitionScene*>(getRunningScene());
}

// --- Work from other threads -------------------------------------------------------------------

void Director::runOnEngineThread(std::function<void()> work) {
  // An empty function would throw when runEngineThreadWork called it.
  if (!work) return;
  std::lock_guard lock(engineWorkMutex_);
  engineWork_.push_back(std::move(work));
}

void Director::runEngineThreadWork() {
  {
    std::lock_guard lock(engineWorkMutex_);
    if (engineWork_.empty()) return;
    // The lock covers only the swap. Work runs without it, so it may itself call runOnEngineThread
    // without deadlock; what it posts runs in the next step.
    engineWorkRunning_.swap(engineWork_);
  }
  for (auto& work : engineWorkRunning_) work();
  // clear() keeps the capacity, so a steady trickle of work allocates nothing per frame here.
  engineWorkRunning_.clear();
}

// --- Input -------------------------------------------------------------------------------------

void Director::queueTouchBegan(int id, const Vec2& view) {
  // The point is stored in view coordinates and converted in dispatchInput, with the sizes in
  // force then.
  input_.push_back({QueuedInput::TOUCH_BEGAN, id, view, {}});
}
void Director::queueTouchMoved(int id, const Vec2& view) {
  input_.push_back({QueuedInput::TOUCH_MOVED, id, view, {}});
}
void Director::queueTouchEnded(int id, const Vec2& view) {
  input_.push_back({QueuedInput::TOUCH_ENDED, id, view, {}});
}
void Director::queueTouchCancelled(int id, const Vec2& view) {
  input_.push_back({QueuedInput::TOUCH_CANCELLED, id, view, {}});
}
// Key events carry the key code in the field that touches use for the finger id.
void Director::queueKeyPressed(int keyCode) {
  input_.push_back({QueuedInput::KEY_PRESSED, keyCode, {}, {}});
}
void Director::queueKeyReleased(int keyCode) {
  input_.push_back({QueuedInput::KEY_RELEASED, keyCode, {}, {}});
}
void Director::queueAcceleration(double x, double y, double z, double timestamp) {
  input_.push_back({QueuedInput::ACCELERATION, 0, {}, Acceleration(x, y, z, timestamp)});
}

void Director::dispatchInput() {
  if (input_.empty()) return;
  // Input queued by a handler goes into the emptied input_ and is dispatched in the next frame.
  dispatching_.swap(input_);
  // During a fade nothing is heard; what arrived then is dropped.
  const bool heard = isInputEnabled();
  for (const QueuedInput& in : dispatching_) {
    if (!heard) break;
    if (droppedWhileSettling(in)) continue;
    const Vec2 design = convertToGL(in.view);
    switch (in.kind) {
      case QueuedInput::TOUCH_BEGAN:
        dispatcher_->dispatchTouchBegan(in.id, design, in.view);
        break;
      case QueuedInput::TOUCH_MOVED:
        dispatcher_->dispatchTouchMoved(in.id, design, in.view);
        break;
      case QueuedInput::TOUCH_ENDED:
        dispatcher_->dispatchTouchEnded(in.id, design, in.view);
        break;
      case QueuedInput::TOUCH_CANCELLED:
        dispatcher_->dispatchTouchCancelled(in.id, design, in.view);
        break;
      case QueuedInput::KEY_PRESSED:
        dispatcher_->dispatchKey(static_cast<EventKeyboard::KeyCode>(in.id), true);
        break;
      case QueuedInput::KEY_RELEASED:
        dispatcher_->dispatchKey(static_cast<EventKeyboard::KeyCode>(in.id), false);
        break;
      case QueuedInput::ACCELERATION:
        dispatcher_->dispatchAcceleration(in.acceleration);
        break;
    }
  }
  dispatching_.clear();
}

// A finger that goes down while the screen settles is ignored until it lifts, even past the
// deadline, so no listener gets a move or end without its beginning. With settling until 10.25, a
// finger down at 10.1 is still dropped when it moves at 10.3 and lifts at 10.5. Keys and
// acceleration pass straight through.
bool Director::droppedWhileSettling(const QueuedInput& in) {
  auto settling = std::find(settlingTouches_.begin(), settlingTouches_.end(), in.id);
  switch (in.kind) {
    case QueuedInput::TOUCH_BEGAN:
      if (totalTime_ >= settleUntil_) return false;
      if (settling == settlingTouches_.end()) settlingTouches_.push_back(in.id);
      return true;
    case QueuedInput::TOUCH_MOVED:
      return settling != settlingTouches_.end();
    case QueuedInput::TOUCH_ENDED:
    case QueuedInput::TOUCH_CANCELLED:
      if (settling == settlingTouches_.end()) return false;
      // The id is free again once the finger lifts, so its next touch is judged afresh.
      settlingTouches_.erase(settling);
      return true;
    default:
      return false;
  }
}

// --- Time --------------------------------------------------------------------------------------

void Director::pause() {
  // While paused, step still applies scene switches, dispatches input and draws; only actions,
  // timers and totalTime_ stand still.
  paused_ = true;
}

void Director::resume() {
  // Without this check a stray resume would cost a running game one frame's time.
  if (!paused_) return;
  paused_ = false;
  // The host's clock ran on while paused: the next frame counts no time.
  skipNextDelta_ = true;
}

void Director::setRenderer(Renderer* renderer) {
  // renderer_ is kept non-null this way, since step dereferences it unchecked.
  renderer_ = renderer ? renderer : nullRenderer_.get();
}

// With no scene running, an empty frame is still begun and ended.
void Director::drawScene(Renderer& renderer) {
  renderer.beginFrame(getWinSize());
  if (Scene* scene = getRunningScene()) {
    renderer.prepareToDraw(*scene);
    scene->visit(renderer, AffineTransform::IDENTITY);
  }
  renderer.endFrame();
}

// Counting restarts at the current frame: an interval of 3 set at frame 10 draws frames 10, 13 and
// 16. The lower bound of 1 keeps step from taking a remainder by zero.
void Director::setDrawInterval(int interval) {
  drawInterval_ = std::max(1, interval);
  drawFrom_ = totalFrames_;
}

void Director::step(float dt) {
  if (!(dt >= 0)) dt = 0;  // negative or NaN
  // After a long stall the game advances by at most kMaxFrameDelta instead of leaping ahead.
  dt = std::min(dt, kMaxFrameDelta);
  if (skipNextDelta_) {
    dt = 0;
    skipNextDelta_ = false;
  }
  if (paused_) dt = 0;
  deltaTime_ = dt;

  // Comes before the switches, so a scene change asked for by posted work takes effect in this
  // same step.
  runEngineThreadWork();
  // Scenes entered here count this frame's time, like timers set while they were created.
  applyPendingSwitches();
  scheduler_->beginFrame();
  actionManager_->beginFrame();
  if (!ended_) {
    dispatchInput();
    // Read again after dispatchInput: a handler that pauses stops this frame's actions and timers,
    // while one that resumes lets them run with a dt of 0.
    if (!paused_) {
      actionManager_->update(dt);
      scheduler_->update(dt);
      totalTime_ += dt;
    }
    if ((totalFrames_ - drawFrom_) % static_cast<uint64_t>(drawInterval_) == 0) {
      drawScene(*renderer_);
    }
  } else {
    // Input that arrives after the end is thrown away, so it neither piles up nor reaches a scene
    // started later.
    input_.clear();
  }
  scheduler_->endFrame();
  actionManager_->endFrame();
  // Drained after drawing, so an autoreleased object lasts at least until the frame that made it
  // is drawn.
  pool_->drain();
  // The left scene is gone now (unless something still holds it): what only it showed goes.
  if (screenLeft_) {
    screenLeft_ = false;
    if (textureSource_) textureSource_->removeUnusedTextures();
  }
  ++totalFrames_;
}

}  // namespace stagekit
