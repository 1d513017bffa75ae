/*
 * Sets up a node that records one texture and a capacity; both create routes end in
 * initWithTexture, which fills in the two fields.
 */
#include "stagekit/SpriteBatchNode.h"

#include "stagekit/Director.h"
#include "stagekit/Log.h"

namespace stagekit {

SpriteBatchNode* SpriteBatchNode::create(const std::string& nameOrPath, unsigned capacity) {
  SpriteBatchNode* batch = createAutoreleased<SpriteBatchNode>();
  if (batch) batch->initWithFile(nameOrPath, capacity);
  return batch;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, unsigned capacity) {
  SpriteBatchNode* batch = createAutoreleased<SpriteBatchNode>();
  if (batch) batch->initWithTexture(texture, capacity);
  return batch;
}

bool SpriteBatchNode::initWithFile(const std::string& nameOrPath, unsigned capacity) {
  Director* director = Director::getInstance();
  TextureSource* source = director ? director->getTextureSource() : nullptr;
  if (!source) {
    SK_LOGE("SpriteBatchNode", "no texture source to load \"%s\"; the batch has no picture",
            nameOrPath.c_str());
    // Goes on with a null texture, so the caller still gets a batch object with its capacity set.
    return initWithTexture(nullptr, capacity);
  }
  RefPtr<Texture> texture = source->getTexture(nameOrPath);
  return initWithTexture(texture.get(), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture* texture, unsigned capacity) {
  texture_ = RefPtr<Texture>(texture);
  // Zero stands for the default capacity and is not stored as such.
  capacity_ = capacity == 0 ? kDefaultCapacity : capacity;
  return true;
}

}  // namespace stagekit
