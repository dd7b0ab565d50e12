/*
 * Measures game frames against a plain full-screen layer drawn in the same run, which gives a
 * yardstick for the machine's own speed. Warm-up comes first, then game and floor take turns, so
 * both meet the same conditions.
 */
#include "drawing.h"

#include <chrono>

#include "allocations.h"
#include "engine/core/screen.h"
#include "engine/render/draw_context.h"
#include "engine/render/frame.h"
#include "engine/render/texture.h"

namespace rimshot {
namespace {

constexpr int kWarmUpFrames = 240;  // long enough for a goal, so that every shader has been compiled

double SecondsToShow(const std::function<void()>& draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  // Inside the measured span, so that the time covers finishing the picture and not just issuing
  // its calls.
  FinishDrawing();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void MeasureDrawing(benchmark::State& state, const std::function<void()>& step) {
  const Texture layer(Screen::Size().x, Screen::Size().y);
  DrawContext context;
  context.SetPixels({{0, 0}, Screen::Size()});
  const std::function<void()> drawFloor = [&] {
    context.Begin({});
    context.painter.Quad(
        {&layer}, {{{{-1, -1, 0}, {0, 1}}, {{-1, 1, 0}, {0, 0}}, {{1, 1, 0}, {1, 0}}, {{1, -1, 0}, {1, 1}}}});
    context.painter.Flush();
  };
  std::size_t allocations = 0;
  const std::function<void()> drawGame = [&] {
    step();
    // Counted around DrawFrame alone: what the step allocates is left out, though its time is part
    // of the frame's.
    const std::size_t before = AllocationCount();
    DrawFrame();
    allocations += AllocationCount() - before;
  };

  Screenshot();  // opens the window
  for (int frame = 0; frame < kWarmUpFrames; ++frame) SecondsToShow(drawGame);
  SecondsToShow(drawFloor);

  // The warm-up frames went through drawGame too and have added to the count.
  allocations = 0;
  double gameSeconds = 0, floorSeconds = 0;
  for (auto _ : state) {
    const double seconds = SecondsToShow(drawGame);
    // Only the game's time is reported for the iteration; the floor's goes to the counters. With 8
    // ms against 2 ms, times_floor is 4.
    state.SetIterationTime(seconds);
    gameSeconds += seconds;
    floorSeconds += SecondsToShow(drawFloor);
  }
  state.counters["floor_ms"] = 1000 * floorSeconds / state.iterations();
  state.counters["times_floor"] = gameSeconds / floorSeconds;
  state.counters["drawing_allocations"] = double(allocations) / state.iterations();
}

}  // namespace rimshot
