// The frame every activity screen carries (care, doctor, dress-up, portrait): the settings
// button with its drop-down of home, sound and share, the Next and Previous buttons of the
// activity chain, the pulsing mini-game button with its badge, the screen capture behind
// Share, the locks of tools bought in the shop, the tool-shop popup of a locked tool, and the
// back key.
//
// Ownership. A member of its screen, configured by the screen's row and hooks:
//   ActivityFrame frame{this, CareLayout::kFrame};
// then in init(): frame.build(); (the care and doctor screens build their auto-complete
// button here) frame.buildMiniGameButton(); frame.removeLock() every frame; and just before
// the touch listener frame.listenForBackKey(). The buttons' menus are children of the owner,
// the badge a child of the mini-game button; the timers ("fun_settingTouchOn",
// "fun_settingTouchOff", "EnableKeyBack") are the owner's. The frame lets go of the tool shop
// it opened when the owner goes.
//
// The drop-down. While closed (settingState 1) Next and Previous stand right below the
// settings button; opening it (settingState 2) spins home, sound and share into those places
// and moves Next and Previous lower. Home, sound and share take taps only from 1.0 s after an
// opening tap until the frame after a closing tap. A tap stops the buttons' running spins
// and puts them back upright at their places before it starts its own. The owner may close
// the drop-down itself (`closeDropDown`) and hears when it opens (`hooks.dropDownOpened`), so
// that the drop-down's buttons never stand over a panel of the owner that is open.
//
// Leaving. Home and the back key lead to the activity picker, Next and Previous along the
// chain care, doctor, dress-up, portrait, finished picture (a screen not built yet logs so and
// the screen stays); each first stops all sound effects and the chain replaces the scene
// without a transition. The back key (6), enabled 2.0 s after creation, closes a live tool
// shop of this screen first, then a mini-game list, then a panel of the owner's, else leaves
// for the picker.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "activity/frame/ScreenCapture.h"
#include "core/ScreenScale.h"
#include "menus/shared/MiniGameBadge.h"
#include "core/ScreenNavigation.h"
#include "stagekit/Event.h"
#include "stagekit/Geometry.h"
#include "stagekit/Layer.h"
#include "stagekit/Menu.h"
#include "stagekit/Ref.h"

namespace stagekit {
class EventListenerKeyboard;
class Label;
class Node;
class Sprite;
}  // namespace stagekit

// The frame buttons, as bits of the row's per-button sets.
enum FrameButton : unsigned {
  kSettingsButton = 1u << 0,
  kHomeButton = 1u << 1,
  kSoundButton = 1u << 2,
  kShareButton = 1u << 3,
  kNextButton = 1u << 4,
  kPrevButton = 1u << 5,
};

// What tells one screen's frame apart.
struct ActivityFrameRow {
  // Where Next and Previous lead (hasPrev false: the screen has no Previous button).
  Screen next;
  bool hasPrev;
  Screen prev;
  // Next saves the screen capture first (dress-up, portrait).
  bool captureBeforeNext;
  // Next and Previous, closed and (when they follow the drop-down) open.
  stagekit::Vec2 nextAt, prevAt;
  bool chainFollowsDropDown;
  stagekit::Vec2 nextOpenAt, prevOpenAt;
  // The mini-game button on other windows and on the 320 x 480 one; the list's tag.
  stagekit::Vec2 miniGameAt, miniGameSmallAt;
  int miniGameListTag;
  // The tool shop a locked tool opens: kept in `held` (care shop1, dress-up shop3) or found by
  // `tag` (doctor 2001; 0 none).
  stagekit::RefPtr<stagekit::Layer>* held;
  int shopTag;
  // The back key: stops all effects before anything else (all but care), and the mini-game
  // list branch is taken on `isOpenMore` (care) rather than on a child with the list's tag.
  bool backStopsEffectsFirst;
  bool listByFlag;
  // On the 320 x 480 window, the buttons whose squash leaves out BtnScaleY when opening and
  // when closing, and whether the growing step keeps BtnScaleY vertically (dress-up).
  unsigned smallSquashPlainOpening;
  unsigned smallSquashPlainClosing;
  bool smallGrowKeepsBtnScaleY;
  // Where `removeLock` parks the lock of an owned tool (raw, in the lock's parent space).
  stagekit::Vec2 lockParking;
};

