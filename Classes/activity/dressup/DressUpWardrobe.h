// The dress-up screen's wardrobe: the panel at the left edge, five category buttons (ribbon,
// cap, dress, goggles, shoes) with their labels and locks, the item each category puts on the
// monkey and the particle burst of each press.
//
// What is worn lives in the five ActivityProgress globals (`Reben_var`, `Cap_var`,
// `Dress_var`, `Gogals_var`, `Shoes_var`: 0 nothing, 1 to 15 an item), not here, so it
// survives leaving and re-entering the screen; build() puts on again what they hold.
//
// The press rule, per category with worn index v and shop tool N: the first-wear sound when v
// is 0, then the apply sound; 15 wraps to 0; then, when v is 3 or more and tool N is not
// owned, the category's lock shows and the press is refused (v unchanged, the owner opens the
// tool shop); otherwise v goes up by one, the item shows, and every item but 15 comes with a
// particle burst.
//
// Ownership: the nodes hang on the owner screen, on its monkey's face plate, face layer and
// root, and on the buttons; the scene graph owns them and the handles here do not, but for the
// latest burst of each category, which is held here (it removes itself from the scene when done).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "activity/dressup/DressUpLayout.h"
#include "core/ScreenScale.h"
#include "stagekit/ParticleSystem.h"
#include "stagekit/Ref.h"

namespace stagekit {
class Menu;
class MenuItemImage;
class Node;
class Sprite;
}  // namespace stagekit

class CharacterRig;

// The worn-item global of a category.
int& wornIndex(WardrobeCategory category);

class DressUpWardrobe {
 public:
  // What a press did.
  enum class Press { Dressed, Refused };
  using Tap = std::function<void(WardrobeCategory)>;

  // Builds the panel and the five buttons on `screen` (each tap calls `onTap` with its
  // category).
  void buildPanel(stagekit::Node* screen, const ScreenScale& f, const Tap& onTap);
  // Creates the five hidden locks, one on each button.
  void buildLocks();
  // Creates the worn-item sprites on the monkey and puts on what the globals hold: no sound,
  // no particles; the lock of a category worn past item 2 shows.
  void buildWornItems(CharacterRig& monkey);

  // The press rule of one category (see the top of this file).
  Press press(WardrobeCategory category);

  // After a capture: each lock shows only while its category is worn past item 2.
  void showLocksOfWornPastFree();
  // The bursts still playing on the screen (of any press, not only each category's latest).
  std::vector<stagekit::Node*> runningBursts() const;

  // Handles by WardrobeCategory number 1 to 5 (index 0 unused).
  stagekit::Sprite* wardrobePanel = nullptr;
  std::array<stagekit::MenuItemImage*, 6> categoryButtons{};
  std::array<stagekit::Menu*, 6> categoryMenus{};
  std::array<stagekit::Sprite*, 6> categoryLabels{};
  std::array<stagekit::Sprite*, 6> wornItems{};
  // The latest burst of each category; a burst leaves the scene by itself once its last
  // particle has died, so the entry keeps it alive for as long as it is the latest.
  std::array<stagekit::RefPtr<stagekit::ParticleSystem>, 6> wardrobeParticles{};
  std::array<stagekit::Sprite*, 6> wardrobeLocks{};

 private:
  // Shows item `index` of the category on its worn sprite.
  void wear(WardrobeCategory category, int index);
  void burst(WardrobeCategory category);

  stagekit::Node* screen_ = nullptr;
  ScreenScale f_;
};
