// A small owner screen carrying one monkey, run on the shared headless harness (fixed-step
// clock, sized pictures without pixels, scripted random draws, recorded log) with recorded
// sounds; the game's globals and the audio engine go back as they were.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rig/CharacterRig.h"
#include "stagekit/Layer.h"
#include "stagekit/RecordingAudioEngine.h"
#include "support/GameGlobals.h"
#include "support/Harness.h"
#include "support/ServiceInstall.h"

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

  // Builds an owner of `kind` in a window of `window` points (design resolution of the same
  // size, so SX, SY and S follow the window) and runs it.
  CharacterRig& build(RigOwner kind, stagekit::Size window = {768, 1024});
  // The harness's clock: whole frames of 1/60 s, and the frames nearest to `seconds`.
  void advanceFrames(int frames);
  void advance(float seconds);
  // Seconds since the owner started running.
  float now() const { return static_cast<float>(h_.elapsed() - startedAt_); }

  RigOwnerLayer* owner() const { return owner_; }
  CharacterRig& monkey() { return owner_->monkey(); }
  stagekit::ScriptedRandom& random() { return h_.random(); }

  stagekit::test::GameGlobalsGuard globals_;
  stagekit::RecordingAudioEngine audio_;
  stagekit::test::ServiceInstall<stagekit::AudioEngine> audioInstalled_{&audio_};
  stagekit::test::Harness h_;

 private:
  RigOwnerLayer* owner_ = nullptr;
  double startedAt_ = 0;
};

// The picture a sprite shows.
std::string picture(const stagekit::Node* node);

// The owner's name as a test-name part: "Home", "Care", "Doctor", "DressUp".
const char* ownerName(RigOwner owner);

}  // namespace rigtest
