// The first scene's screen. A plain placeholder until the home screen takes its place.
#pragma once

#include "stagekit/Layer.h"
#include "stagekit/Scene.h"

class HelloWorld : public stagekit::Layer {
 public:
  // A new scene holding a new HelloWorld layer.
  static stagekit::Scene* scene();
  bool init() override;
  SK_CREATE_FUNC(HelloWorld)
};
