/*
 * Sets text in a box. Parse splits it into paragraphs and turns tags into a colour per character;
 * Typesetter then measures, breaks, shrinks and places. Advances are measured once, in ems, so
 * trying a smaller size needs new line breaks but no new shaping. Place shapes each final line
 * again, because the order and joining of glyphs depend on the line's own characters. Lines point
 * into the paragraphs, which must not move once lines are broken.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <numeric>

#include "engine/core/global.h"
#include "engine/render/text/unicode.h"

namespace rimshot {
namespace {

// In ems.
constexpr float kCapitalHeight = 0.7f;
constexpr float kLinePitch = 1.12f;
constexpr float kBorrowedLinePitch = 1.35f;  // the fallback fonts' scripts stand taller

constexpr float kShrinkStep = 0.97f;
// Lets text that fills its box exactly pass despite float rounding.
constexpr float kFitTolerance = 1.001f;

// The vectors share one index, counted after tags are removed and capitals applied.
struct Paragraph {
  std::u32string characters;
  std::vector<std::optional<Color>> colors;  // per character
  std::vector<float> advances;               // per character, in ems
  bool rightToLeft = false;
};

// A half-open range of the paragraph's characters, without the spaces that end the line.
struct Line {
  const Paragraph* paragraph;
  std::size_t begin;
  std::size_t end;

  float Width() const {
    return std::accumulate(paragraph->advances.begin() + begin, paragraph->advances.begin() + end, 0.f);
  }
};

// Takes a colour tag off the front of `text`, when one is there, and applies it to the stack of `open` ones.
bool TakeTag(std::u32string_view& text, std::vector<Color>& open) {
  constexpr std::u32string_view kOpening = U"<color=";
  constexpr std::u32string_view kClosing = U"</color>";
  if (text.starts_with(kClosing)) {
    // A closing tag with nothing open is still removed from the text.
    if (!open.empty()) open.pop_back();
    text.remove_prefix(kClosing.size());
    return true;
  }
  if (!text.starts_with(kOpening)) return false;
  const std::size_t end = text.find(U'>');
  // Returning false leaves the text untouched, so an unfinished tag or an unknown colour is shown
  // as written.
  if (end == text.npos) return false;
  const auto color = Color::Parse(EncodeUtf8(text.substr(kOpening.size(), end - kOpening.size())));
  if (!color) return false;
  open.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Paragraph> Parse(std::string_view utf8, const TextFormat& format) {
  const std::u32string decoded = DecodeUtf8(utf8);
  std::vector<Paragraph> paragraphs(1);
  std::vector<Color> open;
  for (std::u32string_view rest = decoded; !rest.empty();) {
    if (format.tags && TakeTag(rest, open)) continue;
    const char32_t character = rest.front();
    rest.remove_prefix(1);
    // The newline itself is then dropped with the other control characters. Open tags carry over
    // into the new paragraph.
    if (character == U'\n') paragraphs.emplace_back();
    if (character < U' ') continue;

    Paragraph& paragraph = paragraphs.back();
    if (format.capitals && character == U'ß') {
      paragraph.characters += U"SS";
    } else {
      paragraph.characters += format.capitals ? ToCapital(character) : character;
    }
    // Fills only the newly added entries, so both letters of an SS get the current colour.
    paragraph.colors.resize(paragraph.characters.size(),
                            open.empty() ? std::nullopt : std::optional(open.back()));
  }
  return paragraphs;
}

class Typesetter {
 public:
  Typesetter(std::string_view text, const TextFormat& format, const Rect& box)
      : format_(format), box_(box), paragraphs_(Parse(text, format)), size_(format.fontSize) {}

  TextLayout Run() {
    for (Paragraph& paragraph : paragraphs_) Measure(paragraph);
    BreakLines();
    // The size lands exactly on minFontSize at the end, which is what permits NextLineStart to cut
    // words. Text that still does not fit is then accepted.
    while (format_.minFontSize > 0 && size_ > format_.minFontSize && !Fits()) {
      size_ = std::max(size_ * kShrinkStep, format_.minFontSize);
      BreakLines();
    }
    return Place();
  }

 private:
  // The character indices in the result count from line.begin, not from the start of the
  // paragraph.
  std::vector<ShapedGlyph> Shape(const Line& line) const {
    const std::u32string_view characters = line.paragraph->characters;
    return Global<Fonts>().Shape(characters.substr(line.begin, line.end - line.begin), format_.font,
                                 line.paragraph->rightToLeft);
  }

  void Measure(Paragraph& paragraph) {
    paragraph.rightToLeft = StartsRightToLeft(paragraph.characters);
    paragraph.advances.resize(paragraph.characters.size());
    for (const ShapedGlyph& shaped : Shape({&paragraph, 0, paragraph.characters.size()})) {
      // A cluster's whole advance goes to its first character and the rest stay at 0, which
      // NextLineStart uses to avoid cutting inside it.
      paragraph.advances[shaped.character] += shaped.advance;
      // One borrowed glyph widens the pitch of the entire text.
      if (shaped.borrowed) pitch_ = kBorrowedLinePitch;
    }
  }

  void BreakLines() {
    lines_.clear();
    for (const Paragraph& paragraph : paragraphs_) {
      std::size_t begin = 0;
      // Runs at least once, so an empty paragraph still yields a line and keeps its height.
      do {
        const std::size_t next = format_.wrap ? NextLineStart(paragraph, begin) : paragraph.characters.size();
        std::size_t end = next;
        while (end > begin && paragraph.characters[end - 1] == U' ') --end;
        lines_.push_back({&paragraph, begin, end});
        begin = next;
      } while (begin < paragraph.characters.size());
    }
  }

  // A word is cut only when the text can shrink no further.
  std::size_t NextLineStart(const Paragraph& paragraph, std::size_t begin) const {
    const std::u32string& characters = paragraph.characters;
    const bool mayCutWord = format_.minFontSize <= 0 || size_ <= format_.minFontSize;
    std::size_t lastBreak = begin;
    // The first character is taken whatever its width, so each line advances and BreakLines comes
    // to an end.
    float width = paragraph.advances.empty() ? 0 : paragraph.advances[begin];
    for (std::size_t index = begin + 1; index < characters.size(); ++index) {
      if (MayBreakBetween(characters[index - 1], characters[index])) lastBreak = index;
      width += paragraph.advances[index];
      // Spaces may hang over the edge because BreakLines trims them from the line's end.
      if (characters[index] == U' ' || paragraph.advances[index] == 0 || FitsAcross(width)) continue;
      // With no earlier break and no leave to cut, the word runs too wide on purpose: Fits then
      // fails and Run shrinks the text.
      if (lastBreak > begin) return lastBreak;
      if (mayCutWord) return index;
    }
    return characters.size();
  }

  bool FitsAcross(float ems) const { return ems * size_ <= box_.Size().x * kFitTolerance; }
  float Pitch() const { return pitch_ * format_.lineSpacing * size_; }
  // From the first line's capitals to the last baseline: three lines at size 50 with normal
  // spacing take 35 + 2 * 56 = 147. There is at least one line, so the subtraction cannot wrap.
  float Height() const { return kCapitalHeight * size_ + Pitch() * (lines_.size() - 1); }

  bool Fits() const {
    return Height() <= box_.Size().y * kFitTolerance &&
           std::ranges::all_of(lines_, [&](const Line& line) { return FitsAcross(line.Width()); });
  }

  TextLayout Place() const {
    const float across = format_.AlignedPoint().x;
    // AlignedPoint measures from the bottom; this is the share of spare height left above the
    // text. With 200 units for a text of 147, middle alignment starts 26.5 below the top.
    const float down = 1 - format_.AlignedPoint().y;
    const float top = box_.max.y - (box_.Size().y - Height()) * down;
    const float anchor = Lerp(box_.min.x, box_.max.x, across);

    // The bounds start with no width at the anchor and widen with each line.
    TextLayout layout{.fontSize = size_,
                      .lines = static_cast<int>(lines_.size()),
                      .bounds = {{anchor, top - Height()}, {anchor, top}}};
    float baseline = top - kCapitalHeight * size_;
    for (const Line& line : lines_) {
      Vec2 pen(anchor - line.Width() * size_ * across, baseline);
      layout.bounds.min.x = std::min(layout.bounds.min.x, pen.x);
      for (const ShapedGlyph& shaped : Shape(line)) {
        // The shaped index is relative to the line, so line.begin leads back to the paragraph's
        // colour.
        layout.glyphs.push_back({shaped.glyph, pen + shaped.offset * size_,
                                 line.paragraph->colors[line.begin + shaped.character], shaped.borrowed});
        pen.x += shaped.advance * size_;
      }
      layout.bounds.max.x = std::max(layout.bounds.max.x, pen.x);
      baseline -= Pitch();
    }
    return layout;
  }

  const TextFormat& format_;
  Rect box_;
  std::vector<Paragraph> paragraphs_;
  std::vector<Line> lines_;
  float size_;
  float pitch_ = kLinePitch;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box) {
  return Typesetter(text, format, box).Run();
}

std::string WithoutColorTags(std::string_view text) {
  std::u32string plain;
  // The default format reads tags and leaves capitals alone. Parse returns at least one paragraph,
  // so there is a final newline to remove.
  for (const Paragraph& paragraph : Parse(text, {})) plain += paragraph.characters + U'\n';
  plain.pop_back();
  return EncodeUtf8(plain);
}

}  // namespace rimshot
