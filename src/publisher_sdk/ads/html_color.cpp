/*
 * Turns a colour name or '#' notation into a Color, trying the name table first and giving nullopt
 * for text that is neither.
 */
#include "publisher_sdk/ads/html_color.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rimshot {
namespace {

constexpr std::pair<std::string_view, unsigned> kNames[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},
    {"green", 0x008000},   {"grey", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00}};

// Five characters, as sizeof also counts the terminating null.
constexpr std::size_t kLongestShortForm = sizeof "#RGBA" - 1;

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  for (const auto& [name, rgb] : kNames) {
    // Only the input is lowered, so table names must be lower case. The unsigned char parameter
    // keeps std::tolower defined for bytes above 127.
    if (std::ranges::equal(name, text, {}, {}, [](unsigned char letter) { return std::tolower(letter); }))
      return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  if (text.size() > kLongestShortForm) return Color::Parse(text);
  // Short forms repeat each digit: "#f80" becomes "ff8800".
  std::string doubled;
  for (const char digit : text.substr(1)) doubled.append(2, digit);
  return Color::Parse(doubled);
}

}  // namespace rimshot
