#include "shell/DesktopShell.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "shell/AccelerationClock.h"
#include "shell/DirectorInputSink.h"
#include "shell/FrameInputQueue.h"
#include "shell/FramePacer.h"
#include "shell/Lifecycle.h"
#include "shell/ScriptPlayer.h"
#include "shell/SdlInputMapper.h"
#include "shell/ShellPaths.h"
#include "shell/ShellServices.h"
#include "stagekit/Capture.h"
#include "stagekit/Director.h"
#include "stagekit/GLRenderer.h"
#include "stagekit/GLSurface.h"
#include "stagekit/Log.h"
#include "stagekit/TextureCache.h"

namespace desktop {
namespace {

constexpr const char* kTag = "shell";
constexpr const char* kWindowTitle = "Monkey Care";
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// The counter starts at an arbitrary point, so only differences between two calls mean anything.
double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Reads and parses the script; nullopt (logged) when it cannot be read or is malformed.
std::optional<std::vector<ScriptCommand>> loadScript(const std::string& path) {
  // Binary mode keeps the bytes as they are in the file, with no newline translation, so the size
  // limit counts real bytes.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SK_LOGE(kTag, "cannot read the script %s", path.c_str());
    return std::nullopt;
  }
  // Read one byte past the limit, so that a longer script (or an endless device) is refused
  // without being read whole.
  std::string text(kMaxScriptBytes + 1, '\0');
  // A script shorter than the buffer makes this read hit the end and set the stream's fail state,
  // which is the normal case. The count from gcount, not the stream state, tells how much arrived.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes) {
    SK_LOGE(kTag, "the script %s is longer than %zu bytes: refused", path.c_str(), kMaxScriptBytes);
    return std::nullopt;
  }
  ScriptParseResult parsed = parseScript(text, path);
  if (!parsed.ok) {
    SK_LOGE(kTag, "%s", parsed.error.c_str());
    return std::nullopt;
  }
  // The move is spelled out because returning a member of a local object would otherwise copy the
  // vector.
  return std::move(parsed.commands);
}

// An absolute path for a PNG the player named on the command line, its folder made.
std::string preparePngPath(const std::string& path) {
  // The error code overloads keep the filesystem calls from throwing. If the path cannot be made
  // absolute it is returned as given, and a folder that cannot be made is not reported here.
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return path;
  if (absolute.has_parent_path()) std::filesystem::create_directories(absolute.parent_path(), ec);
  return absolute.string();
}

// What the script asks of the shell during a frame.
class ShellScriptEffects : public ScriptEffects {
 public:
  ShellScriptEffects(VirtualTilt& tilt, std::function<void(bool)> away)
      : tilt_(tilt), away_(std::move(away)) {}
  void setTilt(stagekit::Vec2 tilt) override { tilt_.hold(tilt); }
  void saveShot(const std::string& name) override { shots.push_back(name); }
  void quit() override { quitRequested = true; }
  void setAway(bool away) override { away_(away); }

  std::vector<std::string> shots;  // names asked for this frame
  bool quitRequested = false;

 private:
  VirtualTilt& tilt_;
  std::function<void(bool)> away_;
};

// A script's inputs on their way to the frame's queue: none pass while the script keeps the
// game in the background, since the phone sends a game nothing while it is away. Asked at each
// input, so an input after a trip's end in the same frame reaches the game.
class ScriptInputGate : public InputSink {
 public:
  ScriptInputGate(InputSink& to, const Lifecycle& lifecycle) : to_(to), lifecycle_(lifecycle) {}
  void touchBegan(int id, stagekit::Vec2 p) override {
    if (open()) to_.touchBegan(id, p);
  }
  void touchMoved(int id, stagekit::Vec2 p) override {
    if (open()) to_.touchMoved(id, p);
  }
  void touchEnded(int id, stagekit::Vec2 p) override {
    if (open()) to_.touchEnded(id, p);
  }
  void touchCancelled(int id, stagekit::Vec2 p) override {
    if (open()) to_.touchCancelled(id, p);
  }
  void keyReleased(int keyCode) override {
    if (open()) to_.keyReleased(keyCode);
  }
  void acceleration(double x, double y, double z, double timestamp) override {
    if (open()) to_.acceleration(x, y, z, timestamp);
  }

 private:
  bool open() const { return !lifecycle_.sentAway(); }
  InputSink& to_;
  const Lifecycle& lifecycle_;
};

