#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/transform.h"

// The arguments of `DDraw`, each of which can be written in several ways.
namespace rimshot {

/// A point of the world, a transform's origin, or a point in a transform's space.
struct DebugEnd {
  DebugEnd(Vec3 world) : point(world) {}
  DebugEnd(const Transform& transform, Vec3 local = {}) : anchor(&transform), point(local) {}

  const Transform* anchor = nullptr;
  Vec3 point;
};

/// A colour, a life in seconds, or both. Left out, they are the shape's own colour and one frame.
struct DebugPen {
  DebugPen() = default;
  DebugPen(Color ink) : color(ink) {}
  DebugPen(float seconds) : existTime(seconds) {}
  DebugPen(std::optional<Color> ink, std::optional<float> seconds) : color(ink), existTime(seconds) {}

  std::optional<Color> color;
  std::optional<float> existTime;
};

struct DebugRay {
  static constexpr unsigned kDefaultLayers = ~(1u << 2);

  static DebugRay Between(Vec3 origin, Vec3 end, unsigned layerMask = kDefaultLayers) {
    return {origin, Normalized(end - origin), glm::distance(origin, end), layerMask};
  }

  Vec3 origin;
  Vec3 direction;  // a longer one stretches the drawing, but not the query
  float maxDistance = 0;
  unsigned layerMask = kDefaultLayers;
};

/// With only `colorHit`, a miss is drawn in its inverse, and what lies behind a hit in a faint shade of that.
/// With `colorMiss`, both are drawn in that.
struct DebugRayPen {
  std::optional<Color> colorHit, colorMiss, colorAfterHit, colorPoint;
  std::optional<float> existTime;
};

}  // namespace rimshot
