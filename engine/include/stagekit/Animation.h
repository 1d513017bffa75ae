// Frame animations: a list of pictures shown one after another on a sprite.
//
// The first picture shows as soon as the animation starts, each further one after the delay
// per picture; the last one stays when it ends, and the sprite's former picture is not
// restored (unless asked). The sprite switches picture only when a frame boundary is crossed,
// so when two animations run on one sprite, the one that switched last shows.
#pragma once

#include <string>
#include <vector>

#include "stagekit/ActionInterval.h"

namespace stagekit {

class Sprite;

class Animation : public Ref {
 public:
  static Animation* create();
  // Pictures by name, each shown for `delayPerUnit` seconds.
  static Animation* createWithFileNames(const std::vector<std::string>& names, float delayPerUnit,
                                        unsigned loops = 1);
  bool init() { return true; }
  bool init(const std::vector<std::string>& names, float delayPerUnit, unsigned loops);

  // Appends one picture (a name the texture source resolves).
  void addSpriteFrameWithFile(const std::string& name);
  const std::vector<std::string>& getFrames() const { return frames_; }
  void setDelayPerUnit(float delay) { delayPerUnit_ = delay < 0 ? 0 : delay; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  // How many times the frames play (0 counts as 1).
  void setLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
  unsigned getLoops() const { return loops_; }
  // Whether the sprite gets its former picture back when the animation ends (default false).
  void setRestoreOriginalFrame(bool restore) { restoreOriginal_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginal_; }
  // frames x delay x loops.
  float getDuration() const;

 private:
  std::vector<std::string> frames_;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginal_ = false;
};

// Plays an Animation on a Sprite (any other node is left alone).
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  bool init(Animation* animation);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Animate* clone() const override;
  Animation* getAnimation() const { return animation_.get(); }

 private:
  RefPtr<Animation> animation_;
  long lastFrame_ = -1;  // index (over all loops) of the last picture switched to
  std::string originalPicture_;
};

}  // namespace stagekit
