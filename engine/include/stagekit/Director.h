// The director: the window and its design resolution, the scene stack, the clock, the input
// queue, and the one frame step that drives everything.
//
// Frame. step(dt) runs, in this order:
//   0. work posted from other threads through runOnEngineThread, oldest first;
//   1. pending scene switches (replace, push, pop requested since the last frame);
//   2. input queued since the last frame (touches, keys, accelerometer), unless a fade runs;
//   3. actions (ActionManager::update);
//   4. per-frame updates, then timers (Scheduler::update);
//   5. drawing the running scene through the renderer;
//   6. draining the autorelease pool.
// dt is clamped to [0, kMaxFrameDelta]: a long frame (a stall, a debugger, a slow machine)
// counts as 0.1 s, so timers and physics never leap. While paused, steps 3 and 4 are skipped
// and time does not count; the first step after resume counts no time either.
//
// Scenes. runWithScene starts the first scene at once. replaceScene, pushScene and popScene take
// effect at the start of the next frame, so code after the call still runs on the old screen;
// the replaced (or popped) scene exits, is cleaned up (its pending timers never fire) and is
// released. A pushed-over scene exits without clean-up and is held: its timers, actions and
// listeners stand still until a pop brings it back, and what the game paused itself stays
// paused. Popping the last scene ends the run (isEnded()). Several requests in one frame apply
// in order. A replace or push of the scene already about to come (the one that runs once the
// requests so far apply) does nothing at all: neither the hook nor a second exit and clean-up.
//
// Window. Before setDesignResolutionSize the window size is the surface's size in pixels
// (setFrameSize, from the host); after it (exact fit) every screen reads the design size.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Ref.h"

namespace stagekit {

class ActionManager;
class BitmapFontCache;
class EventDispatcher;
class NullRenderer;
class Renderer;
class Scene;
class Scheduler;
class TextureSource;
class ParticleDescriptions;
class TransitionScene;

enum class ResolutionPolicy {
  // The design size is stretched over the whole surface, each axis on its own.
  EXACT_FIT,
};

// The kinds of scene switch that pass through the switch hook.
enum class SceneSwitch { REPLACE, PUSH, POP };

// Called when replaceScene, pushScene or popScene is called (before anything changes), with the
// running scene and the scene that will run (for a pop, the one below; null when none). For a
// replace through a fade, `incoming` is the transition scene.
using SceneSwitchHook = std::function<void(SceneSwitch kind, Scene* outgoing, Scene* incoming)>;

class Director {
 public:
  // A long frame counts as at most this many seconds.
  static constexpr float kMaxFrameDelta = 0.1f;

  // Makes this the live director (the host owns it). Surface 768 x 1024 until told otherwise.
  Director();
  // Ends the running scenes (exit and clean-up) and drains the pool.
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // The live director, or null.
  static Director* getInstance();

  // --- Window -----------------------------------------------------------------------------------
  // The view's size in the host's input units (set by the host, also on resize): the desktop
  // shell passes window units, the units of its mouse and touch events.
  void setFrameSize(float width, float height);
  Size getFrameSize() const { return frameSize_; }
  // The drawing surface's size in pixels, set by a host whose input units are not pixels (a
  // desktop window on a high-density screen); the frame size until it is told.
  void setSurfacePixelSize(float width, float height);
  Size getSurfacePixelSize() const { return hasPixelSize_ ? pixelSize_ : frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return designSize_; }
  bool hasDesignResolution() const { return hasDesign_; }
  // The window size every screen reads: the design size once set, else the frame size.
  Size getWinSize() const { return hasDesign_ ? designSize_ : frameSize_; }
  Size getVisibleSize() const { return getWinSize(); }
  Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
  // View point (view units, y down) to design point (y up), and back.
  Vec2 convertToGL(const Vec2& viewPoint) const;
  Vec2 convertToUI(const Vec2& designPoint) const;

  // --- Scenes -----------------------------------------------------------------------------------
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  // The scene that runs now (a transition while a fade runs), or null.
  Scene* getRunningScene() const;
  // Scenes on the stack (a running transition counts as its incoming scene's place).
  std::size_t getSceneStackDepth() const { return stack_.size(); }
  // Ends the run at the start of the next frame (the host then stops calling step).
  void end();
  bool isEnded() const { return ended_; }
  void setSceneSwitchHook(SceneSwitchHook hook) { switchHook_ = std::move(hook); }
  // True while a scene switch is requested and not yet applied.
  bool hasPendingSceneSwitch() const { return !pending_.empty(); }

  // --- Time -------------------------------------------------------------------------------------
  // Runs one frame of dt seconds (see the header comment).
  void step(float dt);
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  // The frame period the host should keep (seconds).
  void setAnimationInterval(double interval) { animationInterval_ = interval; }
  double getAnimationInterval() const { return animationInterval_; }
  void setDisplayStats(bool display) { displayStats_ = display; }
  bool isDisplayStats() const { return displayStats_; }
  // dt of the current frame after clamping.
  float getDeltaTime() const { return deltaTime_; }
  uint64_t getTotalFrames() const { return totalFrames_; }
  // Seconds counted by steps so far (paused time excluded).
  double getTotalTime() const { return totalTime_; }

  // --- Work from other threads ------------------------------------------------------------------
  // Queues work to run on the engine's thread at the start of the next step, before scene
  // switches and input, in the order it was posted. Safe from any thread, also before any scene
  // runs and while the engine is paused; always queued, even when called on the engine's thread,
  // so the work never runs inside the caller's own frame code. Work posted while the queue is
  // being drained waits for the following step. Work still queued when the director is
  // destroyed is dropped.
  void runOnEngineThread(std::function<void()> work);

