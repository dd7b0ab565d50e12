#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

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

}  // namespace
}  // namespace rimshot
