/*
 * Builds a sprite and, whatever goes wrong with its picture or parent, still returns one, so
 * screens can use the result directly.
 */
#include "core/createSprite.h"

#include "core/ScreenScale.h"
#include "stagekit/Layer.h"
#include "stagekit/Log.h"
#include "stagekit/Sprite.h"

namespace {
constexpr const char* kTag = "createSprite";
}

stagekit::Sprite* createSprite(stagekit::Node* parent, std::string file, float x, float y) {
  stagekit::Sprite* sprite = stagekit::Sprite::create(file);
  if (!sprite) {
    SK_LOGE(kTag, "could not make a sprite of %s; an empty one stands in", file.c_str());
    sprite = stagekit::Sprite::create();
  } else if (!sprite->getTexture() || sprite->getTexture()->isPlaceholder()) {
    SK_LOGE(kTag, "picture %s is missing; its placeholder is shown", file.c_str());
  }
  sprite->setPosition(x, y);
  // The cast gives null for a null parent too, so an unattached sprite keeps scale 1. Children of
  // other nodes are not given the window factors here.
  if (dynamic_cast<stagekit::Layer*>(parent)) {
    const ScreenScale scale = ScreenScale::current();
    sprite->setScaleX(scale.sx);
    sprite->setScaleY(scale.sy);
  }
  if (!parent) {
    SK_LOGE(kTag, "no parent for %s; the sprite is not attached", file.c_str());
    return sprite;
  }
  parent->addChild(sprite, 0);
  return sprite;
}
