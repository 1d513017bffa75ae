// The screens that one screen opens without knowing it: the three care activities, the six
// mini-games, the portrait and finished picture that end the activity chain, and the home screen
// that the picker and the language popup go back to. One table (app/ScreenNavigation.cpp, the
// only file that knows every screen) names each screen with the function that makes its scene;
// a screen whose entry has no function is not built, and every step to it logs so and does
// nothing else. The declarations stand here, below every screen, so that any screen can open
// any other through the table without including it.
#pragma once

namespace stagekit {
class Layer;
class Scene;
}  // namespace stagekit

enum class Screen {
  // The care activities, opened by the activity picker's cards.
  CareView,
  DoctoreView,
  DressUp,
  // The mini-games, in MiniGameId order 1 to 6.
  FallDown,
  JumpingPig_Playarea,
  Bicycle_Playarea,
  Bubblel_Shooter,
  SumOn_Playarea,
  ShootTheJelly_Playarea,
  // The end of the activity chain: the portrait painted over the capture, the finished picture.
  Design_Portrait,
  GameCompliteScreen,
  // The home screen, where the picker's back key and a language choice lead.
  HelloWorld,
};

// The screen of MiniGameId 1 to 6; false outside that range.
bool miniGameScreen(int miniGameId, Screen& screen);

// The screen's class name, for logs.
const char* screenName(Screen screen);

// True when the table has a scene function for the screen.
bool isScreenBuilt(Screen screen);

// A new scene of the screen; null (with one log line) when the screen is not built yet or its
// scene cannot be made.
stagekit::Scene* createScreenScene(Screen screen);

// Replaces the running scene with the screen through a fade of `seconds`. False, with nothing
// changed, when the scene cannot be made.
bool replaceWithScreen(Screen screen, float fadeSeconds);

// Replaces the running scene with the screen at once (the activity chain). False, with
// nothing changed, when the scene cannot be made.
bool replaceWithScreenNow(Screen screen);

// Pushes the screen's scene over the running one. False, with nothing changed, when the scene
// cannot be made.
bool pushScreen(Screen screen);

// A new mini-game list layer (autoreleased), for a screen to add over itself; null when it
// cannot be made.
stagekit::Layer* createMiniGameList();
