// The garden behind the monkey on the care, doctor and dress-up screens: sky, clouds, sun,
// shine, the far and near banks, a well, the water with its wave line and a river of two
// strips that flow to the right for ever; and the entry jingle of the care and doctor screens.
//
// A member of its screen (`GardenBackdrop backdrop{this};`), built first in the owner's init.
// Every sprite is a child of the owner at z 7 to 20, so the frame's pieces lie above it (tool
// column 25, hints 90, boards 100) and the sunk auto-complete button and hit areas below it.
// The river's actions and the jingle's timer ("entrySound") are the owner's and end with it.
#pragma once

#include "core/ScreenScale.h"
#include "stagekit/Geometry.h"

namespace stagekit {
class Node;
class Sprite;
}  // namespace stagekit

class GardenBackdrop {
 public:
  // The river: strip 1 starts at design (384, 255), strip 2 one picture width (2048) to its
  // left; each lap carries them 2040 design units right in 50 s and puts them back.
  static constexpr stagekit::Vec2 kRiverStart1{384, 255};
  static constexpr stagekit::Vec2 kRiverStart2{-1664, 255};
  static constexpr float kRiverLap = 2040;
  static constexpr float kRiverLapSeconds = 50.0f;
  // The timer key of the jingle on the owner.
  static constexpr const char* kEntrySoundKey = "entrySound";

  explicit GardenBackdrop(stagekit::Node* owner) : owner_(owner) {}
  GardenBackdrop(const GardenBackdrop&) = delete;
  GardenBackdrop& operator=(const GardenBackdrop&) = delete;

  // Creates the eleven pictures in their order and starts the river.
  void build();
  // End-of-lap callbacks: each strip back at its start point.
  void setriverPosition1();
  void setriverPosition2();

  // Schedules `entrySound` once after `delay` seconds on the owner.
  void scheduleEntrySound(const char* jingle, float delay);
  // Cancels a pending jingle (the chain buttons do, before they leave).
  void cancelEntrySound();
  // Plays the jingle once.
  void entrySound();

  stagekit::Sprite* bgShine = nullptr;
  stagekit::Sprite* skySprite = nullptr;
  stagekit::Sprite* cloudSprite = nullptr;
  stagekit::Sprite* sunSprite = nullptr;
  stagekit::Sprite* backView = nullptr;
  stagekit::Sprite* frontView = nullptr;
  stagekit::Sprite* wellSprite = nullptr;
  stagekit::Sprite* waterSprite = nullptr;
  stagekit::Sprite* waterWave = nullptr;
  stagekit::Sprite* riverStrip1 = nullptr;
  stagekit::Sprite* riverStrip2 = nullptr;

 private:
  void flow(stagekit::Sprite* strip, void (GardenBackdrop::*reset)());

  stagekit::Node* owner_;
  ScreenScale f_;
  const char* jingle_ = nullptr;
};
