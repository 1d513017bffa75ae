// A headless stage for the activity screens: the menu fixture's director, clock, recording
// audio, host bridge and store, with the real asset pack's pictures (so hit areas have their
// real sizes) and the activity globals at their launch values, restored afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/menus/shared/MenuFixture.h"
#include "activity/care/CareView.h"
#include "stagekit/TextureCache.h"

namespace activity_test {

class CareFixture : public menus_test::MenuFixture {
 protected:
  CareFixture();
  ~CareFixture() override;

  // A fresh director with the asset pack's pictures.
  void restart();
  // Runs a new care screen as the first scene and lets one frame pass.
  CareView* openCare();
  // The running care screen, or null.
  CareView* care() const { return screen<CareView>(); }

  // The harness's touch calls for finger 1 (each heard in its own frame), at design points.
  void press(stagekit::Vec2 at);
  void moveTo(stagekit::Vec2 at);
  // The lift, or the system's cancel of the touch while `cancelsTouches` is set.
  void release(stagekit::Vec2 at);
  bool cancelsTouches = false;
  // A node's centre in world (design) space.
  static stagekit::Vec2 worldCentre(const stagekit::Node* node);

  int playCount(const char* sound) { return services.audio().playCount(sound); }
  // The effect id still plays.
  bool playing(unsigned id);
  // The names of the looping effects that play now.
  std::vector<std::string> loopsPlaying();
  // The picture a sprite shows (its file name), "" for a node without one.
  static std::string pictureOf(const stagekit::Node* node);

  // --- Playing the tools as a player would (public, for tables of phases) ---------------
 public:
  // Scrolls the column until `slot` shows and returns its centre.
  stagekit::Vec2 showSlot(int slot);
  // A touch down on the slot, moves that bring the tool's hit area (held at `hitOffset` from
  // the finger) onto each target in turn, and the touch up.
  void work(int slot, stagekit::Vec2 hitOffset, const std::vector<stagekit::Node*>& targets);
  // The same from a touch that begins away from the column (the tool is already picked).
  void workPicked(stagekit::Vec2 hitOffset, const std::vector<stagekit::Node*>& targets);
  // `count` moves that jiggle about a point.
  void jiggle(stagekit::Vec2 at, int count);
  // Each phase done by hand, from its pick to its finish.
  void vacuumAll();
  void dustAll();
  void brushAll();
  void shampooAll();
  void spongeAll();
  void rinseAll();
  void towelAll();
  void dryerAll();
  void combAll();
  void cutterAll();
  // The cutter's work to its finish, without the wait after it.
  void cutterWork();
  void pluckerAll();
  // The targets of a kind, as a list.
  template <std::size_t N>
  static std::vector<stagekit::Node*> all(const std::array<stagekit::Sprite*, N>& sprites) {
    return {sprites.begin() + 1, sprites.end()};
  }

  // A point away from every button and target.
  static constexpr stagekit::Vec2 kAside{740, 40};

  stagekit::TextureCache pictures{{SK_RESOURCES_DIR}};
};

}  // namespace activity_test
