// A small owner screen carrying one monkey, on the fixed-step clock, with pictures that only
// have sizes, scripted random draws and recorded sounds.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "rig/CharacterRig.h"
#include "stagekit/Director.h"
#include "stagekit/Layer.h"
#include "stagekit/Random.h"
#include "stagekit/RecordingAudioEngine.h"
#include "stagekit/Texture.h"

namespace rigtest {

// Pictures of a fixed size (100 x 100 unless set), so sprites have sizes without files.
class SizedPictures : public stagekit::TextureSource {
 public:
  stagekit::RefPtr<stagekit::Texture> getTexture(const std::string& name) override;
  void setSize(const std::string& name, stagekit::Size size) { sizes_[name] = size; }

 private:
  std::map<std::string, stagekit::Size> sizes_;
};

// The owner: a layer that builds its monkey in init(), as the screens do.
class RigOwnerLayer : public stagekit::Layer {
 public:
  static RigOwnerLayer* create(RigOwner kind);
  bool init(RigOwner kind);
  CharacterRig& monkey() { return *monkey_; }

 private:
  std::optional<CharacterRig> monkey_;
};

class RigTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  RigTest();
  ~RigTest() override;

  // Builds an owner of `kind` in a window of `window` design points and runs it.
  CharacterRig& build(RigOwner kind, stagekit::Size window = {768, 1024});
  // Steps the clock by whole frames of 1/60 s.
  void advanceFrames(int frames);
  void advance(float seconds);
  // Seconds since the owner started running.
  float now() const { return static_cast<float>(frames_) * kDt; }
  // Steps frame by frame until `done` holds or `limit` seconds pass; returns the time it held.
  template <class F>
  float advanceUntil(F done, float limit) {
    while (!done()) {
      if (now() > limit) return -1;
      advanceFrames(1);
    }
    return now();
  }

  RigOwnerLayer* owner() const { return owner_; }
  CharacterRig& monkey() { return owner_->monkey(); }

  std::unique_ptr<stagekit::Director> director_;
  SizedPictures pictures_;
  stagekit::ScriptedRandom random_;
  stagekit::RecordingAudioEngine audio_;

 private:
  RigOwnerLayer* owner_ = nullptr;
  int frames_ = 0;
};

// The picture a sprite shows.
std::string picture(const stagekit::Node* node);

}  // namespace rigtest
