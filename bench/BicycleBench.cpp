// The bicycle race's frame cost (update and draw, GL work finished) just after its start and
// after a long race, kept alive by time bonuses: whenever the countdown runs low it gets a
// watch's 4 s. The long race is played on the null renderer first, then measured on GL, so
// the two figures compare the same drawing of a young and an old race.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "minigames/bicycle/Bicycle_Playarea.h"
#include "minigames/frame/MiniGameGlobals.h"
#include "stagekit/Renderer.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Keeps the race going as collected watches would.
void topUpCountdown() {
  if (var_timer < 10) var_timer += 4;
}

void stepRace(stagekit::Director& director, int frames) {
  for (int i = 0; i < frames; ++i) {
    topUpCountdown();
    director.step(kFrame);
  }
}

void measureRace(benchmark::State& state, int minutesBefore) {
  auto world = bench::openWorld();
  if (!world) {
    state.SkipWithError("no GL context (SDL_VIDEODRIVER=offscreen)");
    return;
  }
  world->director->runWithScene(Bicycle_Playarea::scene());
  stagekit::NullRenderer null;
  world->director->setRenderer(&null);
  stepRace(*world->director, 120 + minutesBefore * 60 * 60);
  world->director->setRenderer(world->renderer.get());
  stepRace(*world->director, 60);
  glFinish();
  for (auto _ : state) {
    topUpCountdown();
    world->director->step(kFrame);
    glFinish();
  }
  state.counters["score"] = Current_Level_Score;
  state.counters["children"] = 0;
  if (auto* scene = world->director->getRunningScene(); scene && !scene->getChildren().empty()) {
    state.counters["children"] =
        static_cast<double>(scene->getChildren().front()->getChildrenCount());
  }
}

void BM_BicycleRaceAtStart(benchmark::State& state) {
  measureRace(state, 0);
}
BENCHMARK(BM_BicycleRaceAtStart)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_BicycleRaceAfterTwentyMinutes(benchmark::State& state) {
  measureRace(state, 20);
}
BENCHMARK(BM_BicycleRaceAfterTwentyMinutes)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
