#include "minigames/frame/SpritePool.h"

#include "stagekit/ActionInterval.h"

using namespace stagekit;

void resetToNewSprite(Sprite& sprite, const std::string& picture) {
  // What giving back did not (a sprite taken by a game that never gave it back, or one that
  // was only stopped): no actions, timers or children, not held by a pause.
  sprite.cleanup();
  sprite.removeAllChildren();
  if (sprite.isPaused()) sprite.resume();
  sprite.setPosition(Vec2::ZERO);
  sprite.setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  sprite.setIgnoreAnchorPointForPosition(false);
  sprite.setScale(1, 1);
  sprite.setRotation(0);
  sprite.setVisible(true);
  sprite.setOpacity(255);
  sprite.setColor(Color3B::WHITE);
  sprite.setTag(Node::INVALID_TAG);
  if (!sprite.getName().empty()) sprite.setName(std::string());
  sprite.setLocalZOrder(0);
  sprite.setUserData(nullptr);
  sprite.setFlippedX(false);
  sprite.setFlippedY(false);
  sprite.setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
  // Last, as a new sprite's picture comes after its defaults: the whole picture, its size, and
  // the blend its pixels want.
  sprite.setTexture(picture);
}

void enterRoom(Node& room, Sprite& sprite) {
  room.addChild(&sprite);
  sprite.runAction(DelayTime::create(1));
}

void leaveRoom(Sprite& sprite) {
  sprite.removeFromParentAndCleanup(true);
}
