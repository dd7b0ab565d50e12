#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/game_object.h"

namespace rimshot {

/// A point on the floor plane.
struct Vector2z {
  static const Vector2z zero, one, right, left, forward, back;

  operator Vec3() const { return {x, 0, z}; }
  Vector2z operator+(Vector2z o) const { return {x + o.x, z + o.z}; }
  Vector2z operator-(Vector2z o) const { return {x - o.x, z - o.z}; }
  Vector2z operator-() const { return {-x, -z}; }
  Vector2z operator*(float k) const { return {x * k, z * k}; }
  Vector2z operator/(float k) const { return {x / k, z / k}; }
  bool operator==(const Vector2z&) const = default;
  float magnitude() const { return std::hypot(x, z); }

  float x = 0, z = 0;
};

inline constexpr Vector2z Vector2z::zero{0, 0}, Vector2z::one{1, 1}, Vector2z::right{1, 0},
    Vector2z::left{-1, 0}, Vector2z::forward{0, 1}, Vector2z::back{0, -1};

/// The two ends of a slider, for tools that edit a range.
struct MinMaxSliderAttribute {
  float min = 0, max = 1;
};

/// Edits of a mask with one bit for each layer.
namespace LayerExtensions {

constexpr unsigned AddToMask(unsigned mask, int layer) { return mask | 1u << layer; }
constexpr unsigned RemoveFromMask(unsigned mask, int layer) { return mask & ~(1u << layer); }
constexpr unsigned Inverse(unsigned mask) { return ~mask; }
constexpr bool Contains(unsigned mask, int layer) { return mask >> layer & 1; }

}  // namespace LayerExtensions

/// Plane geometry in degrees, and walks over the hierarchy.
namespace Helper {

using TransformAction = std::function<void(Transform&)>;
using void_transformfloat = std::function<void(Transform&, float)>;

inline Vec2 AngleVec(float ang, float scale = 1) {
  return Vec2(std::cos(ang * kDegToRad), std::sin(ang * kDegToRad)) * scale;
}
inline Quat EulerZ(float z) { return AngleAxis(z, {0, 0, 1}); }
/// The turn about z that points the x axis along `v`, plus `shift`.
inline Quat RotateTo(Vec2 v, float shift = 0) { return EulerZ(std::atan2(v.y, v.x) * kRadToDeg + shift); }
/// The same on the floor plane, about y.
inline Quat RotateTo(Vector2z v, float shift = 0) {
  return Euler({0, shift - std::atan2(v.z, v.x) * kRadToDeg, 0});
}
inline Quat RotToTar(Vec2 from, Vec2 target) { return RotateTo(target - from); }
inline Vec2 RotateVector(Vec2 v, float ang) { return EulerZ(ang) * Vec3(v, 0); }
inline Vec2 Ortho(Vec2 v) { return {-v.y, v.x}; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// Uniform within `amplitude` either side of 0.
float crnd(float amplitude = 1);
/// In any direction.
Vec2 rndVec(float length = 1);

void RunActionToChildren(const Transform& parent, const TransformAction& action);
/// Depth first, without the parent itself.
void RunActionToAllChildren(const Transform& parent, const TransformAction& action);
void RunActionToAllParents(const Transform& child, const TransformAction& action);
void DoFunctionForAllChilds(const Transform& parent, const void_transformfloat& function, float argument);

/// Also true for the object itself.
inline bool isDirectParent(const GameObject& probParent, const GameObject& probChild) {
  return probChild.IsUnder(probParent);
}
/// Whether either lies under the other.
inline bool isThereInheritance(const GameObject& a, const GameObject& b) {
  return a.IsUnder(b) || b.IsUnder(a);
}
/// The object at `path` without its last name, which is left in `parentPath`.
Transform* GetParent(std::string_view path, std::string& parentPath);

/// Stretches a model that is one unit long in x, and centred, between two points.
void UpdateLine(Transform& line, Vec2 from, Vec2 to);

/// Marks a point with a long debug line along that axis, for `time` seconds.
void DrawPointZ(Vec3 pos, Color c, float time);
void DrawPointY(Vec3 pos, Color c, float time);

}  // namespace Helper
}  // namespace rimshot
