#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include "allocations.h"
#include "drawing.h"
#include "engine/platform/input.h"
#include "engine/render/frame.h"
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

/// Nothing but the results between one round and the next: no gem rush, judge or popup.
constexpr const char* kPlainRounds = R"(config game_settings.gems_gap 1000000
                                       config game_settings.judge_active 0
                                       config game_settings.challenges_appear_level 1000000
                                       config game_settings.mission_popup_level 1000000
                                       pref noTutorial_boolPrefs 1
                                       pref rateShowed_boolPrefs 1
                                       pref previous_version 1.6.1
                                       launch)";

/// Ends a round from the menu, a quarter-final won or a semi-final lost, and lifts the finger from the result
/// screen's last button.
void EndRoundAndLeave(Playtest& test, bool won) {
  GameManager::Instance()->levelN = won ? 5 : 6;
  test.Run(won ? "press GameManager.TapToStart\nwin" : "press GameManager.TapToStart\nlose");
  const Ref<GameManager> round = GameManager::Instance();
  const Vec2 point = *ReachablePoint(WayOn(test, *round, won));
  Input::PushTouch(0, TouchPhase::Began, point);
  test.Frame();
  Input::PushTouch(0, TouchPhase::Ended, point);
}

/// Frames until the next round's menu stands, reload included; gives their number.
int AwaitTheNextMenu(Playtest& test) {
  const Ref<GameManager> round = GameManager::Instance();
  int frames = 0;
  do {
    test.Frame();
    ++frames;
  } while (round || !GameManager::Instance() || !GameManager::Instance()->startScreen->ActiveInHierarchy());
  return frames;
}

/// From the finger leaving the result screen's last button until the next round's menu stands, reload
/// included. The frames between are counted too; the clock does not stop for them. Every round is the same:
/// a quarter-final won, or a semi-final lost.
void FromTheLastPressToTheNextMenu(benchmark::State& state, bool won) {
  Playtest test;
  test.Run(kPlainRounds);
  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EndRoundAndLeave(test, won);
    state.ResumeTiming();
    frames += AwaitTheNextMenu(test);
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(FromTheLastPressToTheNextMenu, won, true)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(FromTheLastPressToTheNextMenu, lost, false)->Unit(benchmark::kMillisecond)->Iterations(30);

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A thousand rounds, two won for each lost, each from the menu to the next menu, which is drawn. Memory and
/// the reload must be the same after the last hundred as after the first.
void AThousandRounds(benchmark::State& state) {
  constexpr int kRounds = 1000, kSpan = 100;
  Playtest test;
  test.Run(kPlainRounds);
  Screenshot();
  std::vector<double> reloadMs, residentMb;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      EndRoundAndLeave(test, round % 3 != 2);
      const auto start = std::chrono::steady_clock::now();
      AwaitTheNextMenu(test);
      reloadMs.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      DrawFrame();
      FinishDrawing();
      residentMb.push_back(ResidentMegabytes());
    }
  }
  const auto mean = [&](const std::vector<double>& values, int from) {
    return std::accumulate(values.begin() + from, values.begin() + from + kSpan, 0.0) / kSpan;
  };
  state.counters["reload_ms_first_100"] = mean(reloadMs, 0);
  state.counters["reload_ms_last_100"] = mean(reloadMs, kRounds - kSpan);
  state.counters["resident_mb_after_100"] = residentMb[kSpan - 1];
  state.counters["resident_mb_after_1000"] = residentMb.back();
  state.counters["resident_mb_peak"] = *std::ranges::max_element(residentMb);
}
BENCHMARK(AThousandRounds)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace rimshot
