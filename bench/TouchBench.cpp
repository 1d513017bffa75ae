// Many fingers in one frame: a scene of a few hundred nodes with a screen's worth of touch
// listeners (one follows a finger at a time, one claims every finger), N fingers landing and
// lifting together. The cost should grow in step with N (the per-finger cost stays flat from
// 1,000 to 32,000 fingers), never with its square.
//   BM_FingersInOneFrame  the director's queue and the dispatcher alone;
//   BM_ShellTaps          the shell's whole path: a script of N taps read by the script
//                         reader, played by the script player (touch ids), queued in the
//                         frame's input queue and handed to the director, either all N in one
//                         frame or one a frame (the second argument: taps a frame). ns_per_tap
//                         of the two should be about the same.
//   build/release/bench/bench_touches
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "shell/DirectorInputSink.h"
#include "shell/FrameInputQueue.h"
#include "shell/Script.h"
#include "shell/ScriptPlayer.h"
#include "shell/TouchIds.h"

#include "stagekit/Director.h"
#include "stagekit/EventDispatcher.h"
#include "stagekit/EventListener.h"
#include "stagekit/Renderer.h"
#include "stagekit/Scene.h"

namespace {

using stagekit::Director;
using stagekit::Node;
using stagekit::Scene;

constexpr int kNodes = 300;
constexpr int kListeners = 20;

struct Engine {
  stagekit::NullRenderer renderer;
  std::unique_ptr<Director> director = std::make_unique<Director>();
  Engine() {
    director->setFrameSize(768, 1024);
    director->setDesignResolutionSize(768, 1024, stagekit::ResolutionPolicy::EXACT_FIT);
    director->setRenderer(&renderer);
    Scene* scene = Scene::create();
    for (int i = 0; i < kNodes; ++i) {
      Node* node = Node::create();
      scene->addChild(node, i % 7);
      if (i % (kNodes / kListeners) != 0) continue;
      auto* listener = stagekit::EventListenerTouchOneByOne::create();
      const bool first = i == 0;
      listener->setOneTouchAtATime(!first);
      listener->onTouchBegan = [first](stagekit::Touch*, stagekit::Event*) { return first; };
      listener->onTouchEnded = [](stagekit::Touch*, stagekit::Event*) {};
      director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    director->runWithScene(scene);
    director->step(1.0f / 60);
  }
};

void BM_FingersInOneFrame(benchmark::State& state) {
  Engine engine;
  const int fingers = static_cast<int>(state.range(0));
  Director& director = *engine.director;
  for (auto _ : state) {
    for (int id = 0; id < fingers; ++id) director.queueTouchBegan(id, stagekit::Vec2(384, 512));
    director.step(1.0f / 60);
    for (int id = 0; id < fingers; ++id) director.queueTouchEnded(id, stagekit::Vec2(384, 512));
    director.step(1.0f / 60);
  }
  state.SetComplexityN(fingers);
  state.counters["ns_per_finger"] = benchmark::Counter(
      static_cast<double>(fingers),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FingersInOneFrame)
    ->RangeMultiplier(4)
    ->Range(1000, 32000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Script effects that do nothing: the taps are all that is played.
struct NoEffects : desktop::ScriptEffects {
  void setTilt(stagekit::Vec2) override {}
  void saveShot(const std::string&) override {}
  void quit() override {}
};

void BM_ShellTaps(benchmark::State& state) {
  Engine engine;
  const int taps = static_cast<int>(state.range(0));
  const int perFrame = static_cast<int>(state.range(1));
  Director& director = *engine.director;
  std::string text;
  for (int i = 0; i < taps; ++i) {
    const double time = static_cast<double>(i / perFrame) / desktop::kFramesPerSecond;
    text += "at " + std::to_string(time) + " tap " + std::to_string(100 + i % 500) + " " +
            std::to_string(100 + (i / 500) % 800) + "\n";
  }
  NoEffects effects;
  desktop::FrameInputQueue queue;
  desktop::DirectorInputSink sink(director);
  for (auto _ : state) {
    desktop::ScriptParseResult parsed = desktop::parseScript(text, "taps");
    if (!parsed.ok) {
      state.SkipWithError(parsed.error.c_str());
      break;
    }
    desktop::TouchIds ids;
    desktop::ScriptPlayer player(std::move(parsed.commands), director, ids);
    for (long frame = 0; !player.finished(); ++frame) {
      player.playFrame(frame, queue, effects);
      queue.flush(sink);
      director.step(1.0f / 60);
    }
  }
  state.counters["ns_per_tap"] =
      benchmark::Counter(static_cast<double>(taps), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

BENCHMARK(BM_ShellTaps)
    ->ArgsProduct({{1000, 4000, 16000, 32000}, {1}})
    ->ArgsProduct({{1000, 4000, 16000, 32000}, {32000}})
    ->ArgNames({"taps", "per_frame"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
