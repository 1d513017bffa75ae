// The headless engine for tests: a director on a fixed 1/60 s clock with the null renderer, the
// design resolution 768 x 1024 (exact fit, surface of the same size), a fake texture source, a
// scripted random source, a fixed local date and a log recorder.
//
//   stagekit::test::Harness h;
//   auto* layer = MyScreen::create();
//   h.runScene(layer);          // wraps a non-scene node in a scene
//   h.advanceSeconds(2.0f);
//   h.tap(384, 512);
//   EXPECT_TRUE(h.log().contains("opened"));
//
// Input helpers take design points (y up), queue the input and step one frame so it is heard.
// Other fixtures plug their services in beside it (ServicesFixture installs audio, store, files
// and device); addCleanup runs code before the director goes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stagekit/Director.h"
#include "stagekit/LocalDate.h"
#include "stagekit/Log.h"
#include "stagekit/Random.h"
#include "stagekit/Renderer.h"
#include "support/FakeTextureSource.h"

namespace stagekit {
class Node;
class Scene;
}  // namespace stagekit

namespace stagekit::test {

// Collects log lines while it lives (and still forwards nothing to stderr).
class LogRecorder {
 public:
  struct Line {
    LogLevel level;
    std::string tag;
    std::string message;
  };
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // True when a line's message contains `text`.
  bool contains(std::string_view text) const;
  // How many lines contain `text`.
  int count(std::string_view text) const;
  // Messages of the error lines, in order.
  std::vector<std::string> errors() const;
  void clear() { lines_.clear(); }

 private:
  LogSink previous_;
  std::vector<Line> lines_;
};

class Harness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Director& director() { return *director_; }
  FakeTextureSource& textures() { return textures_; }
  ScriptedRandom& random() { return random_; }
  FixedLocalDate& date() { return date_; }
  LogRecorder& log() { return log_; }
  NullRenderer& renderer() { return renderer_; }

  // Replaces the picture source (null restores the fake one).
  void setTextureSource(TextureSource* source);
  // Replaces the renderer (null restores the null renderer).
  void setRenderer(Renderer* renderer);
  // Runs `fn` when the harness is torn down, before the director ends (last added runs first).
  void addCleanup(std::function<void()> fn) { cleanups_.push_back(std::move(fn)); }

  // Runs a scene: the first one at once, later ones through a replace applied by one frame.
  // A node that is not a scene is put into a new scene first. Returns the scene.
  Scene* runScene(Node* root);
  Scene* runningScene() const;

  // Steps the clock.
  void step(float dt = kFrame);
  void advanceFrames(int frames);
  // Whole frames covering `seconds` (rounded to the nearest frame).
  void advanceSeconds(float seconds);

  // Touch input at design points; each queues the input and steps one frame.
  void touchDown(float x, float y, int id = 0);
  void touchMove(float x, float y, int id = 0);
  void touchUp(float x, float y, int id = 0);
  void touchCancel(float x, float y, int id = 0);
  // Down and up at one point (two frames).
  void tap(float x, float y, int id = 0);
  void tap(const Vec2& p, int id = 0) { tap(p.x, p.y, id); }
  // Down at the first point, moves through the others spread over `seconds`, up at the last.
  void drag(const std::vector<Vec2>& points, float seconds, int id = 0);
  // The back key (code 6), released; steps one frame.
  void pressBack();
  void releaseKey(int keyCode);
  // One accelerometer reading (g); steps one frame.
  void tilt(double x, double y, double z);

  // Design point to view (surface pixels, y down), for tests that queue input themselves.
  Vec2 toView(float x, float y) const;

  // Depth-first search (children in the order added) from `root` (the running scene when
  // null): the first node with the tag / name, or every node with the tag.
  Node* findByTag(int tag, Node* root = nullptr) const;
  Node* findByName(const std::string& name, Node* root = nullptr) const;
  std::vector<Node*> findAllByTag(int tag, Node* root = nullptr) const;
  template <class T>
  T* find(int tag, Node* root = nullptr) const {
    return dynamic_cast<T*>(findByTag(tag, root));
  }

 private:
  LogRecorder log_;
  FakeTextureSource textures_;
  NullRenderer renderer_;
  ScriptedRandom random_;
  FixedLocalDate date_;
  Random* previousRandom_;
  LocalDate* previousDate_;
  std::unique_ptr<Director> director_;
  std::vector<std::function<void()>> cleanups_;
  double seconds_ = 0;
};

}  // namespace stagekit::test
