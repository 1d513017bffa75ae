// The finished-picture screen, headless on the asset pack's pictures: the capture shown afresh
// (or an empty picture), replay clearing the run's progress, the back key's delay, and share,
// which opens the share sheet only for a picture that was saved; and the portrait's Next,
// which goes on to this screen even when its own capture could not be saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/activity/portrait/PortraitFixture.h"
#include "activity/finished/GameCompliteScreen.h"
#include "menus/picker/LavelScreen.h"
#include "menus/shared/MenuGlobals.h"
#include "stagekit/Menu.h"
#include "stagekit/Sprite.h"

using namespace stagekit;

namespace activity_test {
namespace {

// Opens the finished screen on a capture file that a test may first write, break or remove, then
// reads the outcome from the running screen, the recorded host calls, the sounds and the log. The
// capture path is shared state: opening the screen reads it, while share and the portrait's Next
// write it. The ten global progress flags are shared too, so tests set them before opening and sum
// them after leaving.
class FinishedPictureTest : public PortraitFixture {
 protected:
  GameCompliteScreen* openFinished() {
    director->runWithScene(GameCompliteScreen::scene());
    frames(1);
    return screen<GameCompliteScreen>();
  }
  void setAllProgress() {
    for (int* progress : {&mud_var, &dust_var, &thron_var, &teeth_var, &xRay_var, &Dress_var,
                          &Cap_var, &Reben_var, &Gogals_var, &Shoes_var}) {
      *progress = 1;
    }
  }
  // Each flag is 0 or 1 here, so 10 means that nothing was cleared and 0 that the whole run was.
  int progressSum() const {
    return mud_var + dust_var + thron_var + teeth_var + xRay_var + Dress_var + Cap_var + Reben_var +
           Gogals_var + Shoes_var;
  }
  // A folder in the capture's place: no picture can be saved there.
  void blockTheCapture() {
    // The file has to go first, since a folder cannot be created over a regular file.
    std::filesystem::remove(capturePath());
    std::filesystem::create_directory(capturePath());
    // The child keeps the folder non-empty, so a plain remove of the capture path fails as well.
    std::filesystem::create_directory(capturePath() + "/keep");
  }
};

TEST_F(FinishedPictureTest, ShowsTheCaptureAfreshOrAnEmptyPicture) {
  writeCapture(40, 30, 10, 20, 30);
  GameCompliteScreen* finished = openFinished();
  ASSERT_NE(finished, nullptr);
  EXPECT_EQ(finished->picture->getContentSize(), Size(40, 30));
  EXPECT_EQ(finished->picture->getPosition(), Vec2(384, 512));
  EXPECT_EQ(hostCalls("showInterstitialAd()"), 1u);
  EXPECT_EQ(hostCalls("showMore()"), 1u);

  // A second size under the same file name: a picture kept from the first opening would still
  // measure 40 by 30.
  writeCapture(60, 50, 10, 20, 30);
  restart();
  EXPECT_EQ(openFinished()->picture->getContentSize(), Size(60, 50));

  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "an undecodable capture" : "no capture");
    // Runs in both passes; removing a file that is already gone is no error.
    std::filesystem::remove(capturePath());
    if (broken) writeBrokenCapture();
    restart();
    finished = openFinished();
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(finished->picture->getContentSize(), Size(0, 0));
    EXPECT_TRUE(finished->replayItem->isVisible());
    EXPECT_TRUE(finished->shareItem->isVisible());
  }
}

TEST_F(FinishedPictureTest, ReplayClearsTheRunAndOpensThePicker) {
  setAllProgress();
  GameCompliteScreen* finished = openFinished();
  ASSERT_NE(finished, nullptr);
  tapNode(finished->replayItem);
  frames(1);
  EXPECT_EQ(progressSum(), 0);
  EXPECT_NE(screen<LavelScreen>(), nullptr);
  EXPECT_EQ(playCount("setting button.mp3"), 1);
}

TEST_F(FinishedPictureTest, TheBackKeyWaitsTwoSecondsAndKeepsTheProgress) {
  setAllProgress();
  ASSERT_NE(openFinished(), nullptr);
  // The two presses fall on either side of the limit: about 1.9 s, then 1.9 + 0.2 = 2.1 s.
  seconds(1.9f);
  pressBack();
  EXPECT_NE(screen<GameCompliteScreen>(), nullptr);
  seconds(0.2f);
  pressBack();
  frames(1);
  EXPECT_NE(screen<LavelScreen>(), nullptr);
  EXPECT_EQ(progressSum(), 10);
}

TEST_F(FinishedPictureTest, ShareSavesThePictureThenOpensTheSheetAndShowsTheButtonsAgain) {
  GameCompliteScreen* finished = openFinished();
  ASSERT_NE(finished, nullptr);
  // With the old capture gone, the file found after the tap can only come from the share itself.
  std::filesystem::remove(capturePath());
  tapNode(finished->shareItem);
  EXPECT_TRUE(std::filesystem::exists(capturePath()));
  EXPECT_EQ(hostCalls("SaveImageAndroidJNI(Image_Save.png)"), 1u);
  EXPECT_EQ(hostCalls("hideMore()"), 1u);
  EXPECT_TRUE(finished->replayItem->isVisible());
  EXPECT_TRUE(finished->shareItem->isVisible());
}

TEST_F(FinishedPictureTest, AShareThatCannotSaveOpensNoSheet) {
  GameCompliteScreen* finished = openFinished();
  ASSERT_NE(finished, nullptr);
  // Blocked only after the screen has opened, so the failure meets the share's save and not the
  // screen's own loading.
  blockTheCapture();
  tapNode(finished->shareItem);
  EXPECT_EQ(hostCalls("SaveImageAndroidJNI(Image_Save.png)"), 0u);
  EXPECT_GT(logged("the share sheet stays closed"), 0u);
  EXPECT_TRUE(finished->shareItem->isVisible());
}

TEST_F(FinishedPictureTest, ThePortraitsNextGoesOnWhenItsCaptureCannotBeSaved) {
  Design_Portrait* portrait = openPortrait();
  ASSERT_NE(portrait, nullptr);
  blockTheCapture();
  tapNode(portrait->frame.chainNextButton);
  frames(1);
  EXPECT_NE(screen<GameCompliteScreen>(), nullptr);
  EXPECT_GT(logged("could not be saved"), 0u);
}

}  // namespace
}  // namespace activity_test
