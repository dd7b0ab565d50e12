/*
 * Reads a colour from its hex digits.
 */
#include "engine/core/color.h"

#include <charconv>

namespace rimshot {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  unsigned value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  // For `1E165080` the shift leaves 1E1650, and the low byte, 0x80, gives an alpha of 128 / 255,
  // about 0.5.
  return text.size() == 6 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.f);
}

}  // namespace rimshot
