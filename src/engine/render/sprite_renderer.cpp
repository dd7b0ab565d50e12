/*
 * Draws a sprite, or a plain rectangle when none is set, through the context's painter. Draw
 * centres the extents from LocalSize on the origin and lets a matrix carry them into the world.
 * Fingerprint hashes that same size with the tint, so it follows resolved values rather than raw
 * fields.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/type.h"
#include "engine/render/draw_context.h"

namespace rimshot {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Extends<Renderer>();
  type.Field("sprite", &SpriteRenderer::sprite);
  type.Field("color", &SpriteRenderer::color);
  type.Field("material", &SpriteRenderer::material);
  type.Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
  type.Field("size", &SpriteRenderer::size);
  type.Field("billboard", &SpriteRenderer::billboard);
  type.Field("depthTest", &SpriteRenderer::depthTest);
}

Vec2 SpriteRenderer::LocalSize() const {
  // An explicit size wins; otherwise a sprite measuring 200 by 100 at 100 pixels per unit comes to
  // 2 by 1 units.
  return size ? *size : sprite ? sprite->Size() / pixelsPerUnit : Vec2();
}

// A mirroring, negative scale still gives a positive size.
Vec2 SpriteRenderer::WorldSize() const { return LocalSize() * glm::abs(Vec2(transform().WorldScale())); }

void SpriteRenderer::Draw(DrawContext& context) {
  if (Tint().a <= 0) return;
  Mat4 toWorld = transform().Matrix();
  if (billboard) {
    // Rebuilding the matrix from the view's rotation drops the object's own; its position then has
    // to be put back into the last column.
    toWorld = glm::scale(glm::mat4_cast(context.view.rotation), transform().WorldScale());
    toWorld[3] = Vec4(transform().Position(), 1);
  }
  const Vec2 half = LocalSize() / 2.f;
  const Brush brush{.additive = material && material->blend == Blend::Additive, .depthTest = depthTest};
  if (!sprite) {
    const auto corner = [&](float x, float y) { return PaintVertex{toWorld * Vec4(x, y, 0, 1), {}, Tint()}; };
    context.painter.Quad(brush, {corner(-half.x, -half.y), corner(-half.x, half.y), corner(half.x, half.y),
                                 corner(half.x, -half.y)});
    return;
  }
  context.painter.DrawSprite(*sprite, toWorld, {-half, half},
                             {.color = Tint(), .borderScale = 1 / pixelsPerUnit, .brush = brush});
}

std::size_t SpriteRenderer::Fingerprint() const { return HashOf(sprite.get(), Tint(), LocalSize()); }

}  // namespace rimshot
