#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl_name.h"

namespace rimshot {

class Sprite;
class Texture;

struct PaintVertex {
  Vec3 position;  // world space
  Vec2 uv;        // (0, 0) is the texture's top left corner
  Color color = kWhite;
  /// `Shading::DistanceField` only: the field's value at the rim of the shape. A lower one fattens a glyph,
  /// so an outline or a drop is the same text painted first with a lower edge.
  float edge = 0.5f;
};

enum class Blend { Opaque, Alpha, Additive };

enum class Shading {
  Textured,       // texture times colour
  Silhouette,     // the colour, in the shape of the texture's alpha
  DistanceField,  // the colour, wherever a one-byte texture exceeds `edge`; smooth at any scale
};

/// Triangles that follow one another with equal brushes are one draw call.
struct Brush {
  const Texture* texture = nullptr;  // none: plain colour. Must live until the frame is drawn
  Shading shading = Shading::Textured;
  bool additive = false;
  bool opaque = false;     // replaces what is beneath, alpha and all, without reading it
  bool depthTest = false;  // hidden by meshes in front of it

  bool operator==(const Brush&) const = default;
};

struct SpriteStyle {
  Color color = kWhite;
  /// Above zero, the sprite is nine-sliced and each pixel of its border takes this many local units. Borders
  /// that do not fit shrink evenly. A sprite with side borders only is scaled to the height instead.
  float borderScale = 0;
  /// The part of the rectangle that is painted, in fractions from its bottom left corner.
  Rect part = {{0, 0}, {1, 1}};
  Brush brush;  // its texture is chosen by the painter
};

/// Batches blended triangles in the order they are given. Sprites, glyphs, particles and the UI draw with it.
class Painter {
 public:
  /// Corners go round the quad, in either direction.
  void Quad(const Brush& brush, const std::array<PaintVertex, 4>& corners);
  void Triangles(const Brush& brush, std::span<const PaintVertex> vertices,
                 std::span<const std::uint16_t> indices);

  /// Paints `sprite` over `rect`, which lies in the xy plane of `toWorld`.
  void DrawSprite(const Sprite& sprite, const Mat4& toWorld, const Rect& rect, const SpriteStyle& style = {});

  /// Confines all drawing, meshes too, to a rectangle in viewport fractions; none lifts that.
  void SetClip(std::optional<Rect> viewportRect);
  const std::optional<Rect>& Clip() const { return clip_; }

  /// The viewport rectangle around `rect`, which lies in the xy plane of `toWorld`.
  Rect ToViewport(const Mat4& toWorld, const Rect& rect) const;

  /// How many pixels on screen one local unit of `toWorld` covers.
  float PixelsPerUnit(const Mat4& toWorld) const;

  /// Draws what has been batched.
  void Flush();

 private:
  friend class DrawContext;

  /// Starts a pass into `target` of the bound framebuffer. Sizes are measured as if it were `pixels`, so a
  /// smaller target shows the same picture with fewer pixels.
  void Begin(const Mat4& viewProjection, const Rect& pixels, const Rect& target);
  /// Sets the GL state of the next draw call. A pass's depth is cleared when it is first needed.
  void ApplyState(Blend blend, bool depthTest, bool depthWrite);
  void BindBuffers();

  Mat4 viewProjection_;
  Rect pixels_, target_;
  std::optional<Rect> clip_;
  bool depthCleared_ = false;
  Brush brush_;
  std::vector<PaintVertex> vertices_;
  std::vector<std::uint16_t> indices_;
  GlName vertexArray_, vertexBuffer_, indexBuffer_;
};

}  // namespace rimshot
