// The two popups that the home screen and the activity picker open over themselves, the
// mini-game list (z 5000) and the language popup (z 100000), each under the screen's own tag,
// and the first step of those screens' back key, which closes one of them.
#pragma once

namespace stagekit {
class Layer;
}

// What tells one screen's popups apart.
struct PopupSlots {
  int miniGameListTag;
  // The `isShowMoreButton` value of a list this screen opens (1 home screen, 2 picker).
  int listOpener;
  int languagePopupTag;
  // The home screen tells the Java side it shows again when its back key closes a popup.
  bool reportsHomeScreen;
};

// The mini-game list stands at this z over every host, the not-enough-coins popup included.
inline constexpr int kMiniGameListZ = 5000;
inline constexpr int kLanguagePopupZ = 100000;
// On every device once start-up has ended (`isIphonneeeee`), the popup is squeezed to 0.8 of
// its height about the window's horizontal centre line.
inline constexpr float kLanguagePopupScaleY = 0.8f;

// Hides the promotion button, clicks, and adds a new mini-game list; the list flags
// (`isShowMoreButton`, `isOpenMore`, `isComeFromToolsShopScreen`) are set only when the list
// could be made. False, with one error line, when it could not.
bool openMiniGameList(stagekit::Layer* host, const PopupSlots& slots);

// Adds a new mini-game list to `host` at z 5000 under `tag`, opened by `opener` (the
// `isShowMoreButton` value); the list flags are set only when the list could be made. False,
// with one error line, when it could not. openMiniGameList and the activity frame share it.
bool addMiniGameList(stagekit::Layer* host, int tag, int opener);

// Hides the promotion button, clicks, and adds a new language popup. False, with one error
// line, when it could not be made.
bool openLanguagePopup(stagekit::Layer* host, const PopupSlots& slots);

// The back key's first step: stops all sound effects, then removes the first child with the
// list's tag (a list parked by its own close button counts; `isOpenMore` := 0), else the
// first child with the popup's tag (the promotion button shows again). False when the screen
// has neither, so the key goes on to the screen's own step.
bool closePopupOnBack(stagekit::Layer* host, const PopupSlots& slots);
