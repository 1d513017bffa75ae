// Work handed to the engine's thread from other threads through the director.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "stagekit/Director.h"
#include "stagekit/Scene.h"
#include "support/Harness.h"

using namespace stagekit;
using namespace stagekit::test;

namespace {

// Uses a bare director with no scene, to show that posted work depends on neither.
TEST(EngineThreadWork, RunsOnTheEngineThreadAtTheNextStepEvenWithoutAScene) {
  Director director;
  const std::thread::id engine = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  std::thread poster(
      [&] { director.runOnEngineThread([&] { ranOn.push_back(std::this_thread::get_id()); }); });
  // After the join the post has surely been made, so an empty list shows that the work did not run
  // on the posting thread.
  poster.join();
  EXPECT_TRUE(ranOn.empty());
  director.step(Harness::kFrame);
  ASSERT_EQ(ranOn.size(), 1u);
  EXPECT_EQ(ranOn[0], engine);
  director.step(Harness::kFrame);
  EXPECT_EQ(ranOn.size(), 1u);  // run once
}

TEST(EngineThreadWork, EngineThreadPostsAndPostsFromWorkWaitForTheNextStep) {
  Harness h;
  h.runScene(Scene::create());
  std::vector<int> order;
  h.director().runOnEngineThread([&] {
    order.push_back(1);
    // Posted while the first step is running its work, so it waits for the following step, behind
    // the 2 that was already queued.
    h.director().runOnEngineThread([&] { order.push_back(3); });
  });
  h.director().runOnEngineThread([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());  // never inside the caller's own code
  h.director().pause();
  h.step();  // a paused engine still runs posted work
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  h.step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(EngineThreadWork, ManyThreadsPostingWhileTheEngineStepsLoseNothingAndKeepTheirOrder) {
  Harness h;
  h.runScene(Scene::create());
  constexpr int kThreads = 4;
  constexpr int kPosts = 500;
  std::vector<std::vector<int>> seen(kThreads);  // touched on the engine thread only
  std::atomic<int> done{0};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      // The thread and post numbers are captured by value, since the work runs later, when the
      // loop has moved on.
      for (int i = 0; i < kPosts; ++i)
        h.director().runOnEngineThread([&seen, t, i] { seen[t].push_back(i); });
      // Raised only after a thread's last post, so once the count is full nothing more will be
      // queued.
      ++done;
    });
  }
  while (done.load() < kThreads) h.step();
  for (auto& poster : posters) poster.join();
  // Picks up posts that arrived after the loop's last step had taken its work.
  h.step();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPosts)) << "thread " << t;
    // Order is promised within one posting thread; how the threads interleave is left open.
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

}  // namespace
