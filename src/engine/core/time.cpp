/*
 * Keeps the game and real clocks in one shared `Timeline` and answers `Time` from it. After
 * `BeginFrame` moves the clocks on, `NextFixedStep` is to be called until it returns false; until
 * then `Delta` and `Now` speak of the step, not the frame.
 */
#include "engine/core/time.h"

#include "engine/core/global.h"
#include "engine/core/math.h"

namespace rimshot {
namespace {

Timeline& Line() { return Global<Timeline>(); }

}  // namespace

float Time::Delta() { return Line().inFixedStep ? kFixedDelta : Line().delta; }
float Time::RealDelta() { return Line().realDelta; }
double Time::Now() { return Line().inFixedStep ? Line().fixedNow : Line().now; }
double Time::RealNow() { return Line().realNow; }
float Time::SinceLoad() { return static_cast<float>(Now() - Line().loadedAt); }
std::int64_t Time::Frame() { return Line().frame; }
float Time::Scale() { return Line().scale; }
void Time::SetScale(float scale) { Line().scale = scale > 0 ? scale : 0; }
float Time::FixedFraction() {
  // The rounding slack in `NextFixedStep` can put `fixedNow` just past `now`, which would give a
  // fraction below 0.
  return Clamp01(static_cast<float>(Line().now - Line().fixedNow) / kFixedDelta);
}

void Timeline::BeginFrame(float realSeconds, bool paused) {
  ++frame;
  realDelta = realSeconds;
  delta = paused ? 0 : realSeconds * scale;
  realNow += realDelta;
  now += delta;
}

bool Timeline::NextFixedStep() {
  constexpr double kRounding = 1e-6;  // so that a 60 Hz frame always holds exactly two steps
  inFixedStep = fixedNow + Time::kFixedDelta <= now + kRounding;
  if (inFixedStep) fixedNow += Time::kFixedDelta;
  return inFixedStep;
}

// Moving `fixedNow` up as well drops any steps still due from before the load.
void Timeline::RestartLevel() { loadedAt = fixedNow = now; }

}  // namespace rimshot
