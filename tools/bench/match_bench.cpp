#include <benchmark/benchmark.h>

#include "allocations.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "playtest/playtest.h"
#include "playtest/practised_player.h"
#include "playtest/round_steps.h"

namespace rimshot {
namespace {

/// Frames of a race against the bot that never ends. A quiet frame is one without a touch or a goal;
/// the few of those that allocate are the ones in which the publisher SDK reports.
void MatchFrameWithoutDrawing(benchmark::State& state) {
  constexpr int kWarmUpFrames = 20 * 60;  // lets every list reach its working size
  Playtest test;
  test.Run("pref noTutorial_boolPrefs 1\nlaunch");
  GameManager::Instance()->TapToStart();
  GameplayManager& match = AwaitGoSignal(test);
  match.maxBalls = match.gameTime = 1e6;
  PractisedPlayer player(match, test.rng());
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    player.Act();
    test.Frame();
  }

  double quietFrames = 0, allocating = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool lifting = player.Pressing();
    player.Act();
    const int goals = match.scoreMy + match.scoreHis;
    state.ResumeTiming();

    const std::size_t before = AllocationCount();
    test.game().Step(Playtest::kFrame);
    if (lifting || player.Pressing() || match.scoreMy + match.scoreHis != goals) continue;
    ++quietFrames;
    allocating += AllocationCount() != before;
  }
  state.counters["quiet_frames"] = quietFrames;
  state.counters["of_them_allocating"] = allocating;
}
BENCHMARK(MatchFrameWithoutDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rimshot
