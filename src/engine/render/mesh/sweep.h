#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh/geometry.h"

namespace rimshot {

/// How a swept surface is cut up and coloured.
struct SweepStyle {
  int segments = 24;  // round the axis
  float arc = 1;      // of a full turn
  /// The surface is cut into `bands` round its axis and `rings` along it; the cells take `pigments` in turn.
  std::vector<Pigment> pigments{1};
  int bands = 1;
  int rings = 1;
  std::vector<float> widths;  // of the bands in turn, or of the rings when there is one band; none: even
  float twist = 0;            // turns that the bands make from end to end
  float zigzag = 0;           // turns by which they swing from one row to the next
};

/// Turns a profile of (radius, height) points about the y axis. The outside is on the right of one who walks
/// along it, so a solid's profile runs from the bottom up.
Geometry Lathe(std::span<const Vec3> profile, bool closed, const SweepStyle& style);

/// A tube along a path, whose radius changes evenly from end to end. The ends of an open one are round.
Geometry Tube(std::span<const Vec3> path, bool closed, float radius, float endRadius,
              const SweepStyle& style);

}  // namespace rimshot
