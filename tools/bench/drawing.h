#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace rimshot {

/// Times the running game's frames, stepped by `step` and drawn offscreen; register it with `UseManualTime`.
/// After each it draws the floor, one full-screen textured layer, and reports `floor_ms` and `times_floor`.
void MeasureDrawing(benchmark::State& state, const std::function<void()>& step);

}  // namespace rimshot
