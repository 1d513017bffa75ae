/*
 * Checks the queue that collects touches and keys during a frame and hands them to a sink when
 * flushed. Each test feeds in events, flushes into a recording sink and compares the lines that
 * come out. Together they pin the order of events, the merging of moves and the dropping of
 * touches that make no sense.
 */
#include "shell/FrameInputQueue.h"

#include <gtest/gtest.h>

#include "RecordingSink.h"

namespace desktop {
namespace {

using Lines = std::vector<std::string>;

TEST(FrameInputQueue, CoalescesMovesToOnePerTouchPerFrame) {
  FrameInputQueue queue;
  test::RecordingSink out;
  queue.touchBegan(0, {1, 1});
  queue.touchMoved(0, {2, 2});
  queue.touchBegan(1, {50, 50});
  queue.touchMoved(0, {3, 3});  // replaces the waiting move of touch 0, keeping its place
  queue.touchMoved(1, {51, 51});
  queue.touchMoved(0, {4, 4});
  queue.flush(out);
  EXPECT_EQ(out.take(), (Lines{"began 0 1,1", "moved 0 4,4", "began 1 50,50", "moved 1 51,51"}));

  // Touch 0 is still down after the flush, so its moves are accepted without a new beginning.
  queue.touchMoved(0, {5, 5});
  queue.touchMoved(0, {6, 6});
  queue.flush(out);
  EXPECT_EQ(out.take(), (Lines{"moved 0 6,6"}));
}

TEST(FrameInputQueue, KeepsMovesThatAreSeparatedByTheTouchEndingAndBeginning) {
  FrameInputQueue queue;
  test::RecordingSink out;
  queue.touchBegan(0, {1, 1});
  queue.touchMoved(0, {2, 2});
  queue.touchEnded(0, {2, 2});
  queue.touchMoved(0, {9, 9});  // not down: dropped
  queue.touchBegan(0, {3, 3});
  queue.touchMoved(0, {4, 4});
  queue.keyReleased(6);
  queue.touchMoved(0, {5, 5});  // a key between does not split a touch's moves
  queue.flush(out);
  EXPECT_EQ(out.take(), (Lines{"began 0 1,1", "moved 0 2,2", "ended 0 2,2", "began 0 3,3",
                               "moved 0 5,5", "key 6"}));
}

TEST(FrameInputQueue, IgnoresTouchesOutOfOrderAndCancelsWhatIsDown) {
  FrameInputQueue queue;
  test::RecordingSink out;
  queue.touchEnded(3, {1, 1});  // never began
  queue.touchBegan(0, {1, 1});
  queue.touchBegan(0, {7, 7});  // already down
  queue.touchBegan(2, {8, 8});
  queue.touchMoved(2, {9, 9});
  queue.flush(out);
  // Discards the lines recorded so far, so the comparison below sees just the cancellations.
  out.take();
  // Cancelling reports each touch's last accepted position, even one already flushed: 9,9 for
  // touch 2, but 1,1 for touch 0, whose second beginning was ignored.
  queue.cancelAllTouches();
  queue.touchEnded(0, {1, 1});  // already cancelled
  queue.flush(out);
  EXPECT_EQ(out.take(), (Lines{"cancelled 0 1,1", "cancelled 2 9,9"}));
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace desktop
