#include "minigames/physics/AddBox.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "core/ScreenScale.h"
#include "minigames/physics/PhysicsScale.h"
#include "stagekit/Log.h"
#include "stagekit/Ref.h"

namespace {
constexpr const char* kTag = "AddBox";
// Half the box's width and height in metres at the design size.
constexpr float kHalfWidth = 2.0f;
constexpr float kHalfHeight = 2.35f;
constexpr float kFriction = 1.0f;
constexpr float kRestitution = 0.5f;
constexpr float kMass = 1.0f;
}  // namespace

AddBox* AddBox::create(const std::string& picture) {
  if (AddBox* box = stagekit::createAutoreleased<AddBox>(picture)) return box;
  SK_LOGE(kTag, "could not make a box of %s; an empty one stands in", picture.c_str());
  return stagekit::createAutoreleased<AddBox>();
}

void AddBox::setBody(b2World* world, float x, float y, int number) {
  value = number;
  if (!world || world->IsLocked()) {
    SK_LOGE(kTag, "no world to put the box of %d in", number);
    return;
  }
  const ScreenScale scale = ScreenScale::current();
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(physics::toMeters(x), physics::toMeters(y));
  def.bullet = true;
  // A box weighs 1 kg and never turns: what a density-0 box body used to get from Box2D,
  // whose 2.4 leaves such a body massless, so gravity would not move it. Here the density
  // spreads the 1 kg over the box and the rotation is fixed.
  def.fixedRotation = true;
  body = world->CreateBody(&def);

  b2PolygonShape box;
  box.SetAsBox(kHalfWidth * scale.sx, kHalfHeight * scale.sy);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.friction = kFriction;
  fixture.restitution = kRestitution;
  fixture.density = kMass / (4 * kHalfWidth * scale.sx * kHalfHeight * scale.sy);
  body->CreateFixture(&fixture);
}
