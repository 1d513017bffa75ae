// A mini-game pushed over the care screen while one of its loops plays (the auto-complete's
// walk, the shower the back key played again): the screen is held with its walk, so the loop
// stops while the game stands there and plays again once the screen is back on top.
#include <gtest/gtest.h>

#include "activity/care/CareView.h"
#include "game/activity/care/CareFixture.h"
#include "stagekit/Scene.h"

using namespace stagekit;

namespace activity_test {
namespace {

constexpr Vec2 kMiniGame{330, 145};
constexpr Vec2 kAutoComplete{670, 145};

class CareUnderMiniGameTest : public CareFixture {
 protected:
  // A bare scene stands for the game the list pushes.
  void coverWithAGame(float seconds) {
    director->pushScene(Scene::create());
    frames(2);
    EXPECT_TRUE(loopsPlaying().empty()) << "a loop plays on under the game";
    this->seconds(seconds);
    EXPECT_TRUE(loopsPlaying().empty());
    director->popScene();
    frames(2);
  }
};

TEST_F(CareUnderMiniGameTest, TheAutoCompletesLoopWaitsWithItsWalk) {
  CareView* c = openCare();
  ASSERT_NE(c, nullptr);
  press(showSlot(1));
  moveTo(kAside);
  release(kAside);
  tap(kAutoComplete);
  ASSERT_EQ(loopsPlaying(), std::vector<std::string>{"Vaccume_Applying.mp3"});

  coverWithAGame(8.0f);
  EXPECT_EQ(c->mudDone, 0) << "the walk waits under the game";
  EXPECT_EQ(loopsPlaying(), std::vector<std::string>{"Vaccume_Applying.mp3"});
  seconds(3.0f);
  EXPECT_EQ(c->mudDone, 1);
  EXPECT_TRUE(loopsPlaying().empty()) << "the walk's end stops the loop played again";
}

TEST_F(CareUnderMiniGameTest, TheShowerPlayedAgainByTheBackKeyWaitsToo) {
  CareView* c = openCare();
  ASSERT_NE(c, nullptr);
  seconds(2.1f);
  tap(kMiniGame);
  isShowerIsOn = 1;
  pressBack();
  ASSERT_EQ(loopsPlaying(), std::vector<std::string>{"Shower.mp3"});
  tap(kMiniGame);
  coverWithAGame(2.0f);
  EXPECT_EQ(loopsPlaying(), std::vector<std::string>{"Shower.mp3"});
}

}  // namespace
}  // namespace activity_test