// Game controllers and accelerometers opened for a windowed run, closed at its end.
class InputDevices {
 public:
  // Starts SDL's controller and sensor support and opens the accelerometers; controllers
  // connected already arrive as events.
  void start() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      SK_LOGW(kTag, "no game controller support: %s", SDL_GetError());
    }
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
      SK_LOGW(kTag, "no sensor support: %s", SDL_GetError());
      return;
    }
    openSensors();
  }

  void controllerAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
      SK_LOGI(kTag, "game controller %s connected", SDL_GameControllerName(pad));
      pads_.push_back(pad);
    }
  }
  void controllerRemoved(SDL_JoystickID id) {
    std::erase_if(pads_, [id](SDL_GameController* pad) {
      if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != id) return false;
      SDL_GameControllerClose(pad);
      return true;
    });
  }
  ~InputDevices() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    for (SDL_Sensor* sensor : sensors_) SDL_SensorClose(sensor);
  }

 private:
  void openSensors() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
      if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
        SK_LOGI(kTag, "using the accelerometer %s", SDL_SensorGetName(sensor));
        sensors_.push_back(sensor);
      }
    }
  }

  std::vector<SDL_GameController*> pads_;
  std::vector<SDL_Sensor*> sensors_;
};

// One run of the game: everything the loop needs, made in dependency order and destroyed in
// reverse (the director, holding the scenes, before the textures and the GL context).
class Run {
 public:
  Run(const ShellOptions& options, const NativeTable& natives, stagekit::Application& app,
      const std::function<void()>& firstFrameShown)
      : options_(options), natives_(natives), app_(app), firstFrameShown_(firstFrameShown) {}

  int execute(std::vector<ScriptCommand> script);

 private:
  bool openWindow();
  void applyWindowSize();
  // Handles one SDL event; false when the run must stop (the window was closed).
  bool handleEvent(const SDL_Event& event);
  void lifecycleChanged(Lifecycle::Change change);
  // Saves a capture of the running scene; false (logged) on failure.
  bool saveShot(const std::string& path);

  const ShellOptions& options_;
  const NativeTable& natives_;
  stagekit::Application& app_;
  const std::function<void()>& firstFrameShown_;

  std::unique_ptr<ShellServices> services_;
  std::unique_ptr<stagekit::GLSurface> surface_;
  std::unique_ptr<stagekit::GLRenderer> renderer_;
  std::unique_ptr<stagekit::TextureCache> textures_;
  std::unique_ptr<stagekit::Director> director_;
  std::unique_ptr<DirectorInputSink> sink_;

  FrameInputQueue queue_;
  VirtualTilt tilt_;
  TouchIds ids_;
  // Declared after the queue, the tilt and the touch ids it is given references to, so it is
  // destroyed before them.
  std::unique_ptr<SdlInputMapper> mapper_;
  Lifecycle lifecycle_;
  InputDevices devices_;
  bool screenshotRequested_ = false;
};

