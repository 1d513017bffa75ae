/*
 * Runs a scene change as a scene of its own: it enters the incoming scene along with itself,
 * counts time in update(), and at the end asks the director to put the incoming scene in its
 * place. Until finished_ is set, leaving the transition also takes the incoming scene down;
 * afterwards that scene lives on alone. The fade draws one of the two scenes with a coloured quad
 * over it.
 */
#include "stagekit/Transition.h"

#include "stagekit/Action.h"

#include <algorithm>

#include "stagekit/Director.h"
#include "stagekit/Log.h"
#include "stagekit/Renderer.h"

namespace stagekit {

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
  if (!incoming) {
    SK_LOGE("Transition", "a transition needs an incoming scene");
    return false;
  }
  if (!Scene::init()) return false;
  // A negative duration becomes 0, which the first update() treats as done.
  duration_ = std::max(0.0f, duration);
  inScene_ = incoming;
  return true;
}

void TransitionScene::setOutScene(Scene* outgoing) {
  outScene_ = outgoing;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  // The incoming scene runs from the start of the transition.
  if (inScene_ && !inScene_->isRunning()) inScene_->onEnter();
  elapsed_ = 0;
  finished_ = false;
  scheduleUpdate();
  progressed(0.0f);
}

void TransitionScene::onExit() {
  Scene::onExit();
  if (!finished_ && inScene_ && inScene_->isRunning()) inScene_->onExit();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  if (!finished_ && inScene_) inScene_->cleanup();
  outScene_.reset();
}

void TransitionScene::update(float dt) {
  if (finished_) return;
  elapsed_ += dt;
  // The small tolerance keeps rounding in the summed time from costing one more frame.
  const bool done = duration_ <= 0 || elapsed_ + kActionTimeEpsilon >= duration_;
  progressed(done ? 1.0f : static_cast<float>(elapsed_ / duration_));
  if (!done) return;
  // Must be set before the director is called: finishTransition() runs onExit() and cleanup() on
  // this object, and they would otherwise stop the incoming scene.
  finished_ = true;
  if (Director* director = Director::getInstance()) director->finishTransition(this);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
  return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  return createAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
  color_ = color;
  return initWithDuration(duration, scene);
}

void TransitionFade::progressed(float t) {
  // Up to full cover over the first half, back to none over the second.
  const float cover = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
  // Rounds to the nearest step: t = 0.25 gives a cover of 0.5, and 127.5 + 0.5 is stored as 128.
  coverOpacity_ = static_cast<uint8_t>(std::clamp(cover, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  // The scenes change places at half time, when the cover is full and hides the jump. With no
  // duration the incoming scene shows at once.
  const bool firstHalf = getDuration() > 0 && getElapsed() < getDuration() / 2;
  Scene* shown = firstHalf ? getOutScene() : getInScene();
  if (shown) shown->visit(renderer, parentToWorld);
  if (coverOpacity_ == 0) return;
  const Quad q =
      solidQuad(parentToWorld, getContentSize(), premultipliedTint(color_, coverOpacity_));
  renderer.drawQuads(nullptr, &q, 1, BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace stagekit
