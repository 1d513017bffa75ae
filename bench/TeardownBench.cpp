// Building and tearing down a scene of many timed nodes, as a long mini-game run leaves them:
// every node runs a periodic timer and an endless action. Each half should grow in step with the
// number of nodes (the per-node cost stays flat from 1,000 to 50,000), never with its square.
//   build/release/bench/bench_teardown
#include <benchmark/benchmark.h>

#include <memory>

#include "stagekit/ActionInterval.h"
#include "stagekit/Director.h"
#include "stagekit/Renderer.h"
#include "stagekit/Scene.h"

namespace {

using stagekit::Director;
using stagekit::Node;
using stagekit::Scene;

struct Engine {
  stagekit::NullRenderer renderer;
  std::unique_ptr<Director> director = std::make_unique<Director>();
  Engine() {
    director->setFrameSize(768, 1024);
    director->setDesignResolutionSize(768, 1024, stagekit::ResolutionPolicy::EXACT_FIT);
    director->setRenderer(&renderer);
    director->runWithScene(Scene::create());
    director->step(1.0f / 60);
  }
};

// A scene of `count` nodes, each with a one-second timer and an endless turn, started.
Scene* timedScene(Engine& engine, int count) {
  Scene* scene = Scene::create();
  for (int i = 0; i < count; ++i) {
    Node* node = Node::create();
    scene->addChild(node);
    node->schedule([](float) {}, 1.0f, "tick");
    node->runAction(stagekit::RepeatForever::create(stagekit::RotateBy::create(1.0f, 90)));
  }
  engine.director->replaceScene(scene);
  engine.director->step(1.0f / 60);
  return scene;
}

void BM_BuildTimedNodes(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    timedScene(engine, count);
    state.PauseTiming();
    engine.director->replaceScene(Scene::create());
    engine.director->step(1.0f / 60);
    state.ResumeTiming();
  }
  state.counters["ns_per_node"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_TearDownTimedNodes(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    timedScene(engine, count);
    state.ResumeTiming();
    // The switch cleans the old scene up and lets it go on this step.
    engine.director->replaceScene(Scene::create());
    engine.director->step(1.0f / 60);
  }
  state.counters["ns_per_node"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

BENCHMARK(BM_BuildTimedNodes)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TearDownTimedNodes)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
