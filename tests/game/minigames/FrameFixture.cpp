/*
 * Puts a FrameTestGame, set up by a row of settings, on top of a plain host scene so tests can
 * drive it. newCase brings the settings, globals, recorded calls and director back to a known
 * start, and start then builds the two scenes. The row member links the two steps: newCase refills
 * it and start points the game class at it.
 */
#include "FrameFixture.h"

#include "core/PersistentKeys.h"
#include "stagekit/Layer.h"
#include "stagekit/Scene.h"
#include "support/GameGlobals.h"

using namespace stagekit;

namespace frame_test {

MiniGameFrameRow referenceRow() {
  // The target and the reward limit go together: with whole scores, 60 is the first one above 59.
  return {
      .name = "FrameTestGame",
      .scene = &FrameTestGame::scene,
      .score = ScoreHolder::var_score,
      .time = TimeHolder::var_timer,
      .targetText = "60",
      .rewardAbove = 59,
      .helpKey = &PersistentKeys::SumOnHelp,
      .hintPicture = "Hint_Sumon.png",
      .highScoreKey = &PersistentKeys::SumOn_PlayareaHighScore,
      .countdownPeriod = 1.0f,
      .tilt = false,
      .pausePhase = PausePhase::Began,
      .pauseClick = true,
      .pauseHold = PauseHold::Nothing,
      .freshCountdownOnClose = true,
      .countdownEndResetsTime = true,
      .countdownEndWaitsForIdleRunner = false,
      .countdownEndStopsEverything = false,
      .gameOverPausesAll = false,
      .gameOverStopsEffects = false,
      .gameOverSound = nullptr,
      .gameOverClearsLevelScore = false,
      .targetCaptionKey = "Target Score",
      .rewardLabelOnOverlay = false,
      .rewardLabelZ = 100,
      .rewardLabelFont = "Brady Bunch Remastered",
      .rewardLabelStartScale = 0.0f,
      .restartResetsGlobals = true,
      .leaveResetsTimer = true,
      .leaveResetsScore = true,
      .backSetsHelp = true,
      .backStopsEffects = true,
  };
}

FrameFixture::FrameFixture() {
  FrameTestGame::instances = 0;
}

void FrameFixture::newCase() {
  keptGame_.reset();
  game = nullptr;
  restartDirector();
  row = referenceRow();
  test::GameGlobalsGuard::setLaunchValues();
  services.audio().clearCalls();
  bridge.clear();
  FrameTestGame::instances = 0;
  // This goes through row, so it has to follow the refill above, which sets helpKey again.
  row.helpKey->write(false);
}

FrameTestGame* FrameFixture::start() {
  // Set before scene() is called, so the row is in place when the game is made.
  FrameTestGame::nextRow = &row;
  host = Scene::create();
  host->addChild(Layer::create());
  director->runWithScene(host);
  frames(1);
  Scene* scene = FrameTestGame::scene();
  // The game has to be the scene's first child; with another type there, the cast gives null.
  game = dynamic_cast<FrameTestGame*>(scene->getChildren().front());
  keptGame_ = game;
  director->pushScene(scene);
  frames(1);
  return game;
}

FrameTestGame* FrameFixture::runningGame() const {
  return screen<FrameTestGame>();
}

}  // namespace frame_test
