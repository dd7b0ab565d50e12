/*
 * Follows text from bytes to texels: decoding, layout, choice of glyphs, distance fields and the
 * atlas that stores them. Set lays out a string in a box, and the tests read the placed glyphs,
 * lines and bounds. Expected glyphs come from FirstGlyph, which lays out its text alone, so the
 * tests need no glyph numbers of a particular font. A language must be set before the layout it
 * should affect.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/global.h"
#include "engine/render/text/distance_field.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/unicode.h"

namespace rimshot {
namespace {

class TextTest : public testing::Test {
 protected:
  static TextLayout Set(std::string_view text, TextFormat format = {}, Vec2 box = {2000, 2000}) {
    return LayOutText(text, format, {{0, 0}, box});
  }
  static Glyph FirstGlyph(std::string_view text) { return Set(text).glyphs.at(0).glyph; }

  // No test names it, but it lives exactly as long as one test, from before its body until after
  // it.
  Globals globals_;
};

TEST_F(TextTest, BrokenUtf8ReadsAsReplacementCharacters) {
  // Every byte that is part of no valid character becomes one U+FFFD: the stray FF, both bytes of
  // a cut-off sequence, both of the overlong zero C0 80 and all three of the surrogate ED A0 80.
  const std::pair<std::string, std::u32string> cases[] = {{"aé語😀", U"aé語😀"},
                                                          {"a\xFFz", U"a\uFFFDz"},
                                                          {"\xE8\xAA", U"\uFFFD\uFFFD"},
                                                          {"\xC0\x80", U"\uFFFD\uFFFD"},
                                                          {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}};
  for (const auto& [bytes, characters] : cases) {
    EXPECT_EQ(DecodeUtf8(bytes), characters);
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(characters)), characters);
    EXPECT_EQ(Set(bytes).glyphs.size(), characters.size());
  }
}

TEST_F(TextTest, EveryLanguageHasItsGlyphs) {
  for (const char* text : {"Größe", "Победа", "فوز", "जीत", "勝ち", "승리", "胜利", "ชนะ"}) {
    const TextLayout layout = Set(text);
    ASSERT_FALSE(layout.glyphs.empty());
    // Index 0 is what a font shows for a character it does not have.
    for (const PlacedGlyph& placed : layout.glyphs) EXPECT_NE(placed.glyph.index, 0u) << text;
  }
}

TEST_F(TextTest, ArabicIsJoinedAndRunsRightToLeft) {
  // Glyphs are listed from left to right, so the first letter of the text comes last. The colour
  // tag between the two letters must not keep them from joining.
  const TextLayout layout = Set("<color=#FF0000>س</color>م");
  ASSERT_EQ(layout.glyphs.size(), 2u);
  EXPECT_TRUE(layout.glyphs[1].color) << "the first letter is on the right";
  EXPECT_NE(layout.glyphs[1].glyph, FirstGlyph("س")) << "in its joining form";
}

TEST_F(TextTest, IdeographsTakeTheFormOfTheLanguage) {
  Global<Fonts>().SetLanguage("ja");
  const Glyph japanese = FirstGlyph("直");
  Global<Fonts>().SetLanguage("zh");
  EXPECT_NE(FirstGlyph("直").index, japanese.index);
}

TEST_F(TextTest, WrapsAtSpacesHyphensAndBetweenIdeographs) {
  // Ideographs are as wide as the font size, so three fit in 350 and six take two lines. The full
  // stop may not hang over the edge and makes a third. WWWWWW has no place to break and is split
  // all the same.
  const std::pair<const char*, int> cases[] = {{"WIN", 1},    {"WIN WIN WIN", 3},  {"SEMI-FINAL", 2},
                                               {"A\n\nB", 3}, {"一二三四五六", 2}, {"一二三四五六。", 3},
                                               {"WWWWWW", 2}};
  for (const auto& [text, lines] : cases) {
    const TextLayout layout = Set(text, {.fontSize = 100, .wrap = true}, {350, 1000});
    EXPECT_EQ(layout.lines, lines) << text;
    EXPECT_LE(layout.bounds.Size().x, 351) << text;
  }
}

TEST_F(TextTest, ShrinksToFitRatherThanCutAWord) {
  const TextFormat format{.fontSize = 100, .minFontSize = 20, .wrap = true};
  const TextLayout layout = Set("VIERTELFINALE", format, {300, 1000});
  EXPECT_EQ(layout.lines, 1);
  // So close to 300, the size chosen is nearly the largest that fits. In the box of 10 by 10
  // nothing fits, and the size stops at the minimum of 20.
  EXPECT_NEAR(layout.bounds.Size().x, 295, 6);
  EXPECT_EQ(Set("OK", format, {300, 1000}).fontSize, 100);
  EXPECT_EQ(Set("VIERTELFINALE", format, {10, 10}).fontSize, 20);
}

TEST_F(TextTest, ColourTagsSurviveCapitalsAndBrokenOnesAreShown) {
  const TextLayout layout = Set("ñ<color=#00ff00>ж</color>b", {.capitals = true});
  ASSERT_EQ(layout.glyphs.size(), 3u);
  EXPECT_EQ(layout.glyphs[0].glyph, FirstGlyph("Ñ"));
  EXPECT_EQ(layout.glyphs[1].glyph, FirstGlyph("Ж"));
  EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0x00FF00));
  EXPECT_FALSE(layout.glyphs[2].color);
  EXPECT_EQ(WithoutColorTags("1 / <color=#FFAA00>3</color> <color=x> <color="), "1 / 3 <color=x> <color=");
}

TEST_F(TextTest, DistanceFieldIsInsideOnTheStrokeAndTheRightWayUp) {
  const DistanceField field = DistanceField::Of(FirstGlyph("L"));
  // Rows are stored from the top, so y is turned round to count from the bottom.
  const auto at = [&](int x, int y) { return field.texels.at((field.height - 1 - y) * field.width + x); };
  // A margin of kReachTexels surrounds the glyph; four texels more should land inside a stroke.
  const int inset = DistanceField::kReachTexels + 4;
  EXPECT_EQ(at(0, 0), 0);
  EXPECT_GT(at(field.width - inset, inset), 140) << "the foot";
  EXPECT_LT(at(field.width - inset, field.height - inset), 100) << "above the foot";
  // A space has no outline, so its field is empty.
  EXPECT_TRUE(DistanceField::Of(Set("a b").glyphs.at(1).glyph).texels.empty());
}

TEST_F(TextTest, GlyphAtlasPlacesEveryGlyphApartOnAsManyPagesAsItTakes) {
  std::u32string ideographs;
  for (char32_t character = U'一'; ideographs.size() < 300; ++character) ideographs += character;
  Global<Fonts>().SetLanguage("ja");
  const TextLayout layout = Set(EncodeUtf8(ideographs));
  ASSERT_EQ(layout.glyphs.size(), ideographs.size());

  GlyphAtlas atlas;
  std::map<const Texture*, std::vector<Rect>> taken;  // in texels, on each page
  for (const PlacedGlyph& placed : layout.glyphs) {
    const GlyphAtlas::Entry& entry = atlas.Find(placed.glyph);
    ASSERT_NE(entry.page, nullptr);
    const DistanceField field = DistanceField::Of(placed.glyph);
    const Vec2 page(entry.page->Width(), entry.page->Height());
    const Rect texels{entry.uvTopLeft * page, entry.uvBottomRight * page};
    // The place must have exactly the size of the field for the same glyph, or the glyph would be
    // cut off or scaled.
    EXPECT_EQ(texels.Size(), Vec2(field.width, field.height));
    EXPECT_TRUE(Rect({}, page).Contains(texels.min) && Rect({}, page).Contains(texels.max));
    for (const Rect& other : taken[entry.page]) {
      // Two rectangles lie apart if on either axis one ends before or just where the other begins,
      // so touching is allowed.
      EXPECT_TRUE(
          glm::any(glm::lessThanEqual(texels.max, other.min) || glm::lessThanEqual(other.max, texels.min)));
    }
    taken[entry.page].push_back(texels);
    EXPECT_EQ(&atlas.Find(placed.glyph), &entry) << "found again, not made again";
  }
  EXPECT_GE(taken.size(), 2u) << "more glyphs than the first page holds";
}

}  // namespace
}  // namespace rimshot
