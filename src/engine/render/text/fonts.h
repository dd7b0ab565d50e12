#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;

namespace rimshot {

/// The weights of the game's typeface: `Black` for captions, `ExtraBold` for sentences.
enum class Font { Black, ExtraBold };

/// One shape of one font file. Valid while the engine runs.
struct Glyph {
  FT_FaceRec_* face = nullptr;
  unsigned index = 0;

  auto operator<=>(const Glyph&) const = default;
};

/// Lengths are in ems.
struct ShapedGlyph {
  Glyph glyph;
  Vec2 offset;
  float advance = 0;
  std::size_t character = 0;  // the first one that it stands for
  bool borrowed = false;      // from a fallback font
};

/// Finds the installed fonts and shapes text with them. Characters that the game's typeface lacks come from
/// fallback fonts, each opened on first need. Reach it with `Global<Fonts>()`.
class Fonts {
 public:
  static constexpr int kPixelsPerEm = 72;  // the size that every face is set to

  Fonts();
  ~Fonts();

  /// A code such as "ja". Chinese, Japanese and Korean share characters but draw them differently.
  void SetLanguage(std::string_view code);
  const std::string& Language() const { return language_; }

  /// The glyphs of one line, from left to right. Results are remembered across scenes.
  std::vector<ShapedGlyph> Shape(std::u32string_view line, Font font, bool rightToLeft);

 private:
  class Library;

  std::string language_ = "en";
  std::unique_ptr<Library> library_;  // opened by the first `Shape`
};

}  // namespace rimshot
