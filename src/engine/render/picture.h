#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace rimshot {

/// RGBA pixels in memory, rows from the top down.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  /// These three throw when the file cannot be read or written.
  static Picture LoadPng(const std::string& path);
  static Vec2 MeasurePng(const std::string& path);
  void SavePng(const std::string& path) const;

  /// The pixel at a point in viewport fractions, from the bottom left.
  Color At(Vec2 viewportPoint) const;

  void PremultiplyAlpha();
};

}  // namespace rimshot
