#include <benchmark/benchmark.h>

#include "allocations.h"
#include "drawing.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "playtest/playtest.h"
#include "playtest/practised_player.h"
#include "playtest/round_steps.h"
#include "presentation/screens/ui_tourn_result_screen.h"
#include "presentation/widgets/ui_button.h"

namespace rimshot {
namespace {

/// A race against the bot that never ends, played for long enough that every list has its working size.
struct EndlessRace {
  static constexpr int kWarmUpFrames = 20 * 60;

  EndlessRace() {
    match.maxBalls = match.gameTime = 1e6;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Frame();
  }

  GameplayManager& Begin() {
    test.Run("pref noTutorial_boolPrefs 1\nlaunch");
    GameManager::Instance()->TapToStart();
    return AwaitGoSignal(test);
  }

  void Frame() {
    player.Act();
    test.Frame();
  }

  Playtest test;
  GameplayManager& match = Begin();
  PractisedPlayer player{match, test.rng()};
};

/// A quiet frame is one without a touch or a goal; the few of those that allocate are the ones in which the
/// publisher SDK reports.
void MatchFrameWithoutDrawing(benchmark::State& state) {
  auto [test, match, player] = EndlessRace();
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

void MatchFrameDrawn(benchmark::State& state) {
  EndlessRace race;
  MeasureDrawing(state, [&] { race.Frame(); });
}
BENCHMARK(MatchFrameDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

/// The button that leads on from a round's result, once it can be pressed: Next after a win, No thanks after
/// a loss.
Button& WayOn(Playtest& test, const GameManager& round, bool won) {
  const UITournResultScreen& screen = won ? *round.winScreen : *round.looseScreen;
  test.WaitUntil([&] { return screen.object().ActiveInHierarchy(); }, "no result screen");
  Button& button = won ? *screen.nextBtn : *screen.noThanksText->object().Get<Button>();
  test.WaitUntil([&] { return button.IsInteractable() && ReachablePoint(button); }, "no way on");
  return button;
}

/// From the finger leaving the result screen's last button until the next round's menu stands, reload
/// included. The frames between are counted too; the clock does not stop for them. Every round is the same:
/// a quarter-final won, or a semi-final lost.
void FromTheLastPressToTheNextMenu(benchmark::State& state, bool won) {
  Playtest test;
  // Nothing but the results between one round and the next: no gem rush, judge or popup.
  test.Run(R"(config game_settings.gems_gap 1000000
              config game_settings.judge_active 0
              config game_settings.challenges_appear_level 1000000
              config game_settings.mission_popup_level 1000000
              pref noTutorial_boolPrefs 1
              pref rateShowed_boolPrefs 1
              pref previous_version 1.6.1
              launch)");
  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameManager::Instance()->levelN = won ? 5 : 6;
    test.Run(won ? "press GameManager.TapToStart\nwin" : "press GameManager.TapToStart\nlose");
    const Ref<GameManager> round = GameManager::Instance();
    const Vec2 point = *ReachablePoint(WayOn(test, *round, won));
    Input::PushTouch(0, TouchPhase::Began, point);
    test.Frame();
    Input::PushTouch(0, TouchPhase::Ended, point);
    state.ResumeTiming();

    do {
      test.Frame();
      ++frames;
    } while (round || !GameManager::Instance() || !GameManager::Instance()->startScreen->ActiveInHierarchy());
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(FromTheLastPressToTheNextMenu, won, true)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(FromTheLastPressToTheNextMenu, lost, false)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace rimshot
