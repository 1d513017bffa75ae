/*
 * Keeps one current application pointer and one set of GL context attributes in function-local
 * statics. A new object saves the pointer it displaces, and its destructor restores that pointer
 * if the object is still current.
 */
#include "stagekit/Application.h"

namespace stagekit {

namespace {
Application*& liveApplication() {
  static Application* live = nullptr;
  return live;
}
GLContextAttrs& contextAttrs() {
  static GLContextAttrs attrs;
  return attrs;
}
}  // namespace

Application::Application() : previous_(liveApplication()) {
  liveApplication() = this;
}

Application::~Application() {
  if (liveApplication() == this) liveApplication() = previous_;
}

Application* Application::getInstance() {
  return liveApplication();
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
  contextAttrs() = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
  return contextAttrs();
}

}  // namespace stagekit
