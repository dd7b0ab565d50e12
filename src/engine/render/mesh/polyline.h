#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace rimshot {

/// A regular polygon about the origin of the xy plane with a corner at the top; a star when `innerRadius` is
/// set.
std::vector<Vec3> RegularPolygon(int sides, float radius, float innerRadius = 0);

/// Replaces each corner with an arc that begins `cut` before it, or half an edge when that is less.
std::vector<Vec3> RoundCorners(std::span<const Vec3> points, float cut, bool closed);

/// Positive when the points run counter-clockwise in the xy plane.
float SignedArea(std::span<const Vec3> outline);

/// Covers a counter-clockwise outline in the xy plane that does not cross itself.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec3> outline);

/// Where two faces meet.
struct Joint {
  Joint(Vec2 normalBefore, Vec2 normalAfter);

  Vec2 before, after;  // the normal to shade each side with: one and the same, unless the bend is sharp
  Vec2 mitre;          // moves the joint so that both faces move out by about one unit
};

}  // namespace rimshot
