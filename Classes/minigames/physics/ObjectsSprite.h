// A ledge of the falling game: a sprite with a static Box2D body whose fixtures come from the
// shape loader by name. The sprite does not follow its body: the owning game puts it at the
// body's position every frame, and destroys the body itself before it removes the sprite.
#pragma once

#include <string>

#include "stagekit/Sprite.h"

class b2Body;
class b2World;

class ObjectsSprite : public stagekit::Sprite {
 public:
  // A ledge sprite of the picture (the engine's placeholder when the picture is missing).
  static ObjectsSprite* create(const std::string& picture);
  using stagekit::Sprite::init;
  bool init(const std::string& picture) { return initWithFile(picture); }

  // Creates the static body at (x, y) design points and gives it the loaded shape `name`
  // (gbox2d::GB2ShapeCache); an unknown name leaves the body without fixtures, with a log
  // line. Does nothing but log without a world.
  void setBody(b2World* world, float x, float y, const char* name);
  b2Body* getBody() const { return body; }

  b2Body* body = nullptr;
};
