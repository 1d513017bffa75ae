/*
 * Builds one test game per case and pushes it over a plain host scene, so that leaving the game
 * has somewhere to return to. newCase() clears what the last case left, and start() builds from
 * the row as it stands then.
 */
#include "game/minigames/frame/FrameFixture.h"

#include "core/PersistentKeys.h"
#include "minigames/numbersum/SumOn_Playarea.h"
#include "stagekit/Layer.h"
#include "stagekit/Scene.h"
#include "support/GameGlobals.h"

using namespace stagekit;

namespace frame_test {

// The number-sum game's row, the frame's plainest configuration, played by the test game.
MiniGameFrameRow referenceRow() {
  MiniGameFrameRow row = kSumOnFrame;
  row.name = "FrameTestGame";
  row.scene = &FrameTestGame::scene;
  return row;
}

FrameFixture::FrameFixture() {
  FrameTestGame::instances = 0;
}

void FrameFixture::newCase() {
  // The old game is let go before its director is replaced.
  keptGame_.reset();
  game = nullptr;
  restartDirector();
  row = referenceRow();
  test::GameGlobalsGuard::setLaunchValues();
  services.audio().clearCalls();
  bridge.clear();
  FrameTestGame::instances = 0;
  row.helpKey->write(false);
}

FrameTestGame* FrameFixture::start() {
  // Passes the address of the member, not a copy, so changes to the row belong between newCase()
  // and start().
  FrameTestGame::nextRow = &row;
  host = Scene::create();
  host->addChild(Layer::create());
  director->runWithScene(host);
  frames(1);
  Scene* scene = FrameTestGame::scene();
  game = dynamic_cast<FrameTestGame*>(scene->getChildren().front());
  // Taken before the push, so the game outlives its scene when that is popped.
  keptGame_ = game;
  director->pushScene(scene);
  frames(1);
  return game;
}

FrameTestGame* FrameFixture::runningGame() const {
  return screen<FrameTestGame>();
}

}  // namespace frame_test
