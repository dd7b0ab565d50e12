#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "app/game.h"
#include "engine/core/global.h"
#include "engine/core/screen.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/window/window.h"
#include "engine/render/frame.h"

namespace rimshot {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// From nothing to a first picture, both afresh in each iteration: a bare window, cleared; and the game, from
/// its construction to its splash drawn, in a window that it opens where the game does, once its engine
/// stands. Only the first iteration pays for loading the driver; what is closed afterwards is not timed.
void SplashAfterABareWindow(benchmark::State& state) {
  const DataFolder folder;
  double bareMs = 0, splashMs = 0;
  for (auto _ : state) {
    {
      const Globals globals;
      const Clock::time_point start = Clock::now();
      Globals::Provide(std::make_shared<Window>(Window::Options{.offscreen = true}));
      glClearColor(0.1f, 0.4f, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      FinishDrawing();
      bareMs += MillisecondsSince(start);
    }
    std::optional<Game> game;
    const Clock::time_point start = Clock::now();
    game.emplace(Options{}, Engine::Setup{.dataFolder = folder.path()});
    const Window& window = Globals::Provide(std::make_shared<Window>(Window::Options{.offscreen = true}));
    Screen::SetSize(window.PictureRect().Size());
    game->Launch();
    game->Step(1.f / 60);
    DrawFrame();
    FinishDrawing();
    const double ms = MillisecondsSince(start);
    state.SetIterationTime(ms / 1000);
    splashMs += ms;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["bare_window_ms"] = bareMs / iterations;
  state.counters["splash_after_bare_window_ms"] = (splashMs - bareMs) / iterations;
}
BENCHMARK(SplashAfterABareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace rimshot
