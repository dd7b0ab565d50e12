/*
 * Paints a label into a box that `width` and the alignment shape; `Bounds` measures in the same
 * box.
 */
#include "engine/render/text/text_mesh.h"

#include "engine/core/type.h"
#include "engine/render/draw_context.h"

namespace rimshot {

void TextMesh::Describe(Type<TextMesh>& type) {
  type.Extends<Lettering>();
  type.Extends<Renderer>();
  type.Field("color", &TextMesh::color);
  type.Field("width", &TextMesh::width);
  type.Field("depthTest", &TextMesh::depthTest);
}

void TextMesh::Draw(DrawContext& context) {
  PaintIn(Box(), context.painter, transform().Matrix(), color, depthTest);
}

Rect TextMesh::Box() const {
  constexpr float kAmpleHeight = 100;
  const Vec2 size(width, kAmpleHeight);
  const Vec2 pivot = AlignedPoint();
  // Puts the aligned point at the origin: width 4 with pivot (0, 1) spans (0, -100) to (4, 0).
  return {-size * pivot, size * (1.f - pivot)};
}

}  // namespace rimshot
