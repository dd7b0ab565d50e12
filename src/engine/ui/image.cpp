/*
 * Paints a rect as a plain or graded quad, a sprite, or a pie cut from a sprite. `Paint` chooses
 * between them, and all three take their tint from it, with the opacity of the groups already in
 * its alpha. Shares of the area, counted from the bottom left, describe both the corners and the
 * filled part.
 */
#include "engine/ui/image.h"

#include "engine/core/type.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace rimshot {
namespace {

Brush BrushFor(const Image& image, const Texture* texture) {
  return {.texture = texture,
          .shading = image.silhouette ? Shading::Silhouette : Shading::Textured,
          .additive = image.additive};
}

// `share` is in fractions of `area`, from its bottom left corner.
PaintVertex VertexAt(const Mat4& toWorld, const Rect& area, Vec2 share, Color color) {
  // Shares count upwards but texture rows run down, so v is flipped: the bottom left corner has uv
  // (0, 1).
  return {Vec3(toWorld * Vec4(area.min + area.Size() * share, 0, 1)), {share.x, 1 - share.y}, color};
}

// Where a clock hand from the middle of the unit square meets its edge.
Vec2 EdgePoint(float turns) {
  // Clockwise from the top: 0 turns gives (0.5, 1), 1/8 the corner (1, 1), 1/4 gives (1, 0.5).
  const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
  // Dividing by the larger component pushes the point from the circle out to the square.
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Extends<Graphic>();
  type.Field("sprite", &Image::sprite);
  type.Field("borderScale", &Image::borderScale);
  type.Field("keepAspect", &Image::keepAspect);
  type.Field("silhouette", &Image::silhouette);
  type.Field("additive", &Image::additive);
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("bottomColor", &Image::bottomColor);
}

void Image::Paint(Painter& painter, float opacity) const {
  const Color tint = color.WithAlpha(color.a * opacity);
  if (tint.a <= 0) return;
  // The override wins while it is set, and `sprite` keeps its value.
  const Sprite* picture = overrideSprite ? overrideSprite : sprite;
  if (!picture) {
    PaintPlain(painter, tint);
  } else if (fillMethod == FillMethod::Radial) {
    PaintPie(painter, *picture, tint);
  } else {
    painter.DrawSprite(*picture, transform().Matrix(), Area(picture->Size()),
                       {tint, borderScale, FilledPart(), BrushFor(*this, nullptr)});
  }
}

Rect Image::Area(Vec2 pictureSize) const {
  const Rect whole = rect().LocalRect();
  if (!keepAspect) return whole;
  const Vec2 room = whole.Size() / pictureSize;
  // The tighter side sets the scale: a 50 by 50 picture in a 200 by 100 rect has room (4, 2), so
  // it is drawn 100 by 100 in the middle.
  const Vec2 half = pictureSize * std::min(room.x, room.y) / 2.f;
  return {whole.Center() - half, whole.Center() + half};
}

Rect Image::FilledPart() const {
  const float amount = Clamp01(fillAmount);
  // Grows from the left or from the bottom. `Radial` yields the whole here, so an image without a
  // sprite ignores it.
  return {
      {0, 0},
      {fillMethod == FillMethod::Horizontal ? amount : 1, fillMethod == FillMethod::Vertical ? amount : 1}};
}

void Image::PaintPlain(Painter& painter, Color tint) const {
  const Rect area = rect().LocalRect();
  // The bottom color has its own alpha, so it is multiplied by the tint's to fade along with it.
  const Color bottom = bottomColor ? bottomColor->WithAlpha(Clamp01(bottomColor->a * tint.a)) : tint;
  const Vec2 far = FilledPart().max;
  const auto corner = [&](float x, float y) {
    // Graded over the whole rect, not the filled part: filled to half its height, the upper edge
    // has the color halfway.
    return VertexAt(transform().Matrix(), area, {x, y}, Lerp(bottom, tint, y));
  };
  painter.Quad(BrushFor(*this, nullptr),
               {corner(0, 0), corner(0, far.y), corner(far.x, far.y), corner(far.x, 0)});
}

void Image::PaintPie(Painter& painter, const Sprite& picture, Color tint) const {
  constexpr float kSlice = 1 / 8.f;  // no slice then spans a corner
  const Mat4& toWorld = transform().Matrix();
  const Rect area = Area(picture.Size());
  // Asks for a texture by drawn scale: an area twice as tall as the picture doubles the figure.
  const Texture& sharpest =
      picture.GetTexture(painter.PixelsPerUnit(toWorld) * area.Size().y / picture.Size().y);
  const auto vertex = [&](Vec2 share) { return VertexAt(toWorld, area, share, tint); };
  const float amount = Clamp01(fillAmount);
  // The last slice is cut short: 0.3 gives slices ending at 0.125, 0.25 and 0.3. An amount of zero
  // paints nothing.
  for (float from = 0; from < amount; from += kSlice) {
    const PaintVertex corners[] = {vertex(Vec2(0.5f)), vertex(EdgePoint(from)),
                                   vertex(EdgePoint(std::min(from + kSlice, amount)))};
    constexpr std::uint16_t kTriangle[] = {0, 1, 2};
    painter.Triangles(BrushFor(*this, &sharpest), corners, kTriangle);
  }
}

}  // namespace rimshot
