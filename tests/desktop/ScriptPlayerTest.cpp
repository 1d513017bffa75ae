/*
 * Runs short scripts through the parser and the player against a director and compares what comes
 * out frame by frame. In play() the text becomes commands, playFrame is called with rising frame
 * numbers, and inputs and effects land in one shared line list that is emptied after a frame that
 * wrote to it. Script times turn into frame numbers at 60 a second, and the expected touch
 * positions are view points.
 */
#include "shell/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <map>

#include "RecordingSink.h"

namespace desktop {
namespace {

using Lines = std::vector<std::string>;

// Writes the effects into the same line list as the inputs, so their order shows.
class RecordingEffects : public ScriptEffects {
 public:
  explicit RecordingEffects(std::vector<std::string>& lines) : lines_(lines) {}
  // std::to_string writes six decimals, so the cuts leave two for an x like 0.250000 (4
  // characters) and for a negative y like -0.500000 (5 with its sign).
  void setTilt(stagekit::Vec2 t) override {
    lines_.push_back("tilt " + std::to_string(t.x).substr(0, 4) + " " +
                     std::to_string(t.y).substr(0, 5));
  }
  void saveShot(const std::string& name) override { lines_.push_back("shot " + name); }
  void quit() override { lines_.push_back("quit"); }
  void setAway(bool away) override { lines_.push_back(away ? "away" : "back"); }

 private:
  // Refers to the sink's own list, so the sink has to outlive the effects. take() swaps the
  // contents out and leaves the list object in place.
  std::vector<std::string>& lines_;
};

// Plays a script for a number of frames in a 384 x 512 window (half the design size, so view
// points are design points halved with y flipped) and returns what each frame produced.
std::map<long, Lines> play(const std::string& script, long frames) {
  ScriptParseResult parsed = parseScript(script, "test");
  EXPECT_TRUE(parsed.ok) << parsed.error;
  stagekit::Director director;
  director.setDesignResolutionSize(768, 1024, stagekit::ResolutionPolicy::EXACT_FIT);
  director.setFrameSize(384, 512);
  TouchIds ids;
  ScriptPlayer player(parsed.commands, director, ids);
  test::RecordingSink sink;
  RecordingEffects effects(sink.lines);
  std::map<long, Lines> byFrame;
  for (long f = 0; f < frames; ++f) {
    player.playFrame(f, sink, effects);
    // A silent frame gets no entry, so a test that compares the whole map also proves that the
    // frames it leaves out produced nothing.
    if (!sink.lines.empty()) byFrame[f] = sink.take();
  }
  // The frame count has to reach past the script's last event, or commands are still open here.
  EXPECT_TRUE(player.finished());
  return byFrame;
}

TEST(ScriptPlayer, TapBeginsOnItsFrameAndEndsOneFrameLaterInViewPoints) {
  auto frames = play("at 0 tap 384 512\nat 0.5 tap 0 1024\n", 40);
  EXPECT_EQ(frames, (std::map<long, Lines>{{0, {"began 0 192,256"}},
                                           {1, {"ended 0 192,256"}},
                                           {30, {"began 0 0,0"}},
                                           {31, {"ended 0 0,0"}}}));
}

TEST(ScriptPlayer, DragMovesOncePerFrameAtEvenSpeedAndEndsAtTheLastPoint) {
  // 0.05 s = 3 frames along an L of length 200 + 100: each frame covers 100.
  auto frames = play("at 0.1 drag 0 0 200 0 200 100 over 0.05\n", 20);
  // Frame 8 falls on the corner, (200, 0) halved and flipped to 100,512. Frame 9 reaches (200,
  // 100), where y is (1024 - 100) / 2 = 462, and the move is reported before the end.
  EXPECT_EQ(frames, (std::map<long, Lines>{{6, {"began 0 0,512"}},
                                           {7, {"moved 0 50,512"}},
                                           {8, {"moved 0 100,512"}},
                                           {9, {"moved 0 100,462", "ended 0 100,462"}}}));
}

TEST(ScriptPlayer, ACancelledDragEndsWithTheCancelAtItsLastPoint) {
  auto frames = play("at 0 drag 0 0 200 0 over 0.05 cancel\nat 0.1 tap 0 0\n", 10);
  EXPECT_EQ(frames[3], (Lines{"moved 0 100,512", "cancelled 0 100,512"}));
  EXPECT_EQ(frames[6], (Lines{"began 0 0,512"}));  // the id is free again
}

TEST(ScriptPlayer, OverlappingTouchesTakeTheirOwnIds) {
  auto frames = play("at 0 drag 0 0 0 100 over 0.05\nat 0 tap 768 0\n", 5);
  EXPECT_EQ(frames[0], (Lines{"began 0 0,512", "began 1 384,512"}));
  // One of three frames covers 33.333 of the 100 points, so y is (1024 - 33.333) / 2 = 495.333.
  EXPECT_EQ(frames[1], (Lines{"moved 0 0,495.333", "ended 1 384,512"}));
  EXPECT_EQ(frames[3], (Lines{"moved 0 0,462", "ended 0 0,462"}));
}

TEST(ScriptPlayer, KeysTiltsShotsAndQuitFallOnTheirFramesInScriptOrder) {
  auto frames = play(
      "at 1 back\n"
      "at 1 tilt 0.25 -0.5\n"
      "at 1.01 shot a.png   # 60.6 frames: the next frame, 61\n"
      "at 1.5 background\n"
      "at 1.75 foreground\n"
      "at 2 quit\n",
      130);
  EXPECT_EQ(frames, (std::map<long, Lines>{{60, {"key 6", "tilt 0.25 -0.50"}},
                                           {61, {"shot a.png"}},
                                           {90, {"away"}},
                                           {105, {"back"}},
                                           {120, {"quit"}}}));
}

TEST(ScriptPlayer, FrameAtTimeTakesTheFirstFrameAtOrAfter) {
  EXPECT_EQ(frameAtTime(0), 0);
  EXPECT_EQ(frameAtTime(0.5), 30);
  EXPECT_EQ(frameAtTime(1.0 / 60), 1);
  // 0.001 s is 0.06 of a frame and rounds up to 1, while the exact 1/60 s above must stay on 1.
  EXPECT_EQ(frameAtTime(0.001), 1);
  EXPECT_EQ(frameAtTime(10), 600);
}

}  // namespace
}  // namespace desktop
