#include "engine/host/main_loop.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/host/engine.h"
#include "engine/platform/prefs.h"
#include "engine/platform/window/window.h"
#include "engine/render/frame.h"

namespace rimshot {
namespace {

/// Hands out the time that has really passed, in whole frames wherever it can, so that jitter in the pacing
/// does not show as jitter in the motion.
class FrameClock {
 public:
  float Tick() {
    const auto now = std::chrono::steady_clock::now();
    owed_ = std::min(owed_ + std::chrono::duration<float>(now - std::exchange(last_, now)).count(),
                     kLongestFrame);
    const float frames = std::max(1.f, std::round(owed_ / kFrame));
    owed_ = std::max(owed_ - frames * kFrame, -kFrame / 2);
    return frames * kFrame;
  }

 private:
  static constexpr float kFrame = 1.f / 60;
  static constexpr float kLongestFrame = 0.1f;  // after a longer stall the game does not catch up

  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  float owed_ = 0;
};

}  // namespace

void RunUntilClosed(Engine& engine, Window& window) {
  FrameClock clock;
  bool minimised = false;
  for (window.PumpEvents(); !window.CloseRequested(); window.PumpEvents()) {
    if (std::exchange(minimised, window.Minimised()) != window.Minimised()) {
      minimised ? Global<World>().Pause() : Global<World>().Resume();
      Prefs::Commit();
    }
    const float seconds = clock.Tick();
    if (!minimised) {
      Screen::SetSize(window.PictureRect().Size());
      engine.Step(seconds);
      Guarded("drawing", DrawFrame);
      window.Present();
    }
    window.WaitForNextFrame();
  }
  engine.Quit();
}

}  // namespace rimshot
