// The column of tool slots at the left edge of the care and doctor screens, its two scroll
// buttons (care) and the auto-complete button.
//
// A member of its screen (`ToolColumn column{this, kCareColumn, &toolBusy};`), configured by
// the screen's row. `columnLayer` (z 25) holds the slots; each slot holds its icon and, for a
// tool sold in the shop, its lock. The scroll buttons and the auto-complete button sit in
// menus on the owner. The column reads the owner's `toolBusy` (slots and scroll buttons ignore
// taps while it is not 0); the owner hit-tests the slots itself with `slotHit`.
//
// Scrolling (care): four slots show at a time, `firstVisibleSlot` to `nextHiddenSlot` - 1;
// the others are at scale 0 (an empty box: no pick). Each scroll slides the layer 180 design
// units per step to the row the slots stand at; a new slide stops a running one, so fast taps
// never leave the column between rows. Scrolling down with slot 12 showing calls
// `onScrollPastLast` instead (the care food panel).
//
// The auto-complete button lies sunk under the backdrop (z -1, disabled) until `desableTool`
// raises it (z 504, enabled); `enableTool` sinks it again. It pulses for ever either way.
#pragma once

#include <array>
#include <functional>

#include "core/ScreenScale.h"
#include "stagekit/Geometry.h"
#include "stagekit/Menu.h"

namespace stagekit {
class Layer;
class Node;
class Sprite;
}  // namespace stagekit

// What tells one screen's column apart.
struct ToolColumnRow {
  int slotCount;           // 12 care, 4 doctor
  const char* iconFormat;  // the icon picture of slot i ("%d")
  // Slots with a lock, and the ShopToolNumber whose purchase removes it (0 ends the list).
  std::array<int, 3> lockSlots;
  std::array<int, 3> lockTools;
  float lockScale;
  stagekit::Vec2 lockOffset;  // from the slot's content centre, in its own units
  int dimmedIcon;             // the icon dimmed at creation and by enableTool (0: none)
  bool scrolls;               // four slots at a time with scroll buttons (care)
};

class ToolColumn {
 public:
  static constexpr int kMaxSlots = 12;
  static constexpr int kVisibleSlots = 4;
  static constexpr int kLayerZ = 25;
  static constexpr int kSlotZ = 20;
  static constexpr int kLockZ = 10;
  static constexpr stagekit::Vec2 kFirstSlot{112, 775};
  static constexpr float kSlotSpacing = 180;
  static constexpr stagekit::Vec2 kNextAt{116, 114};
  static constexpr stagekit::Vec2 kPrevAt{116, 892};
  static constexpr stagekit::Vec2 kAutoCompleteAt{670, 145};
  static constexpr stagekit::Vec2 kAutoCompleteSmallAt{670, 165};
  static constexpr int kSunkZ = -1;
  static constexpr int kRaisedZ = 504;
  static constexpr uint8_t kDim = 100;
  static constexpr int kSlideActionTag = 4104;

  ToolColumn(stagekit::Node* owner, const ToolColumnRow& row, const int* toolBusy)
      : owner_(owner), row_(row), toolBusy_(toolBusy) {}
  ToolColumn(const ToolColumn&) = delete;
  ToolColumn& operator=(const ToolColumn&) = delete;

  // Builds the layer, the slots with their icons and locks, and (care) the scroll buttons.
  void createToolPanalMethod();
  // The auto-complete button in its menu at z -1, disabled, calling `onTap`; then its pulse.
  void buildAutoCompleteButton(const stagekit::MenuCallback& onTap);
  void startAutoCompletePulse();

  // Scroll buttons (care).
  void nextButton();
  void prevButton();

  // Dims every icon; with `raiseAutoComplete` also raises and enables the auto-complete button.
  void desableTool(bool raiseAutoComplete);
  // Sinks and disables the auto-complete button (care) and lights every icon, but leaves
  // the row's dimmed icon dim when `keepDimmedIcon`.
  void enableTool(bool keepDimmedIcon, bool sinkAutoComplete = true);

  // Slides the slots one window width out to the left (or back) within 0.3 s, with the scroll
  // buttons when `withScrollButtons`; the layer lands on its scroll row.
  void slideOut(bool out, bool withScrollButtons);
  bool isOut() const { return out_; }
  // Whether the scroll buttons take touches. A panel that opens over them while they stay in
  // place turns them off, so its own buttons drawn over them get the taps.
  void setScrollTouch(bool on);

  // The point of a touch in `columnLayer`'s space, for slotHit.
  stagekit::Vec2 columnPoint(const stagekit::Vec2& glPoint) const;
  // Slot `slot` (1 based) contains `columnPoint` (a slot at scale 0 contains nothing).
  bool slotHit(int slot, const stagekit::Vec2& columnPoint) const;
  // The layer's position for the current scroll row and side.
  stagekit::Vec2 restingPosition() const;

  // Called by nextButton when slot 12 already shows (the care food panel).
  std::function<void()> onScrollPastLast;

  stagekit::Layer* columnLayer = nullptr;
  // Index i is slot / icon i; index 0 is unused.
  std::array<stagekit::Sprite*, kMaxSlots + 1> toolSlots{};
  std::array<stagekit::Sprite*, kMaxSlots + 1> toolIcons{};
  // The locks in the order of the row, and the ShopToolNumber of each.
  std::array<stagekit::Sprite*, 3> columnLocks{};
  int firstVisibleSlot = 1;
  int nextHiddenSlot = 5;
  stagekit::MenuItemImage* columnNextItem = nullptr;
  stagekit::Menu* columnNextMenu = nullptr;
  stagekit::MenuItemImage* columnPrevItem = nullptr;
  stagekit::Menu* columnPrevMenu = nullptr;
  stagekit::MenuItemImage* autoCompleteButton = nullptr;
  stagekit::Menu* autoCompleteMenu = nullptr;

 private:
  bool busy() const { return toolBusy_ && *toolBusy_ != 0; }
  void hideSlot(int slot);
  void revealSlot(int slot);
  void slideTo(stagekit::Node* node, stagekit::Vec2 target, float seconds);

  stagekit::Node* owner_;
  ToolColumnRow row_;
  const int* toolBusy_;
  ScreenScale f_;
  bool out_ = false;
};
