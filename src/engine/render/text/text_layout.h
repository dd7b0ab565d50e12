#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/text/fonts.h"

namespace rimshot {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// What decides where the glyphs go. Lengths are in the units of the box that the text is set in.
struct TextFormat {
  Font font = Font::Black;
  float fontSize = 56;    // of an em; with `minFontSize`, the largest
  float minFontSize = 0;  // above 0: the text shrinks as far as this to fit its box
  bool capitals = false;
  bool wrap = false;
  bool tags = true;  // whether <color=#RRGGBB>...</color> is read or shown
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  float lineSpacing = 1;

  /// The point of the box that the text holds on to, in fractions from its bottom left corner.
  Vec2 AlignedPoint() const {
    return {static_cast<int>(align) * 0.5f, 1 - static_cast<int>(verticalAlign) * 0.5f};
  }
  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  Glyph glyph;
  Vec2 origin;                 // on the baseline
  std::optional<Color> color;  // given by a tag
  bool borrowed = false;       // from a fallback font
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  float fontSize = 0;  // after shrinking
  int lines = 0;
  Rect bounds;  // from the top of the first line's capitals to the last baseline
};

/// Shapes, wraps, shrinks and aligns `text` in `box`. What still does not fit runs over the edges.
TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box);

std::string WithoutColorTags(std::string_view text);

}  // namespace rimshot
