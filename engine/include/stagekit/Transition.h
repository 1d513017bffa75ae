// Scene transitions: a scene that stands in while one scene gives way to another.
#pragma once

#include "stagekit/Scene.h"

namespace stagekit {

// Base of transitions. Run it with replaceScene: the incoming scene starts running when the
// transition starts (its timers count from then); the outgoing scene has already exited. Input
// is not dispatched while a transition runs. When it ends, the incoming scene takes its place on
// the stack, so the stack depth is the same as after a plain replace.
class TransitionScene : public Scene {
 public:
  bool initWithDuration(float duration, Scene* incoming);
  Scene* getInScene() const { return inScene_.get(); }
  Scene* getOutScene() const { return outScene_.get(); }
  float getDuration() const { return duration_; }
  // Seconds run so far.
  double getElapsed() const { return elapsed_; }
  bool isFinished() const { return finished_; }

  // Called by the director with the scene being replaced (already exited, not yet cleaned up).
  void setOutScene(Scene* outgoing);

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void update(float dt) override;

 protected:
  TransitionScene() = default;
  // Called after each update with progress 0..1.
  virtual void progressed(float t) { (void)t; }

  RefPtr<Scene> inScene_;
  RefPtr<Scene> outScene_;
  float duration_ = 0;
  double elapsed_ = 0;
  bool finished_ = false;
};

// Fades through a colour (black by default): the outgoing scene darkens to the colour over the
// first half, the incoming one appears from it over the second half.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* scene);
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
  bool init(float duration, Scene* scene, const Color3B& color);

  // Opacity of the colour over the scene now (0..255).
  uint8_t getCoverOpacity() const { return coverOpacity_; }
  using Node::visit;
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

 public:
  TransitionFade() = default;

 protected:
  void progressed(float t) override;

 private:
  Color3B color_ = Color3B::BLACK;
  uint8_t coverOpacity_ = 0;
};

}  // namespace stagekit
