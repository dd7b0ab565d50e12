#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "drawing.h"
#include "engine/core/global.h"
#include "engine/render/frame.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"
#include "playtest/playtest.h"
#include "presentation/widgets/ui_scroll.h"
#include "progression/skins/customize_node.h"
#include "progression/skins/game_customization.h"

namespace rimshot {
namespace {

/// Shaping a sentence and making its glyphs, with the fallback fonts not yet opened.
void FirstSightOfASentence(benchmark::State& state, const char* sentence) {
  for (auto _ : state) {
    state.PauseTiming();
    const Globals launch;
    LayOutText("A", {}, {});
    state.ResumeTiming();
    for (const PlacedGlyph& placed : LayOutText(sentence, {}, {}).glyphs)
      Global<GlyphAtlas>().Find(placed.glyph);
  }
}
BENCHMARK_CAPTURE(FirstSightOfASentence, en, "Your rating helps us make Rimshot even better")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstSightOfASentence, zh, "你的评分能帮助我们把Rimshot做得更好")
    ->Unit(benchmark::kMillisecond);

/// One frame for each iteration; `before` is given its number, and counts towards it.
void DrawFrames(benchmark::State& state, Playtest& test, const std::function<void(int)>& before = {}) {
  int frame = 0;
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (before) before(frame++);
    test.Frame();
    DrawFrame();
    FinishDrawing();
    slowest = std::max(
        slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["slowest_ms"] = slowest;
}

/// Drawn frames from the end of a launch's first round until its win screen has played out.
void WinScreenFrame(benchmark::State& state, const char* language) {
  Playtest test({.language = language});
  test.BeforeLaunch([] { Screenshot(); });  // the window stands before the launch, as in the game
  test.Run("pref noTutorial_boolPrefs 1\npref rateShowed_boolPrefs 1\nlaunch");
  Screenshot();
  test.Run("press GameManager.TapToStart\nwin");
  Screenshot();
  DrawFrames(state, test);
}
BENCHMARK_CAPTURE(WinScreenFrame, en, "en")->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WinScreenFrame, zh, "zh")->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The customise screen's first opening, and then its legendary hoops and its balls, whose icons are all new.
void CustomizeScreenFrame(benchmark::State& state) {
  Playtest test;
  test.BeforeLaunch([] { Screenshot(); });
  test.Run("pref noTutorial_boolPrefs 1\npref rateShowed_boolPrefs 1\nlaunch\nwait 1");
  Screenshot();
  GameCustomization& skins = *GameCustomization::Instance();
  DrawFrames(state, test, [&](int frame) {
    if (frame == 0) {
      skins.customize->Appear();
      skins.OnCustomizeEnter();
    }
    if (frame == 80) skins.customize->scroll->SetPositionOnPage(3);
    if (frame == 160) skins.customize->MarkPressed(kBalls);
  });
}
BENCHMARK(CustomizeScreenFrame)->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A screen that stays open, drawn frame after frame, against the floor of one full-screen layer. `script`
/// launches the game and opens it.
void ScreenDrawn(benchmark::State& state, const std::string& script) {
  Playtest test;
  test.Run(R"(config game_settings.judge_active 0
              pref noTutorial_boolPrefs 1
              pref rateShowed_boolPrefs 1
              pref previous_version 1.6.1)");
  test.Run(script);
  MeasureDrawing(state, [&] { test.Frame(); });
}

const std::string kMenu = "config game_settings.mission_popup_level 99\npref levelN_intPrefs 8\nlaunch\n";

BENCHMARK_CAPTURE(ScreenDrawn, menu, kMenu + "wait 1")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(ScreenDrawn, customise, kMenu + "press CustomizeNode.Appear")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(ScreenDrawn, settings, kMenu + "press UISettings.SettingsPressed")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(ScreenDrawn, missions, "pref levelN_intPrefs 8\nlaunch\nexpect shown MissionPopup")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(ScreenDrawn, win, kMenu + "press GameManager.TapToStart\nwin")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(ScreenDrawn, loss, kMenu + "press GameManager.TapToStart\nlose")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
BENCHMARK_CAPTURE(ScreenDrawn, chest_room,
                  "config game_settings.mission_popup_level 99\nconfig game_settings.gems_gap 1000000\n"
                  "pref autoShowChallenge 1\npref levelN_intPrefs 11\nlaunch\n"
                  "press GameManager.TapToStart\nwin\npress UITournResultScreen.GoToChestroom")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

}  // namespace
}  // namespace rimshot