// The steps a screen adds around the frame's own.
struct ActivityFrameHooks {
  std::function<void()> beforeNext;
  std::function<void()> beforePrev;
  // Before Home and before the back key leaves for the picker.
  std::function<void()> beforeLeaving;
  std::function<void()> beforeMiniGame;
  // After the back key closed a mini-game list (care: the shower loop plays again).
  std::function<void()> listClosedByBack;
  // The back key's last step before leaving: the owner closes a panel of its own that is out
  // and answers true, so the press ends there (portrait: the paint or sticker panel).
  std::function<bool()> closePanelOnBack;
  // After a settings tap opened the drop-down (portrait: an open paint or sticker panel goes,
  // so home, sound and share never stand over a panel's buttons).
  std::function<void()> dropDownOpened;
};

class ActivityFrame {
 public:
  static constexpr const char* kClick = "setting button.mp3";
  static constexpr const char* kSettingsPicture = "setting-button.png";
  static constexpr const char* kHomePicture = "setting_menu.png";
  static constexpr const char* kSoundOnPicture = "setting_sound-on.png";
  static constexpr const char* kSoundOffPicture = "setting_sound-off.png";
  static constexpr const char* kSharePicture = "setting_share.png";
  static constexpr const char* kNextPicture = "setting_next.png";
  static constexpr const char* kPrevPicture = "setting_privios.png";
  static constexpr const char* kMiniGamePicture = "mini-game.png";
  static constexpr stagekit::Vec2 kSettingsAt{670, 960};
  static constexpr stagekit::Vec2 kHomeAt{670, 835};
  static constexpr stagekit::Vec2 kSoundAt{670, 710};
  static constexpr stagekit::Vec2 kShareAt{670, 585};
  static constexpr int kSettingsZ = 499;
  static constexpr int kHomeZ = 502;
  static constexpr int kSoundZ = 503;
  static constexpr int kButtonZ = 504;
  static constexpr int kToolShopZ = 1000;
  static constexpr int kMiniGameListZ = 5000;
  static constexpr int kBackKey = 6;
  static constexpr float kBackKeyDelay = 2.0f;
  static constexpr float kTouchOnDelay = 1.0f;
  // The badge on the mini-game button and its label.
  static constexpr const char* kBadgePicture = "minigameCounter.png";
  static constexpr stagekit::Vec2 kBadgeAt{91, 18};
  static constexpr int kBadgeZ = 3;
  static constexpr float kBadgeLabelSize = 50;
  static constexpr float kBadgeLabelLift = 3;
  // Spins: 0.3 s of turning and squashing to a line, 0.2 s of growing back with three hops.
  static constexpr float kSpinTurnSeconds = 0.3f;
  static constexpr float kSpinGrowSeconds = 0.2f;
  static constexpr float kSpinLine = 0.05f;
  static constexpr float kSpinHopHeight = 10;
  static constexpr int kSpinHops = 3;
  static constexpr int kSpinActionTag = 4101;
  // Where a button rests inside its menu (the menu carries the design point).
  static constexpr stagekit::Vec2 kButtonRest{0, 0};
  // The mini-game button's pulse; on the 320 x 480 window the buttons are 1.2 S.
  static constexpr float kPulseLow = 0.9f;
  static constexpr float kPulseHigh = 1.1f;
  static constexpr float kPulseHalfSeconds = 0.5f;
  static constexpr float kSmallWindowScale = 1.2f;

  ActivityFrame(stagekit::Layer* owner, const ActivityFrameRow& row) : owner_(owner), row_(row) {}
  ~ActivityFrame();
  ActivityFrame(const ActivityFrame&) = delete;
  ActivityFrame& operator=(const ActivityFrame&) = delete;

