#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/global.h"
#include "engine/render/frame.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"
#include "playtest/playtest.h"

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

/// Drawn frames from the end of a launch's first round until its win screen has played out.
void WinScreenFrame(benchmark::State& state, const char* language) {
  Playtest test({.language = language});
  test.Run("pref noTutorial_boolPrefs 1\npref rateShowed_boolPrefs 1\nlaunch");
  Screenshot();
  test.Run("press GameManager.TapToStart\nwin");
  Screenshot();

  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    test.Frame();
    DrawFrame();
    FinishDrawing();
    slowest = std::max(
        slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK_CAPTURE(WinScreenFrame, en, "en")->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WinScreenFrame, zh, "zh")->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rimshot
