#pragma once

#include <vector>

#include "engine/core/math.h"

namespace rimshot {

/// A Catmull-Rom curve through one or more points, walked at an even speed.
class Spline {
 public:
  explicit Spline(std::vector<Vec3> points);

  /// The point at `share` (0..1) of the curve's length.
  Vec3 At(float share) const;

 private:
  Vec3 AtSample(float sample) const;

  std::vector<Vec3> points_;
  std::vector<float> lengths_;  // from the start to each sample
};

}  // namespace rimshot
