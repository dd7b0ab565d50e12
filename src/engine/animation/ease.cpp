#include "engine/animation/ease.h"

#include <algorithm>

#include "engine/core/math.h"

namespace rimshot {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // a tenth past the end
constexpr float kDefaultPeriodShare = 0.3f;

float OutBack(float t) {
  const float rest = t - 1;
  return 1 + rest * rest * ((kBackOvershoot + 1) * rest + kBackOvershoot);
}

// Each half covers half the way, so it takes a stronger pull to pass the ends by as much.
float InOutBack(float t) {
  constexpr float kPull = kBackOvershoot * 1.525f;
  const auto half = [](float x) { return x * x * ((kPull + 1) * x - kPull) / 2; };
  return t < 0.5f ? half(2 * t) : 1 - half(2 - 2 * t);
}

// A fall and three ever lower hops, all on one parabola.
float OutBounce(float t) {
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
  if (x < 1) return hop(0, 0);
  if (x < 2) return hop(1.5f, 0.75f);
  if (x < 2.5f) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

float OutElastic(float t, float amplitude, float periodShare) {
  const float phase = std::asin(1 / amplitude);
  return 1 + amplitude * std::exp2(-10 * t) * std::sin(2 * kPi * t / periodShare - phase);
}

}  // namespace

float Easing::operator()(float progress, float seconds) const {
  if (progress <= 0 || progress >= 1) return Clamp01(progress);
  const float t = progress;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - rest * rest);
    case Ease::OutBack: return OutBack(t);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic:
      return OutElastic(t, std::max(amplitude, 1.f), period > 0 ? period / seconds : kDefaultPeriodShare);
    case Ease::InElastic:  // the out-ease run backwards: it winds up before it leaves
      return 1 -
             OutElastic(rest, std::max(amplitude, 1.f), period > 0 ? period / seconds : kDefaultPeriodShare);
  }
  return t;
}

}  // namespace rimshot
