#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rimshot {

class DrawContext;

/// Lines in the world for the developer, over all that a camera sees. Off at launch; while off, none is kept.
class DebugLines {
 public:
  struct Line {
    Vec3 from, to;
    Color color;
    double until;  // game time
  };

  static void SetEnabled(bool enabled);
  /// With no duration it shows for this frame.
  static void Add(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);
  static const std::vector<Line>& Showing();

  static void Draw(DrawContext& context);

 private:
  std::vector<Line> lines_;
  bool enabled_ = false;
};

}  // namespace rimshot