  // settingState 1; the settings, home, sound (off picture when `music` is 0), share, next
  // and (where the screen has it) previous buttons, each in its menu; home, sound and share
  // invisible and untouchable.
  void build();
  // The mini-game button with its badge, and its pulse (the 320 x 480 variant there).
  void buildMiniGameButton();
  // The back-key listener, disabled; EnableKeyBack once after 2.0 s.
  void listenForBackKey();

  // Button callbacks.
  void Setting();
  // Closes an open drop-down as a settings tap would, without its click (the tap that asks
  // for it has clicked already); a closed one stays as it is.
  void closeDropDown();
  void Menu();
  void Sound();
  void Share();
  void Next();
  void Prev();
  void MiniGame();
  // Timers.
  void fun_settingTouchOn();
  void fun_settingTouchOff();
  void EnableKeyBack();
  // The owner's key handler: the back key; other keys do nothing.
  void onKeyReleased(stagekit::EventKeyboard::KeyCode keyCode);

  // Registers the lock sprite of a tool sold in the shop (ShopToolNumber 1 to 12).
  void addLock(int shopToolNumber, stagekit::Node* lock);
  // Per frame: parks the locks of owned tools at the row's parking point.
  void removeLock();
  // The coin lock of a locked tool: isShopScreenOpen 1 and a new tool shop at z 1000 (an
  // earlier one of this screen is removed first). False when the shop cannot be made: then
  // nothing is added and no flag is set.
  bool openToolShop();
  // The tool shop this screen opened, while it is a child of the screen; else null.
  stagekit::Layer* liveToolShop() const;

  stagekit::Layer* owner() const { return owner_; }
  const ActivityFrameRow& row() const { return row_; }

  ActivityFrameHooks hooks;
  ScreenCapture capture;

  int settingState = 0;
  stagekit::MenuItemImage* settingsButton = nullptr;
  stagekit::Menu* settingsMenu = nullptr;
  stagekit::MenuItemImage* homeButton = nullptr;
  stagekit::Menu* homeMenu = nullptr;
  stagekit::MenuItemImage* soundButton = nullptr;
  stagekit::Menu* soundMenu = nullptr;
  stagekit::MenuItemImage* shareButton = nullptr;
  stagekit::Menu* shareMenu = nullptr;
  stagekit::MenuItemImage* chainNextButton = nullptr;
  stagekit::Menu* chainNextMenu = nullptr;
  stagekit::MenuItemImage* chainPrevButton = nullptr;
  stagekit::Menu* chainPrevMenu = nullptr;
  stagekit::MenuItemImage* miniGameButton = nullptr;
  stagekit::Menu* miniGameMenu = nullptr;
  stagekit::Sprite* badgeSprite = nullptr;
  stagekit::Label* badgeLabel = nullptr;
  MiniGameBadge miniGameBadge;
  stagekit::EventListenerKeyboard* backKeyListener = nullptr;

 private:
  struct Lock {
    int shopToolNumber;
    stagekit::Node* node;
  };
  stagekit::MenuItemImage* addButton(const char* picture, stagekit::Vec2 at, int z,
                                     void (ActivityFrame::*onTap)(), stagekit::Menu** menu);
  // The spins of the drop-down, on one button.
  void spinPop(stagekit::MenuItemImage* button, float angle, float delay, FrameButton which,
               bool opening);
  void spinShrink(stagekit::MenuItemImage* button, float delay);
  // Stops a button's running spin and puts it back upright at its resting place.
  void stopSpin(stagekit::MenuItemImage* button);
  void setDropDownTouch(bool on);
  // The closing half of a settings tap: the spins back and touch off on the next frame.
  void shutDropDown();
  // The buttons the drop-down spins, and Next and Previous when the screen moves them.
  std::vector<stagekit::MenuItemImage*> spunButtons() const;
  void leaveForPicker();
  void replaceAlongChain(Screen target);
  bool closeToolShopOnBack();
  bool closeListOnBack();

  stagekit::Layer* owner_;
  ActivityFrameRow row_;
  ScreenScale f_;
  std::vector<Lock> locks_;
};