int Run::execute(std::vector<ScriptCommand> script) {
  services_ = std::make_unique<ShellServices>(options_);
  if (!openWindow()) return kExitFailure;
  services_->installStore();
  mapper_ = std::make_unique<SdlInputMapper>(queue_, tilt_, ids_, *director_);

  SK_LOGI(kTag, "launching (%dx%d%s)", options_.windowWidth, options_.windowHeight,
          options_.headless ? ", headless" : "");
  if (!app_.applicationDidFinishLaunching()) {
    SK_LOGE(kTag, "the application did not finish launching");
    return kExitFailure;
  }
  for (const auto& [name, value] : options_.natives) natives_.run(name, value);

  std::string shotFolder = options_.screenshotPath.empty()
                               ? services_->files().getWritablePath()
                               : folderOf(preparePngPath(options_.screenshotPath));
  bool hasScript = !script.empty();
  ScriptPlayer player(std::move(script), *director_, ids_);
  ShellScriptEffects effects(tilt_,
                             [this](bool away) { lifecycleChanged(lifecycle_.setSentAway(away)); });
  ScriptInputGate scriptInput(queue_, lifecycle_);
  AccelerationClock accelerometer(options_.accelerationRate);
  FramePacer pacer(kFrameSeconds);

  long frameLimit = options_.frames;
  bool stopWhenScriptEnds = options_.headless && frameLimit < 0 && hasScript;
  if (options_.headless && frameLimit < 0 && !hasScript) {
    frameLimit = kDefaultHeadlessFrames;
    SK_LOGI(kTag, "headless without --frames or a script: stopping after %ld frames", frameLimit);
  }

  int exitCode = kExitOk;
  pacer.reset(secondsNow());
  for (long frame = 0;;) {
    bool open = true;
    for (SDL_Event event; open && SDL_PollEvent(&event);) open = handleEvent(event);
    if (!open) break;
    if (lifecycle_.inBackground() && !lifecycle_.sentAway()) {
      SDL_WaitEventTimeout(nullptr, 100);
      pacer.reset(secondsNow());
      continue;
    }

    player.playFrame(frame, scriptInput, effects);
    if (lifecycle_.inBackground()) {
      // The script sent the game away: its clock runs on, but no frame is stepped or drawn
      // (the phone stops drawing too), so there is nothing to take a picture of.
      ++frame;
      for (const std::string& name : effects.shots) {
        SK_LOGW(kTag, "no screenshot %s: the game is in the background", name.c_str());
      }
      effects.shots.clear();
      bool last = effects.quitRequested || (frameLimit > 0 && frame >= frameLimit) ||
                  (stopWhenScriptEnds && player.finished());
      if (last) {
        if (!options_.screenshotPath.empty()) {
          SK_LOGW(kTag, "no screenshot %s: the run ended in the background",
                  options_.screenshotPath.c_str());
        }
        break;
      }
      if (!options_.headless) {
        double wait = pacer.waitAfterFrame(secondsNow());
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
      }
      continue;
    }
    tilt_.advance(kFrameSeconds);
    accelerometer.advance(kFrameSeconds, [&](double timestamp) {
      Acceleration a = mapper_->currentAcceleration();
      queue_.acceleration(a.x, a.y, a.z, timestamp);
    });
    queue_.flush(*sink_);
    director_->step(kFrameSeconds);
    ++frame;

    bool last = effects.quitRequested || director_->isEnded() ||
                (frameLimit > 0 && frame >= frameLimit) ||
                (stopWhenScriptEnds && player.finished());
    for (const std::string& name : effects.shots) {
      if (!saveShot(shotFolder + name)) exitCode = kExitFailure;
    }
    effects.shots.clear();
    if (screenshotRequested_) {
      screenshotRequested_ = false;
      saveShot(nextScreenshotPath(services_->files().getWritablePath()));
    }
    if (last && !options_.screenshotPath.empty() &&
        !saveShot(preparePngPath(options_.screenshotPath))) {
      exitCode = kExitFailure;
    }
    surface_->swap();
    if (last) break;
    if (frame == 1 && firstFrameShown_) firstFrameShown_();
    // Controllers and sensors are no part of the first frame: they start once it is shown
    // (a headless run reads neither).
    if (frame == 1 && !options_.headless) devices_.start();
    if (!options_.headless) {
      double wait = pacer.waitAfterFrame(secondsNow());
      if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
  }
  SK_LOGI(kTag, "run ended after %llu frames",
          static_cast<unsigned long long>(director_->getTotalFrames()));
  return exitCode;
}

bool Run::openWindow() {
  app_.initGLContextAttrs();
  stagekit::GLContextAttrs attrs = stagekit::Application::getGLContextAttrs();
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);

  uint32_t flags = options_.headless
                       ? stagekit::GLSurface::HIDDEN
                       : stagekit::GLSurface::VISIBLE | stagekit::GLSurface::RESIZABLE;
  surface_ =
      stagekit::GLSurface::create(options_.windowWidth, options_.windowHeight, kWindowTitle, flags);
  if (!surface_) return false;
  // The loop paces itself, so the display's refresh rate must not pace it as well.
  SDL_GL_SetSwapInterval(0);

  renderer_ = std::make_unique<stagekit::GLRenderer>(surface_->getDrawableWidth(),
                                                     surface_->getDrawableHeight());
  renderer_->setFillCutsEnabled(!options_.wholeQuads);
  textures_ = std::make_unique<stagekit::TextureCache>(services_->files().getSearchPaths());
  director_ = std::make_unique<stagekit::Director>();
  director_->setRenderer(renderer_.get());
  director_->setTextureSource(textures_.get());
  sink_ = std::make_unique<DirectorInputSink>(*director_);
  applyWindowSize();
  return true;
}

