// The game's application object: the host creates one and calls its life-cycle steps.
#pragma once

namespace stagekit {

// Bits the drawing surface is asked for.
struct GLContextAttrs {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
  int depthBits = 24, stencilBits = 8;
};

class Application {
 public:
  // Makes this the one application object.
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The one application object, or null.
  static Application* getInstance();

  // Sets the surface attributes (the host reads them before it makes the surface).
  virtual void initGLContextAttrs() {}
  // The launch step: set up the director and run the first scene. False aborts the launch.
  virtual bool applicationDidFinishLaunching() = 0;
  // The app goes to the background / comes back.
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

 private:
  Application* previous_ = nullptr;
};

}  // namespace stagekit
