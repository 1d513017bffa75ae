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

}  // namespace stagekit
