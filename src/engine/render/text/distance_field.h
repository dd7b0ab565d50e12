#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text/fonts.h"

namespace rimshot {

/// A glyph as distances to its outline, from which a shader draws sharp edges at any size. A texel of 0.5
/// lies on the outline; values fall to 0 at `kReach` outside it and rise to 1 as far inside.
struct DistanceField {
  static constexpr int kReachTexels = 12;
  static constexpr float kReach = float{kReachTexels} / Fonts::kPixelsPerEm;  // in ems

  /// Empty for a blank.
  static DistanceField Of(Glyph glyph);

  /// The texel value found `ems` outside the outline.
  static constexpr float EdgeAt(float ems) { return 0.5f - 0.5f * ems / kReach; }

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> texels;  // top row first
  Rect bounds;                       // in ems from the glyph's origin
};

}  // namespace rimshot
