#pragma once

#include <optional>
#include <string_view>

namespace rimshot {

/// sRGB with straight alpha, each channel 0..1. In data: hex digits (`FF8424`, `1E165080`), a name of the
/// palette (`ink`), either of them with an alpha (`ink 0.5`), or `[r, g, b, a]`.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }

  /// Six or eight hex digits, with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace rimshot
