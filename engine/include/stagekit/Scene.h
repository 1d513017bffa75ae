// The root of a screen: a node filling the window, run by the director.
#pragma once

#include "stagekit/Node.h"

namespace stagekit {

class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

 public:
  Scene();
};

// A new scene holding one new layer of type L, the whole of a screen's `scene()`; null when
// either cannot be made, so the caller stays on the screen it is on.
template <class L>
Scene* sceneWith() {
  Scene* scene = Scene::create();
  L* layer = L::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

}  // namespace stagekit
