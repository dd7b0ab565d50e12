/*
 * Interpolation, rotation and noise helpers on top of GLM. Euler and EulerAngles are a pair: the
 * matrix elements read in one follow from the multiplication order in the other, so they must
 * change together.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>
#include <limits>

namespace rimshot {

Quat Lerp(const Quat& from, const Quat& to, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means the negated
  // one is nearer.
  const Quat nearest = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - Clamp01(t)) + nearest * Clamp01(t));
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

int Truncate(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN is caught first because clamp would let it through to the cast.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 EulerAngles(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  // Looking straight up or down, y and z turn about the same axis: y takes all of it.
  const bool locked = std::abs(sinX) > 0.999999f;
  Vec3 angles = Vec3(std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                     locked ? 0 : std::atan2(m[0][1], m[1][1])) *
                kRadToDeg;
  for (int axis = 0; axis < 3; ++axis) {
    // -90 becomes 270, while rounding noise such as -0.00005 becomes 0 instead of almost 360.
    angles[axis] = angles[axis] < -1e-4f ? angles[axis] + 360 : std::max(angles[axis], 0.f);
  }
  return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace rimshot