// Window units and pixels can differ: on a display of double density a 576x768 window has
// 1152x1536 pixels. The renderer gets the pixels and the director gets both. A size of zero is
// ignored, so the last usable sizes stay in force.
void Run::applyWindowSize() {
  int width = 0, height = 0;
  SDL_GetWindowSize(surface_->getWindow(), &width, &height);
  int pixelsWide = surface_->getDrawableWidth(), pixelsHigh = surface_->getDrawableHeight();
  if (width <= 0 || height <= 0 || pixelsWide <= 0 || pixelsHigh <= 0) return;  // minimised
  renderer_->setSurfaceSize(pixelsWide, pixelsHigh);
  // The director's frame is in window units, those of SDL's mouse and touch events, so every
  // view point the shell queues (and each script touch it makes) maps by the director's rule.
  director_->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  director_->setSurfacePixelSize(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
}

bool Run::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          applyWindowSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          // A headless surface is hidden from the start, so its window events must not count: the
          // background state would keep the loop from playing frames. The same test guards the
          // cases below.
          if (!options_.headless) lifecycleChanged(lifecycle_.setMinimised(true));
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          if (!options_.headless) lifecycleChanged(lifecycle_.setMinimised(false));
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (!options_.headless) lifecycleChanged(lifecycle_.setFocused(false));
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!options_.headless) lifecycleChanged(lifecycle_.setFocused(true));
          break;
        default:
          break;
      }
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // Headless runs open no controllers, so a plugged-in pad cannot disturb them. The removal
      // case needs no such test, as it finds nothing to close.
      if (!options_.headless) devices_.controllerAdded(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      devices_.controllerRemoved(event.cdevice.which);
      return true;
    default:
      if (lifecycle_.inBackground()) return true;  // the phone sends nothing while away
      if (mapper_->handle(event) == SdlInputMapper::Request::Screenshot) {
        // A flag rather than a save, because the frame has not been stepped yet; several requests
        // within one frame give one picture.
        screenshotRequested_ = true;
      }
      return true;
  }
}

// Acts only on the two real transitions; other results, such as an event that leaves the state as
// it was, call no hook.
void Run::lifecycleChanged(Lifecycle::Change change) {
  if (change == Lifecycle::Change::EnteredBackground) {
    SK_LOGI(kTag, "to the background");
    mapper_->releaseAll();
    // Input events are dropped while in the background, so a release there would go unseen and the
    // game would think the finger still down. The cancels wait in the queue until the next frame
    // flushes it.
    queue_.cancelAllTouches();
    app_.applicationDidEnterBackground();
  } else if (change == Lifecycle::Change::EnteredForeground) {
    SK_LOGI(kTag, "back to the foreground");
    app_.applicationWillEnterForeground();
  }
}

bool Run::saveShot(const std::string& path) {
  // What the window shows: a hole a node erased is black there, so it is black in the file.
  if (!stagekit::captureWindowToFile(path)) {
    SK_LOGE(kTag, "could not save the screenshot %s", path.c_str());
    return false;
  }
  SK_LOGI(kTag, "screenshot saved to %s", path.c_str());
  return true;
}

// SDL for the whole run: video and events; closed at the end.
class SdlSession {
 public:
  SdlSession() {
    ok_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok_) SK_LOGE(kTag, "SDL could not start: %s", SDL_GetError());
  }
  ~SdlSession() { SDL_Quit(); }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace

DesktopShell::DesktopShell(ShellOptions options, NativeTable natives)
    : options_(std::move(options)), natives_(std::move(natives)) {}

int DesktopShell::run(stagekit::Application& app) {
  if (options_.headless) {
    // No display: a real GLES context without X, and no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  if (!options_.dataDir.empty()) {
    // The store, the screenshots and the capture all live there: nothing could be kept.
    if (std::string problem = writableFolderProblem(options_.dataDir); !problem.empty()) {
      SK_LOGE(kTag, "--data-dir %s cannot be the writable folder: %s", options_.dataDir.c_str(),
              problem.c_str());
      return kExitUsage;
    }
    // Before anything uses it: a relative folder would send the capture and the screenshots
    // to paths the game then looks up in the asset pack instead.
    options_.dataDir = absoluteFolder(options_.dataDir);
  }
  std::vector<ScriptCommand> script;
  if (!options_.scriptPath.empty()) {
    auto loaded = loadScript(options_.scriptPath);
    if (!loaded) return kExitUsage;
    script = std::move(*loaded);
  }
  SdlSession sdl;
  if (!sdl.ok()) return kExitFailure;
  Run run(options_, natives_, app, firstFrameShown_);
  return run.execute(std::move(script));
}

}  // namespace desktop
