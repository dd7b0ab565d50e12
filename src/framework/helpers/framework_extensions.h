#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

/// Small operations on plain values. Each gives a new value and leaves its argument alone.
namespace rimshot::FrameworkExtensions {

template <class T>
using Element = std::type_identity_t<T>;

template <class T>
using RefAction = std::function<void(T& element)>;

// Arrays.

template <class T>
std::vector<T> AddAt(std::vector<T> array, Element<T> val, int index) {
  array.insert(array.begin() + std::clamp<long>(index, 0, std::ssize(array)), std::move(val));
  return array;
}

template <class T>
std::vector<T> Add(std::vector<T> array, Element<T> val) {
  array.push_back(std::move(val));
  return array;
}

template <class T>
std::vector<T> Increase(std::vector<T> values, int increment) {
  values.resize(std::max<long>(0, std::ssize(values) + increment));
  return values;
}

template <class T>
std::vector<T> Decrease(std::vector<T> values, int decrement) {
  return Increase(std::move(values), -decrement);
}

/// Fills the first null slot, growing by `increaseN` null slots when there is none.
template <class T>
std::vector<T> AddOrPopulate(std::vector<T> array, Element<T> val, int increaseN = 10) {
  const auto slot = std::ranges::find_if(array, [](const T& element) { return !element; }) - array.begin();
  if (slot == std::ssize(array)) array.resize(array.size() + std::max(increaseN, 1));
  array[slot] = std::move(val);
  return array;
}

/// An index outside the array removes nothing.
template <class T>
std::vector<T> RemoveAt(std::vector<T> source, int index) {
  if (index >= 0 && index < std::ssize(source)) source.erase(source.begin() + index);
  return source;
}

/// -1 when absent. A null is never found.
template <class T>
int IndexOf(const std::vector<T>& source, const Element<T>& obj) {
  if constexpr (std::is_assignable_v<T&, std::nullptr_t> && std::is_constructible_v<bool, T>) {
    if (!obj) return -1;
  }
  const auto found = std::find(source.begin(), source.end(), obj);
  return found == source.end() ? -1 : static_cast<int>(found - source.begin());
}

template <class T>
std::vector<T> Remove(std::vector<T> source, const Element<T>& obj) {
  const int index = IndexOf(source, obj);
  return RemoveAt(std::move(source), index);
}

template <class T, class Test>
std::vector<T> GetAll(std::vector<T> source, Test test) {
  std::erase_if(source, std::not_fn(test));
  return source;
}

template <class T, class Test>
T Find(const std::vector<T>& source, Test test) {
  const auto found = std::ranges::find_if(source, test);
  return found == source.end() ? T{} : *found;
}

template <class T>
T FirstOrDefault(const std::vector<T>& source) {
  return source.empty() ? T{} : source.front();
}

/// The one operation that works in place: `action` takes each element by value or by reference.
template <class T>
void Run(std::vector<T>& source, const Element<RefAction<T>>& action) {
  for (T& element : source) action(element);
}

/// The index of the point closest to `destination`; -1 without points.
int ReturnNearestIndex(std::span<const Vec3> points, Vec3 destination);

// Random picks. All throw when there is nothing to pick from.

template <class T>
const T& Random(const std::vector<T>& vals) {
  return vals.at(rimshot::Random::Range(0, static_cast<int>(vals.size())));
}

template <class T>
T ReturnRandom(const std::vector<T>& vals, const std::vector<T>& excluded = {}) {
  return Random(GetAll(vals, [&](const T& val) { return IndexOf(excluded, val) < 0; }));
}

template <class T>
std::vector<T> MixRandom(std::vector<T> vals) {
  rimshot::Random::Source().Shuffle(vals);
  return vals;
}

/// An index, drawn in proportion to its weight.
int GetRandomArg(const std::vector<float>& weights);

template <class T>
const T& GetRandom(const std::vector<T>& vals, const std::vector<float>& weights) {
  return vals.at(GetRandomArg(weights));
}

inline float GetRandom(const std::vector<float>& weights) { return GetRandom(weights, weights); }

template <class T>
const T& GetRandom(const std::vector<T>& records) {
  std::vector<float> weights;
  for (const T& record : records) weights.push_back(record.ReturnChance());
  return GetRandom(records, weights);
}

/// Anywhere between the two ends of a range, or one of the ends.
inline float GetRandom(Vec2 range) { return rimshot::Random::Range(range.x, range.y); }
inline float GetRandomChoice(Vec2 range) { return range[rimshot::Random::Range(0, 2)]; }

// Numbers and angles.

inline float Fraction(float f) { return f - std::trunc(f); }
inline int Whole(float f) { return Truncate(f); }
inline bool InBetween(float value, float low, float high) { return value > low && value < high; }
inline float To180Deg(float ang) { return std::remainder(ang, 360.f); }
inline float To360Deg(float ang) { return ang - 360 * std::floor(ang / 360); }
inline float ClampAngle(float ang, float low, float high) {
  return std::min(std::max(To180Deg(ang), low), high);
}

// Vectors, 2D and 3D alike.

template <class V>
V WithAxis(V v, int axis, float value) {
  v[axis] = value;
  return v;
}

// clang-format off
template <class V> V SetX(V v, float x) { return WithAxis(v, 0, x); }
template <class V> V SetY(V v, float y) { return WithAxis(v, 1, y); }
template <class V> Vec3 SetZ(V v, float z) { return {v.x, v.y, z}; }
template <class V> V IncX(V v, float amount) { return SetX(v, v.x + amount); }
template <class V> V IncY(V v, float amount) { return SetY(v, v.y + amount); }
template <class V> V MultX(V v, float factor) { return SetX(v, v.x * factor); }
template <class V> V MultY(V v, float factor) { return SetY(v, v.y * factor); }
template <class V> V SetLength(V v, float length) { return Normalized(v) * length; }
template <class V> V IncLength(V v, float amount) { return SetLength(v, glm::length(v) + amount); }
// clang-format on
inline Vec3 IncZ(Vec3 v, float amount) { return SetZ(v, v.z + amount); }
inline Vec3 MultZ(Vec3 v, float factor) { return SetZ(v, v.z * factor); }
inline Vec2 ToXZ(Vec3 v) { return {v.x, v.z}; }
inline Vec2 ToVector2(Vec3 v) { return v; }

/// The components to replace: `Set(position, {.y = 0})`.
struct Axes {
  std::optional<float> x, y, z;
};
inline Vec3 Set(Vec3 v, Axes axes) {
  return {axes.x.value_or(v.x), axes.y.value_or(v.y), axes.z.value_or(v.z)};
}
inline Vec2 Set(Vec2 v, Axes axes) { return Set(Vec3(v, 0), axes); }
/// Moves the transform, and gives its new position.
Vec3 Set(Transform& transform, Axes axes);

// Colours.

inline Color SetAlpha(Color c, float alpha) { return c.WithAlpha(alpha); }
inline Color Reverse(Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }
/// "RRGGBB".
std::string ToHex(Color c);
std::string ByteToHexString(unsigned char byte);

// Objects.

inline std::string GetPath(const GameObject& object) { return object.Path(); }
/// The first descendant of that name, depth first.
GameObject* FindDeep(const GameObject& parent, std::string_view name);
/// `beforeCreation` sees the copy before any of its components wakes.
GameObject& Instantiate(const GameObject* original, const std::function<void(GameObject&)>& beforeCreation);

template <class T>
T& AddOrGetComponent(GameObject& object) {
  T* present = object.Get<T>();
  return present ? *present : object.Add<T>();
}

}  // namespace rimshot::FrameworkExtensions
