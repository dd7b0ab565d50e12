/*
 * Paints text as distance field quads in up to three coats, from back to front: the drop, the
 * outline and the letters. PaintIn asks LayoutIn for the placed glyphs, then PaintCoat looks each
 * one up in the shared atlas and emits its quad. The layout is cached and made again only when the
 * text, format, box or language differs. Changes to colours or outline therefore cost no new
 * shaping.
 */
#include "engine/render/text/lettering.h"

#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/render/painter.h"
#include "engine/render/text/distance_field.h"
#include "engine/render/text/glyph_atlas.h"

namespace rimshot {
namespace {

// In ems.
constexpr float kWidestOutline = 0.15f;
constexpr float kBorrowedFattening = 0.01f;  // the fallback fonts stop at bold

// All glyphs painted once: the drop, the outline or the letters themselves.
struct Coat {
  Color color;
  float fattening = 0;  // ems
  float fall = 0;       // ems
  bool takesTags = false;
};

void PaintCoat(const TextLayout& layout, const Coat& coat, Painter& painter, const Mat4& toWorld,
               Brush brush) {
  GlyphAtlas& atlas = Global<GlyphAtlas>();
  for (const PlacedGlyph& placed : layout.glyphs) {
    const GlyphAtlas::Entry& entry = atlas.Find(placed.glyph);
    if (!entry.page) continue;
    // A tag replaces the coat's colour but is still multiplied by its alpha, so tagged letters
    // fade along with the label.
    const Color color =
        coat.takesTags && placed.color ? placed.color->WithAlpha(placed.color->a * coat.color.a) : coat.color;
    // The cap stays inside the field's reach of 12 / 72 = 0.167 ems; beyond that the field has no
    // distances left to tell apart.
    const float fattening =
        std::min(coat.fattening + (placed.borrowed ? kBorrowedFattening : 0), kWidestOutline);
    const auto corner = [&](float right, float up) {
      // The fall is subtracted in ems, before scaling, so the drop grows with the font size.
      const Vec2 ems = entry.bounds.min + entry.bounds.Size() * Vec2(right, up) - Vec2(0, coat.fall);
      // The texture's v runs downwards, hence 1 - up. The last value is what the field holds at
      // the fattened edge: 0.05 ems gives 0.35 instead of 0.5.
      return PaintVertex{Vec3(toWorld * Vec4(placed.origin + ems * layout.fontSize, 0, 1)),
                         glm::mix(entry.uvTopLeft, entry.uvBottomRight, Vec2(right, 1 - up)), color,
                         DistanceField::EdgeAt(fattening)};
    };
    // Set per glyph because neighbours can lie on different atlas pages.
    brush.texture = entry.page;
    painter.Quad(brush, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
  }
}

}  // namespace

void Lettering::Describe(Type<Lettering>& type) {
  type.Field("text", &Lettering::text);
  type.Field("font", &Lettering::font);
  type.Field("fontSize", &Lettering::fontSize);
  type.Field("minFontSize", &Lettering::minFontSize);
  type.Field("capitals", &Lettering::capitals);
  type.Field("wrap", &Lettering::wrap);
  type.Field("tags", &Lettering::tags);
  type.Field("align", &Lettering::align);
  type.Field("verticalAlign", &Lettering::verticalAlign);
  type.Field("lineSpacing", &Lettering::lineSpacing);
  type.Field("outline", &Lettering::outline);
  type.Field("maxOutline", &Lettering::maxOutline);
  type.Field("drop", &Lettering::drop);
  type.Field("outlineColor", &Lettering::outlineColor);
  type.Field("dropColor", &Lettering::dropColor);
}

const TextLayout& Lettering::LayoutIn(const Rect& box) const {
  // Only the TextFormat part is compared and stored, which leaves out the outline, drop and
  // colours.
  const TextFormat& format = *this;
  const std::string& language = Global<Fonts>().Language();
  if (!cached_ || cached_->text != text || cached_->format != format || cached_->box != box ||
      cached_->language != language) {
    cached_ = Cached{text, language, format, box, LayOutText(text, format, box)};
  }
  return cached_->layout;
}

void Lettering::PaintIn(const Rect& box, Painter& painter, const Mat4& toWorld, Color color,
                        bool depthTest) const {
  if (text.empty() || color.a <= 0) return;
  const TextLayout& layout = LayoutIn(box);
  const Brush brush{.shading = Shading::DistanceField, .depthTest = depthTest};
  const auto paint = [&](const Coat& coat) { PaintCoat(layout, coat, painter, toWorld, brush); };

  // The coats behind fade faster, or they would show through the letters and darken them.
  const auto faded = [&](Color behind) { return behind.WithAlpha(behind.a * color.a * color.a * color.a); };
  // The limit is divided by the size after shrinking: a maxOutline of 4 at size 80 allows 0.05
  // ems, and at size 40 it allows 0.1.
  const float rim = maxOutline > 0 ? std::min(outline, maxOutline / layout.fontSize) : outline;
  // The drop is as fat as the outline, so it matches the rimmed letters. At an alpha of 0.5, both
  // coats behind keep 0.125 of their own.
  if (drop > 0) paint({.color = faded(dropColor.value_or(outlineColor)), .fattening = rim, .fall = drop});
  if (rim > 0) paint({.color = faded(outlineColor), .fattening = rim});
  paint({.color = color, .takesTags = true});
}

}  // namespace rimshot
