// A headless stage for the arcade games: the menu fixture's harness, services and globals, with
// the real pictures of the asset pack (their sizes are the games' hit boxes), and touch and tilt
// helpers.
#pragma once

#include <gtest/gtest.h>

#include "core/PersistentKeys.h"
#include "game/menus/shared/MenuFixture.h"
#include "stagekit/TextureCache.h"

namespace arcade_test {

class ArcadeFixture : public menus_test::MenuFixture {
 protected:
  ArcadeFixture();

  // Runs a new scene of the game with its how-to-play flag as given (false: the game starts
  // during its creation) and returns the game layer.
  template <class Game>
  Game* open(const BoolKey& help, bool showHowToPlay = false) {
    help.write(showHowToPlay);
    run(Game::scene());
    return screen<Game>();
  }
  // A fresh director for the next case of a table: pictures and globals as at the start, no
  // sound playing or recorded.
  void nextCase();

  // One touch phase at a design point, then one frame.
  void down(float x, float y) { h.touchDown(x, y); }
  void move(float x, float y) { h.touchMove(x, y); }
  void up(float x, float y) { h.touchUp(x, y); }
  void cancel(float x, float y) { h.touchCancel(x, y); }
  // One accelerometer reading (g), then one frame.
  void tilt(double x, double y);
  // `seconds` of a held tilt read at the desktop's default rate, 50 readings a second.
  void holdTilt(double x, double y, float seconds);

  // How many times the effect `name` was played so far.
  int played(const std::string& name) { return services.audio().playCount(name); }

  stagekit::TextureCache pictures;
};

}  // namespace arcade_test
