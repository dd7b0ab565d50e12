/*
 * Finds installed fonts with fontconfig, opens them with FreeType and shapes lines with raqm.
 * Fonts::Shape creates the Library on its first call and passes the current language along. The
 * Library answers from its remembered lines or else picks a face for each character, lays the line
 * out and converts the result to ems. Font records stay in one map and their faces stay open until
 * the Library goes, so glyphs can refer to faces by pointer.
 */
#include "engine/render/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <raqm.h>

#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/text/unicode.h"

namespace rimshot {
namespace {

constexpr char kTypeface[] = "League Spartan";
constexpr float kBlackTracking = 0.02f;  // ems between letters, so that their outlines leave them apart
constexpr std::size_t kMaxRememberedLines = 4096;
// One em is 64 * 72 = 4608 units, so an advance of 2304 is half an em. This holds because Open
// sets that pixel size on the faces.
constexpr float kEmsPerUnit = 1.f / (64 * Fonts::kPixelsPerEm);  // positions come in 64ths of a pixel

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// An installed font. Its coverage is known without opening the file.
struct InstalledFont {
  Pattern pattern{nullptr, FcPatternDestroy};
  FT_Face face = nullptr;

  // The coverage set still belongs to the pattern and must not be freed here. A font whose pattern
  // was dropped by Open has no characters.
  bool Has(char32_t character) const {
    FcCharSet* coverage = nullptr;
    return pattern && FcPatternGetCharSet(pattern.get(), FC_CHARSET, 0, &coverage) == FcResultMatch &&
           FcCharSetHasChar(coverage, character);
  }
};

// Languages other than Japanese and Korean, English included, get the simplified Chinese forms.
std::string IdeographFamily(std::string_view language) {
  return std::string("Noto Sans CJK ") + (language == "ja" ? "JP" : language == "ko" ? "KR" : "SC");
}

}  // namespace

class Fonts::Library {
 public:
  Library() { FT_Init_FreeType(&freetype_); }
  ~Library() {
    fonts_.clear();
    // Closes the faces too, since InstalledFont does not close its own.
    FT_Done_FreeType(freetype_);
    FcConfigDestroy(config_);
  }

  std::vector<ShapedGlyph> Shape(std::u32string_view line, Font font, bool rightToLeft,
                                 const std::string& language) {
    // Clearing has to come before the insertion, or it would destroy the entry about to be filled.
    // Callers receive copies, so their glyphs survive it.
    if (remembered_.size() >= kMaxRememberedLines) remembered_.clear();
    auto [entry, isNew] = remembered_.try_emplace({std::u32string(line), font, rightToLeft, language});
    if (isNew) entry->second = ShapeAfresh(line, font, rightToLeft, language);
    return entry->second;
  }

 private:
  std::vector<ShapedGlyph> ShapeAfresh(std::u32string_view line, Font font, bool rightToLeft,
                                       const std::string& language) {
    // This reference stays good while FaceFor adds more fonts, because inserting into a std::map
    // does not move its elements.
    InstalledFont& own = Find(kTypeface, font == Font::Black ? FC_WEIGHT_BLACK : FC_WEIGHT_EXTRABOLD);
    if (line.empty() || !Open(own)) return {};

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    // One element per character, so the clusters that raqm reports are indices into the line.
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(shaper.get(), language.c_str(), 0, line.size());
    FT_Face face = own.face;
    for (std::size_t index = 0; index < line.size(); ++index) {
      // A combining mark keeps the face of the character before it, since the shaper can attach it
      // only within one font. A mark that opens the line gets the game's typeface.
      if (!IsCombining(line[index])) face = FaceFor(line[index], own, language);
      raqm_set_freetype_face_range(shaper.get(), face, index, 1);
    }
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    if (!raqm_layout(shaper.get())) return {};

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> shaped;
    for (const raqm_glyph_t* glyph = glyphs; glyph < glyphs + count; ++glyph) {
      // Glyphs without an advance, such as marks, get no tracking, which would push the following
      // letters away. An advance of 2304 becomes 0.5 + 0.02 = 0.52 ems.
      const bool tracked = font == Font::Black && glyph->ftface == own.face && glyph->x_advance > 0;
      shaped.push_back({.glyph = {glyph->ftface, glyph->index},
                        .offset = Vec2(glyph->x_offset, glyph->y_offset) * kEmsPerUnit,
                        .advance = glyph->x_advance * kEmsPerUnit + (tracked ? kBlackTracking : 0),
                        .character = glyph->cluster,
                        .borrowed = glyph->ftface != own.face});
    }
    return shaped;
  }

