// A node that holds many sprites of one picture (tiled backgrounds): it keeps the picture, and
// sprites made from its texture are added to it as children. It draws nothing of its own; its
// children draw as any node's do, and the renderer already batches quads of one texture, so
// the batch is about sharing the picture, not about speed.
//
// It stands at its position with anchor (0, 0) and no size, like a plain node. The capacity is
// the number of sprites it is sized for; more may be added (it grows).
#pragma once

#include <string>

#include "stagekit/Node.h"
#include "stagekit/Texture.h"

namespace stagekit {

class SpriteBatchNode : public Node {
 public:
  static constexpr unsigned kDefaultCapacity = 29;

  // From a picture name or path; a missing picture gives the source's placeholder (and its one
  // error line), never null.
  static SpriteBatchNode* create(const std::string& nameOrPath,
                                 unsigned capacity = kDefaultCapacity);
  static SpriteBatchNode* createWithTexture(Texture* texture, unsigned capacity = kDefaultCapacity);

  bool initWithFile(const std::string& nameOrPath, unsigned capacity);
  bool initWithTexture(Texture* texture, unsigned capacity);

  // The shared picture: make the batch's sprites with Sprite::createWithTexture(getTexture()).
  Texture* getTexture() const { return texture_.get(); }
  unsigned getCapacity() const { return capacity_; }

 public:
  SpriteBatchNode() = default;

 private:
  RefPtr<Texture> texture_;
  unsigned capacity_ = kDefaultCapacity;
};

}  // namespace stagekit
