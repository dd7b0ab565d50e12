/*
 * Searches points and object trees, draws weighted indices and formats colours; the functions keep
 * no state except for the weighted draw, whose generator is shared through Global.
 */
#include "framework/helpers/framework_extensions.h"

#include <fmt/core.h>

#include <limits>
#include <numeric>

#include "engine/core/global.h"

namespace rimshot::FrameworkExtensions {
namespace {

struct WeightedPicks {
  Rng _r{static_cast<std::uint64_t>(rimshot::Random::Range(0, std::numeric_limits<int>::max()))};
};

}  // namespace

int ReturnNearestIndex(std::span<const Vec3> points, Vec3 destination) {
  const auto nearest =
      std::ranges::min_element(points, {}, [&](Vec3 point) { return glm::distance(point, destination); });
  // Without points `nearest` is the end iterator, which would give 0 rather than -1.
  return points.empty() ? -1 : static_cast<int>(nearest - points.begin());
}

int GetRandomArg(const std::vector<float>& weights) {
  if (weights.empty()) throw std::out_of_range("no weights to pick from");
  // Weights 1, 3 and 6 with a draw of 0.35 start at 3.5; taking off 1 leaves 2.5, taking off 3
  // goes below zero, so index 1 is picked. The loop stops at the last index, so rounding cannot
  // carry it past the end.
  float left = Global<WeightedPicks>()._r.Value() * std::accumulate(weights.begin(), weights.end(), 0.f);
  int index = 0;
  while (index + 1 < std::ssize(weights) && (left -= weights[index]) >= 0) ++index;
  return index;
}

Vec3 Set(Transform& transform, Axes axes) {
  transform.SetPosition(Set(transform.Position(), axes));
  return transform.Position();
}

std::string ToHex(Color c) {
  std::string digits;
  // Clamping keeps the value within a byte. A channel of 0.5 gives 127.5, which rounds to 128, or
  // "80".
  for (float channel : {c.r, c.g, c.b}) digits += ByteToHexString(std::lround(Clamp01(channel) * 255));
  return digits;
}

std::string ByteToHexString(unsigned char byte) { return fmt::format("{:02X}", byte); }

GameObject* FindDeep(const GameObject& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (GameObject* found = child->name == name ? child.get() : FindDeep(*child, name)) return found;
  }
  return nullptr;
}

GameObject& Instantiate(const GameObject* original, const std::function<void(GameObject&)>& beforeCreation) {
  if (!original || !original->Alive()) {
    throw std::runtime_error("Failed to instantiate Object " + (original ? original->name : "null"));
  }
  return rimshot::Instantiate(*original, nullptr, beforeCreation);
}

}  // namespace rimshot::FrameworkExtensions