  // --- Input (view coordinates: view units, y down) --------------------------------------------
  void queueTouchBegan(int id, const Vec2& viewPoint);
  void queueTouchMoved(int id, const Vec2& viewPoint);
  void queueTouchEnded(int id, const Vec2& viewPoint);
  void queueTouchCancelled(int id, const Vec2& viewPoint);
  void queueKeyPressed(int keyCode);
  void queueKeyReleased(int keyCode);
  void queueAcceleration(double x, double y, double z, double timestamp);
  // True while input is dispatched (not during a fade).
  bool isInputEnabled() const;
  // A finger that lands within `seconds` of a scene switch (replace, push or pop, counted on
  // the director's clock from the frame it is applied) is not heard by any scene, nor are its
  // moves and its lift: the second tap of a double tap on a button that switches scenes does
  // not press whatever the next scene shows under it. Fingers down before the switch are
  // cancelled by it. 0 (the default) hears every finger at once.
  void setTouchSettleSeconds(float seconds) { touchSettleSeconds_ = seconds > 0 ? seconds : 0; }
  float getTouchSettleSeconds() const { return touchSettleSeconds_; }
  // Starts the settling time now, as a switch does, but lets go of no finger already down: for
  // a view laid over the running scene or taken off it without a switch, so the second tap of
  // the double tap that changed it does not press what the change put under it.
  void settleTouches() { settleUntil_ = totalTime_ + touchSettleSeconds_; }

  // --- Services -------------------------------------------------------------------------------
  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
  // The renderer frames draw through (not owned); null restores the built-in null renderer.
  void setRenderer(Renderer* renderer);
  Renderer* getRenderer() const { return renderer_; }
  // Where sprites find pictures (not owned; the host installs the texture cache).
  void setTextureSource(TextureSource* source) { textureSource_ = source; }
  TextureSource* getTextureSource() const { return textureSource_; }
  // The particle descriptions read in this run (each file parsed once).
  ParticleDescriptions& getParticleDescriptions() { return *particleDescriptions_; }
  // The bitmap fonts read in this run (each file parsed once).
  BitmapFontCache& getBitmapFonts() { return *bitmapFonts_; }

  // Draws the running scene into a renderer (a frame's step 5; also used for captures).
  void drawScene(Renderer& renderer);
  // Step 5 runs on one step in `interval`, the next step first (1, the default: every step;
  // less counts as 1). A headless run that checks only what the game does (the soak) skips most
  // of the drawing and still draws often enough to exercise it; every step still updates.
  void setDrawInterval(int interval);

  // Called by a finished transition: its incoming scene takes its place on the stack.
  void finishTransition(TransitionScene* transition);

 private:
  struct PendingSwitch {
    enum Kind { REPLACE, PUSH, POP, END } kind;
    RefPtr<Scene> scene;
  };
  struct QueuedInput {
    enum Kind {
      TOUCH_BEGAN,
      TOUCH_MOVED,
      TOUCH_ENDED,
      TOUCH_CANCELLED,
      KEY_PRESSED,
      KEY_RELEASED,
      ACCELERATION
    } kind;
    int id = 0;
    Vec2 view;
    Acceleration acceleration;
  };
  void runEngineThreadWork();
  void applyPendingSwitches();
  // The scene that runs once the pending switches apply (null when none would).
  Scene* upcomingScene() const;
  void applySwitch(PendingSwitch& change);
  void dispatchInput();
  void enterScene(Scene* scene);
  void exitScene(Scene* scene, bool cleanup);
  void endAll();

  Size frameSize_{768, 1024};
  Size designSize_{768, 1024};
  bool hasDesign_ = false;

  std::vector<RefPtr<Scene>> stack_;
  std::vector<PendingSwitch> pending_;
  std::vector<PendingSwitch> applying_;
  SceneSwitchHook switchHook_;
  bool ended_ = false;

  std::mutex engineWorkMutex_;
  std::vector<std::function<void()>> engineWork_;
  std::vector<std::function<void()>> engineWorkRunning_;

  std::vector<QueuedInput> input_;
  std::vector<QueuedInput> dispatching_;
  // True when the touch input is one of a finger that landed while the scene settled (its
  // began is recorded, its lift forgets it).
  bool droppedWhileSettling(const QueuedInput& in);
  float touchSettleSeconds_ = 0;
  double settleUntil_ = 0;            // the clock reading the last switch's settling ends at
  std::vector<int> settlingTouches_;  // ids of fingers that landed while settling

  bool paused_ = false;
  bool skipNextDelta_ = false;
  double animationInterval_ = 1.0 / 60;
  bool displayStats_ = false;
  float deltaTime_ = 0;
  uint64_t totalFrames_ = 0;
  int drawInterval_ = 1;
  uint64_t drawFrom_ = 0;  // the step the interval counts from
  Size pixelSize_;
  bool hasPixelSize_ = false;
  double totalTime_ = 0;

  std::unique_ptr<AutoreleasePool> pool_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> dispatcher_;
  std::unique_ptr<NullRenderer> nullRenderer_;
  std::unique_ptr<ParticleDescriptions> particleDescriptions_;
  std::unique_ptr<BitmapFontCache> bitmapFonts_;
  Renderer* renderer_ = nullptr;
  TextureSource* textureSource_ = nullptr;
  bool screenLeft_ = false;  // a scene went this frame: unused pictures go after the frame
  Director* previous_ = nullptr;
};

}  // namespace stagekit
