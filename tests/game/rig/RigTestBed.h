// A small owner screen carrying one monkey, run on the shared headless harness (fixed-step
// clock, sized pictures without pixels, scripted random draws, recorded log) with recorded
// sounds.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rig/CharacterRig.h"
#include "stagekit/Layer.h"
#include "stagekit/RecordingAudioEngine.h"
#include "support/Harness.h"

namespace rigtest {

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
  static constexpr float kDt = stagekit::test::Harness::kFrame;

  RigTest();
  ~RigTest() override;

  // Builds an owner of `kind` in a window of `window` points (design resolution of the same
  // size, so SX, SY and S follow the window) and runs it.
  CharacterRig& build(RigOwner kind, stagekit::Size window = {768, 1024});
  // Steps the clock by whole frames of 1/60 s.
  void advanceFrames(int frames);
  void advance(float seconds);
  // Seconds since the owner started running.
  float now() const { return static_cast<float>(frames_) * kDt; }

  RigOwnerLayer* owner() const { return owner_; }
  CharacterRig& monkey() { return owner_->monkey(); }
  stagekit::ScriptedRandom& random() { return h_.random(); }

  stagekit::test::Harness h_;
  stagekit::RecordingAudioEngine audio_;

 private:
  stagekit::AudioEngine* previousAudio_;
  RigOwnerLayer* owner_ = nullptr;
  int frames_ = 0;
};

// The picture a sprite shows.
std::string picture(const stagekit::Node* node);

// The owner's name as a test-name part: "Home", "Care", "Doctor", "DressUp".
const char* ownerName(RigOwner owner);

}  // namespace rigtest
