// The headless engine for tests: a director on a fixed 1/60 s clock with the null renderer, the
// design resolution 768 x 1024 (exact fit, surface of the same size), a fake texture source, a
// scripted random source, a fixed local date, a recording host bridge and a log recorder. Every
// service it installs goes back to the one it found when it is destroyed.
//
//   stagekit::test::Harness h;
//   auto* layer = MyScreen::create();
//   h.runScene(layer);          // wraps a non-scene node in a scene
//   h.advanceSeconds(2.0f);
//   h.tap(384, 512);
//   EXPECT_TRUE(h.log().contains("opened"));
//   EXPECT_EQ(h.bridge().count("showMore()"), 1u);
//
// One meaning for each helper, whichever suite uses it:
// - time (Clock.h): step() is one frame of kFrame; advanceSeconds() takes the whole frames
//   nearest to the span (a half frame rounds up); elapsed() is the seconds stepped so far.
// - input (design points, y up): each touch call queues its input and steps one frame, so a
//   tap() is two frames (down heard in the first, up in the second); pressBack() is the back
//   key released and one frame.
// - restart() gives a fresh director with the same window, for tables of cases.
//
// The rest of tests/support, beside it:
// - Clock.h: the frame and the rounding of seconds to frames, for fixtures with a bare director.
// - LogRecorder.h: the log lines written while it lives (header-only).
// - MemoryStore.h: a store in memory recording each write and flush (header-only).
// - ServiceInstall.h: installs any service for a scope and puts back the former one.
// - ServicesFixture.h: a temporary folder with its own SQLite store, the recording audio engine
//   and device, and files found in the asset pack.
// - GameGlobals.h: notes the game's globals and puts them back (suites linking the game).
// - CaseName.h: readable names for the cases of parameterised tables.
// - FakeTextureSource.h: sized pictures without pixels.
//
// A screen's tests start from tests/game/menus/MenuFixture.h (the harness, the services, the
// globals guard at launch values, under the names the screen tests use); the activity and
// mini-game fixtures build on it. Other fixtures plug their services in beside it; addCleanup
// runs code before the director goes. A fixture declares the services it needs before the Harness
// (so they outlive the director) and a GameGlobalsGuard first of all (so globals come back after
// everything ends).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stagekit/Director.h"
#include "stagekit/HostBridge.h"
#include "stagekit/LocalDate.h"
#include "stagekit/Log.h"
#include "stagekit/Random.h"
#include "stagekit/Renderer.h"
#include "stagekit/Scene.h"
#include "support/Clock.h"
#include "support/FakeTextureSource.h"
#include "support/LogRecorder.h"

namespace stagekit::test {

class Harness {
 public:
  static constexpr float kFrame = stagekit::test::kFrame;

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
  RecordingHostBridge& bridge() { return bridge_; }

  // Replaces the picture source (null restores the fake one).
  void setTextureSource(TextureSource* source);
  // Replaces the renderer (null restores the null renderer).
  void setRenderer(Renderer* renderer);
  // The window: frame and design resolution both `size` (exact fit); kept across restart().
  void setWindow(Size size);
  // A fresh director with the same window, pictures and renderer (the former one ends its
  // scenes first), so a table of cases can start each case over.
  void restart();
  // Runs `fn` when the harness is torn down, before the director ends (last added runs first).
  void addCleanup(std::function<void()> fn) { cleanups_.push_back(std::move(fn)); }

  // Runs a scene: the first one at once, later ones through a replace applied by one frame.
  // A node that is not a scene is put into a new scene first. Returns the scene.
  Scene* runScene(Node* root);
  Scene* runningScene() const;
  // The running scene's first child as T (the screen a scene was made around), or null.
  template <class T>
  T* screen() const {
    Scene* scene = runningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front());
  }

  // Steps the clock.
  void step(float dt = kFrame);
  void advanceFrames(int frames);
  // Whole frames covering `seconds` (rounded to the nearest frame).
  void advanceSeconds(float seconds);
  // Seconds stepped since the harness was made (across restart()).
  double elapsed() const { return seconds_; }

  // Touch input at design points; each queues the input and steps one frame.
  void touchDown(float x, float y, int id = 0);
  void touchMove(float x, float y, int id = 0);
  void touchUp(float x, float y, int id = 0);
  void touchCancel(float x, float y, int id = 0);
  // Down and up at one point: the down is heard in one frame, the up in the next (two frames).
  void tap(float x, float y, int id = 0);
  void tap(const Vec2& p, int id = 0) { tap(p.x, p.y, id); }
  // Down at the first point, moves through the others spread over `seconds`, up at the last.
  void drag(const std::vector<Vec2>& points, float seconds, int id = 0);
  // The back key (code 6), released; steps one frame (a screen's back handler runs in it).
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
  RecordingHostBridge bridge_;
  HostBridge* previousBridge_;
  TextureSource* textureSource_;
  Renderer* activeRenderer_;
  Size window_{768, 1024};
  std::unique_ptr<Director> director_;
  std::vector<std::function<void()>> cleanups_;
  double seconds_ = 0;
};

}  // namespace stagekit::test
