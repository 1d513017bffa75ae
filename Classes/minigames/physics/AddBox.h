// A number box of the number-sum game: a sprite with a dynamic Box2D box body and the number
// it carries. The sprite does not follow its body: the owning game puts it at the body's
// position every frame. The world owns the body; neither the sprite nor its death destroys it.
#pragma once

#include <string>

#include "stagekit/Sprite.h"

class b2Body;
class b2World;

class AddBox : public stagekit::Sprite {
 public:
  // A box sprite of the picture (the engine's placeholder when the picture is missing).
  static AddBox* create(const std::string& picture);
  using stagekit::Sprite::init;
  bool init(const std::string& picture) { return initWithFile(picture); }

  // Stores `number` and creates the dynamic bullet body at (x, y) design points: one box
  // fixture 4 SX by 4.7 SY metres (SX, SY the window's design factors), friction 1.0,
  // restitution 0.5, a mass of 1 kg and a fixed rotation. Does nothing but log without a world.
  void setBody(b2World* world, float x, float y, int number);
  b2Body* getBody() const { return body; }
  bool isExist() const { return exist; }
  // Marks the box gone; its body and sprite stay as they are.
  void death() { exist = false; }

  int value = 0;
  bool exist = true;
  b2Body* body = nullptr;
};
