/*
 * Makes a ledge sprite and, as a separate step, a static Box2D body at the converted position,
 * with fixtures looked up by name in the process-wide shape loader, so the shape file has to be
 * read before setBody runs.
 */
#include "minigames/physics/ObjectsSprite.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "minigames/physics/GB2ShapeCache-x.h"
#include "minigames/physics/PhysicsScale.h"
#include "stagekit/Log.h"
#include "stagekit/Ref.h"

namespace {
constexpr const char* kTag = "ObjectsSprite";
}

ObjectsSprite* ObjectsSprite::create(const std::string& picture) {
  if (ObjectsSprite* sprite = stagekit::createAutoreleased<ObjectsSprite>(picture)) return sprite;
  SK_LOGE(kTag, "could not make a ledge of %s; an empty one stands in", picture.c_str());
  return stagekit::createAutoreleased<ObjectsSprite>();
}

void ObjectsSprite::setBody(b2World* world, float x, float y, const char* name) {
  // Box2D refuses to create bodies during a step, so a locked world is turned away here and `body`
  // keeps its value.
  if (!world || world->IsLocked() || !name) {
    SK_LOGE(kTag, "no world or shape name for a ledge");
    return;
  }
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position.Set(physics::toMeters(x), physics::toMeters(y));
  body = world->CreateBody(&def);
  gbox2d::GB2ShapeCache::getInstance()->addFixturesToBody(body, name);
}