  // Tries the game's typeface, the listed families, the fonts already found and at last a search
  // for this very character. Has comes before Open so that files without the character stay
  // unopened. When nothing covers it, the game's typeface draws its missing-glyph shape.
  FT_Face FaceFor(char32_t character, InstalledFont& own, const std::string& language) {
    if (own.Has(character)) return own.face;
    const std::string families[] = {"Noto Sans", "Noto Sans Arabic", "Noto Sans Devanagari",
                                    IdeographFamily(language)};
    for (const std::string& family : families) {
      InstalledFont& fallback = Find(family, FC_WEIGHT_BOLD);
      if (fallback.Has(character) && Open(fallback)) return fallback.face;
    }
    // A player's name can be in any script.
    for (auto& [key, known] : fonts_) {
      if (known.Has(character) && Open(known)) return known.face;
    }
    // The match is merely the closest font and may still lack the character, hence the second
    // check.
    InstalledFont& any = Find("Noto Sans", FC_WEIGHT_BOLD, character);
    return any.Has(character) && Open(any) ? any.face : own.face;
  }

  // The closest installed font; with `covering`, the closest one that has that character.
  InstalledFont& Find(const std::string& family, int weight, char32_t covering = 0) {
    // The record is kept even when no font matches, so the search and its error message happen
    // once per key.
    auto [entry, isNew] = fonts_.try_emplace({family, weight, covering});
    if (!isNew) return entry->second;

    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT,
                                        FcTypeInteger, weight, FC_OUTLINE, FcTypeBool, FcTrue, nullptr),
                         FcPatternDestroy);
    if (covering) {
      FcCharSet* coverage = FcCharSetCreate();
      FcCharSetAddChar(coverage, covering);
      FcPatternAddCharSet(wanted.get(), FC_CHARSET, coverage);
      // The pattern holds its own reference to the set.
      FcCharSetDestroy(coverage);
    }
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    entry->second.pattern.reset(FcFontMatch(config_, wanted.get(), &result));
    if (!entry->second.pattern) Log::Error("No font is installed for " + family);
    return entry->second;
  }

  bool Open(InstalledFont& font) {
    if (font.face || !font.pattern) return font.face;
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(font.pattern.get(), FC_FILE, 0, &file);
    // A font collection packs several faces in one file; the index selects one.
    FcPatternGetInteger(font.pattern.get(), FC_INDEX, 0, &index);
    if (!file || FT_New_Face(freetype_, reinterpret_cast<const char*>(file), index, &font.face) != 0) {
      Log::Error("A font file cannot be read");
      // Without its pattern the font fails both Has and Open from now on, so the file is not tried
      // again.
      font.pattern.reset();
      return false;
    }
    FT_Set_Pixel_Sizes(font.face, 0, kPixelsPerEm);
    return true;
  }

  FT_Library freetype_ = nullptr;  // owns the faces
  FcConfig* config_ = FcInitLoadConfigAndFonts();
  std::map<std::tuple<std::string, int, char32_t>, InstalledFont> fonts_;
  std::map<std::tuple<std::u32string, Font, bool, std::string>, std::vector<ShapedGlyph>> remembered_;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

// Remembered lines can stay, since the language is part of their key.
void Fonts::SetLanguage(std::string_view code) { language_ = code; }

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view line, Font font, bool rightToLeft) {
  if (!library_) library_ = std::make_unique<Library>();
  return library_->Shape(line, font, rightToLeft, language_);
}

}  // namespace rimshot
