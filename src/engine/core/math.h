#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, cameras look along +z. Angles are degrees unless a name says
// otherwise.
namespace rimshot {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // default-constructed: no rotation
using Mat4 = glm::mat4;  // default-constructed: identity

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// +1 for zero and above, -1 below.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Normalised interpolation along the shorter arc.
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float current, float target, float maxStep);

/// Truncates toward zero; saturates where a cast would overflow, and gives 0 for NaN.
int Truncate(double value);

/// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : V(0);
}

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);

/// The angles that `Euler` turns into this rotation, each in 0..360.
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Smooth gradient noise in 0..1.
float PerlinNoise(float x, float y);

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace rimshot
