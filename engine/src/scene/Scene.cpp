/*
 * Gives a scene the director's window size, or 768 by 1024 without a director, and positions it by
 * its lower-left corner.
 */
#include "stagekit/Scene.h"

#include "stagekit/Director.h"

namespace stagekit {

Scene::Scene() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Scene* Scene::create() {
  return createAutoreleased<Scene>();
}

bool Scene::init() {
  Director* d = Director::getInstance();
  setContentSize(d ? d->getWinSize() : Size(768, 1024));
  return true;
}

}  // namespace stagekit
