/*
 * Gathers coloured and textured triangles into batches and draws them through OpenGL. A sprite
 * becomes up to nine quads, a quad two triangles, and these wait in `vertices_` and `indices_`
 * while the brush stays the same. `Flush` draws them with the current brush, matrix, target and
 * clip, so the methods here that change one of these flush first. `Begin` starts a pass and
 * forgets the clip of the last one.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace rimshot {
namespace {

constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

std::string_view ShaderOf(const Brush& brush) {
  if (!brush.texture) return "paint_plain";
  switch (brush.shading) {
    case Shading::Silhouette: return "paint_silhouette";
    case Shading::DistanceField: return "paint_distance_field";
    default: return "paint_textured";
  }
}

/// One stretch of a sprite along one axis: where it lies, and which fractions of the picture it shows.
struct Slice {
  float from, to, sourceFrom, sourceTo;

  /// Keeps what lies within `low` to `high`; false when that is nothing.
  bool Crop(float low, float high) {
    // The fractions are worked out from the uncropped ends, which the next lines overwrite. A
    // slice from 0 to 10 that shows 0 to 1, cropped to 5 to 20, becomes 5 to 10 and shows 0.5 to
    // 1.
    const Slice whole = *this;
    from = std::max(from, low);
    to = std::min(to, high);
    sourceFrom = Lerp(whole.sourceFrom, whole.sourceTo, InverseLerp(whole.from, whole.to, from));
    sourceTo = Lerp(whole.sourceFrom, whole.sourceTo, InverseLerp(whole.from, whole.to, to));
    return to > from;
  }
};

std::array<Slice, 3> Slices(const Sprite& sprite, const Rect& rect, float borderScale, int axis) {
  // Without a border scale both borders count as 0, so the outer slices are empty, `Crop` rejects
  // them and one quad remains.
  const float low = borderScale > 0 ? sprite.LowBorder()[axis] : 0;
  const float high = borderScale > 0 ? sprite.HighBorder()[axis] : 0;
  const float size = sprite.Size()[axis];
  const float innerFrom = rect.min[axis] + low * borderScale, innerTo = rect.max[axis] - high * borderScale;
  // A middle that is narrower than in the sprite shows less of it: squeezed, it would blur into the other
  // axis.
  float middle = size - low - high;
  // A sprite 100 wide with borders of 20, drawn 80 wide at scale 1, has 40 left for its middle: it
  // shows 0.2 to 0.6 of the picture, and the high border still shows 0.8 to 1.
  if (low + high > 0) middle = std::min(middle, (innerTo - innerFrom) / borderScale);
  return {{{rect.min[axis], innerFrom, 0, low / size},
           {innerFrom, innerTo, low / size, (low + middle) / size},
           {innerTo, rect.max[axis], 1 - high / size, 1}}};
}

/// Local units for each pixel of the border, so that no corner is squeezed; 0 for a sprite drawn whole.
float FittedBorderScale(const Sprite& sprite, Vec2 size, float wanted) {
  const Vec2 borders = sprite.LowBorder() + sprite.HighBorder();
  if (wanted <= 0 || borders == Vec2(0)) return 0;
  // Borders of 20 and 20 in a height of 30 shrink to a scale of 0.75. Without borders in y the
  // whole height is stretched to fit, and the side borders follow that scale to keep their shape.
  float scale = borders.y > 0 ? std::min(wanted, size.y / borders.y) : size.y / sprite.Size().y;
  if (borders.x > 0) scale = std::min(scale, size.x / borders.x);
  return scale;
}

void FloatAttribute(GLuint location, int count, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(PaintVertex),
                        reinterpret_cast<void*>(offset));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void Painter::Quad(const Brush& brush, const std::array<PaintVertex, 4>& corners) {
  Triangles(brush, corners, kQuadIndices);
}

void Painter::Triangles(const Brush& brush, std::span<const PaintVertex> vertices,
                        std::span<const std::uint16_t> indices) {
  // Indices have 16 bits, so a batch that would outgrow them is drawn first and the new one counts
  // from 0 again.
  const bool full = vertices_.size() + vertices.size() > std::numeric_limits<std::uint16_t>::max();
  // Has to come before `brush_` changes, as the waiting triangles belong to the old brush.
  if (brush != brush_ || full) Flush();
  brush_ = brush;
  // Shifts the indices past the vertices already waiting: after 8 of them a quad uses 8, 9, 10, 8,
  // 10, 11. The new vertices must therefore be added afterwards.
  for (const std::uint16_t index : indices) indices_.push_back(vertices_.size() + index);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void Painter::DrawSprite(const Sprite& sprite, const Mat4& toWorld, const Rect& rect,
                         const SpriteStyle& style) {
  const Vec2 size = rect.Size();
  if (size.x <= 0 || size.y <= 0 || style.color.a <= 0) return;
  const float borderScale = FittedBorderScale(sprite, size, style.borderScale);
  const Vec2 stretch = borderScale > 0 ? Vec2(borderScale) : size / sprite.Size();
  Brush brush = style.brush;
  // Asks for a picture fine enough for its size on screen. The quads may be drawn much later, so
  // the texture has to stay alive until `Flush` has bound it.
  brush.texture = &sprite.GetTexture(PixelsPerUnit(toWorld) * std::min(stretch.x, stretch.y));

  // `style.part` is in fractions of the rectangle: on one 200 wide, a maximum of 0.25 ends the
  // sprite at 50. What lies beyond is cut off, not squeezed in.
  const Rect part{rect.min + size * style.part.min, rect.min + size * style.part.max};
  const auto corner = [&](float x, float y, float u, float v) {
    // The slices count their fractions upwards from the low edge, while v runs the other way.
    return PaintVertex{Vec3(toWorld * Vec4(x, y, 0, 1)), {u, 1 - v}, style.color};
  };
  for (Slice row : Slices(sprite, rect, borderScale, 1)) {
    if (!row.Crop(part.min.y, part.max.y)) continue;
    for (Slice column : Slices(sprite, rect, borderScale, 0)) {
      if (!column.Crop(part.min.x, part.max.x)) continue;
      Quad(brush, {corner(column.from, row.from, column.sourceFrom, row.sourceFrom),
                   corner(column.from, row.to, column.sourceFrom, row.sourceTo),
                   corner(column.to, row.to, column.sourceTo, row.sourceTo),
                   corner(column.to, row.from, column.sourceTo, row.sourceFrom)});
    }
  }
}

void Painter::SetClip(std::optional<Rect> viewportRect) {
  // An unchanged clip keeps the batch going.
  if (viewportRect == clip_) return;
  Flush();
  clip_ = viewportRect;
}

Rect Painter::ToViewport(const Mat4& toWorld, const Rect& rect) const {
  const Mat4 toClip = viewProjection_ * toWorld;
  // Starts inside out, so that the first corner sets both ends. All four corners are needed, as a
  // turned rectangle can have its extremes at any of them.
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2& corner :
       {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
    const Vec4 clip = toClip * Vec4(corner, 0, 1);
    // From -1..1 after the division to 0..1 across the viewport, the range that `SetClip` takes.
    const Vec2 point = Vec2(clip) / clip.w * 0.5f + 0.5f;
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

float Painter::PixelsPerUnit(const Mat4& toWorld) const {
  const float distance = std::max((viewProjection_ * toWorld[3]).w, 1e-3f);
  // Measures the object's y axis on screen at its origin. Clip space is 2 units across, hence the
  // 2: an axis of length 0.01 at a distance of 1, on 1000 pixels, gives 5 pixels for each unit.
  return glm::length(Vec2(viewProjection_ * toWorld[1]) * pixels_.Size()) / (2 * distance);
}

void Painter::Flush() {
  if (!indices_.empty()) {
    Shader::Use(ShaderOf(brush_)).Set("viewProjection", viewProjection_);
    if (brush_.texture) brush_.texture->Bind();
    const Blend blend = brush_.opaque ? Blend::Opaque : brush_.additive ? Blend::Additive : Blend::Alpha;
    // Painted shapes can be hidden by depth but write none, so among themselves the later one
    // covers the earlier.
    ApplyState(blend, brush_.depthTest, false);
    glDisable(GL_CULL_FACE);
    // The vertex array must be bound before the uploads, since it decides which index buffer they
    // reach.
    BindBuffers();
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_).size_bytes(), indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, indices_.size(), GL_UNSIGNED_SHORT, nullptr);
  }
  vertices_.clear();
  indices_.clear();
}

void Painter::Begin(const Mat4& viewProjection, const Rect& pixels, const Rect& target) {
  // What still waits belongs to the previous pass and needs its matrix and target.
  Flush();
  viewProjection_ = viewProjection;
  pixels_ = pixels;
  target_ = target;
  clip_.reset();
  depthCleared_ = false;
}

void Painter::ApplyState(Blend blend, bool depthTest, bool depthWrite) {
  // Depth is cleared only when a pass first tests it. `glClear` obeys both the scissor and the
  // depth mask, so the one is switched off and the other on beforehand; the lines below then set
  // both as asked.
  if (depthTest && !depthCleared_) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    depthCleared_ = true;
  }
  const Vec2 size = target_.Size();
  glViewport(target_.min.x, target_.min.y, size.x, size.y);
  Switch(GL_SCISSOR_TEST, clip_.has_value());
  if (clip_) {
    const Vec2 low = glm::round(glm::clamp(clip_->min, 0.f, 1.f) * size);
    // Edges are rounded rather than sizes, so clips that share an edge leave no gap. `high` is
    // held to at least `low` because `glScissor` refuses a negative size.
    const Vec2 high = glm::max(low, glm::round(glm::clamp(clip_->max, 0.f, 1.f) * size));
    glScissor(target_.min.x + low.x, target_.min.y + low.y, high.x - low.x, high.y - low.y);
  }
  Switch(GL_DEPTH_TEST, depthTest);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depthWrite);
  Switch(GL_BLEND, blend != Blend::Opaque);
  // The source counts in full, so alpha blending expects colours that are already multiplied by
  // their alpha.
  glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::BindBuffers() {
  const bool isNew = !vertexArray_;
  glBindVertexArray(vertexArray_.Get(GlName::Kind::VertexArray));
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get(GlName::Kind::Buffer));
  // The vertex array remembers the index buffer and the attributes, so they are set up once. It
  // does not remember the `GL_ARRAY_BUFFER` binding, which the upload in `Flush` needs each time.
  if (!isNew) return;
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Get(GlName::Kind::Buffer));
  FloatAttribute(0, 3, offsetof(PaintVertex, position));
  FloatAttribute(1, 4, offsetof(PaintVertex, color));
  FloatAttribute(2, 2, offsetof(PaintVertex, uv));
  FloatAttribute(3, 1, offsetof(PaintVertex, edge));
}

}  // namespace rimshot
