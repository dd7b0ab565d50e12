#pragma once

#include <cstdint>

namespace rimshot {

/// Seconds. "Game" time follows the time scale and stands still while the application is paused; "real" time
/// does neither. Both advance once a frame, by what the engine was told, so a test can run them at any speed.
namespace Time {

inline constexpr float kFixedDelta = 1.f / 120;

/// Game time that this frame covers; inside a fixed step, that step.
float Delta();
float RealDelta();
/// Game time since launch; inside a fixed step, the time of that step.
double Now();
double RealNow();
/// Game time since the scenes were last replaced.
float SinceLoad();
std::int64_t Frame();
float Scale();
void SetScale(float scale);
/// How far this frame lies past the last fixed step, in steps (0..1).
float FixedFraction();

}  // namespace Time

/// What stands behind `Time`. Only the engine moves it.
struct Timeline {
  void BeginFrame(float realSeconds, bool paused);
  /// Enters the next fixed step that is due; false once there is none.
  bool NextFixedStep();
  void RestartLevel();

  double now = 0, realNow = 0, fixedNow = 0, loadedAt = 0;
  float delta = 0, realDelta = 0, scale = 1;
  std::int64_t frame = 0;
  bool inFixedStep = false;
};

}  // namespace rimshot
