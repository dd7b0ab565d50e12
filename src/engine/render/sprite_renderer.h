#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace rimshot {

/// A sprite in the world, centred in its object's xy plane; with no sprite, a rectangle of plain colour.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Vec2 LocalSize() const;
  /// Its width and height in world units, were it not turned.
  Vec2 WorldSize() const;

  void Draw(DrawContext& context) override;
  std::size_t Fingerprint() const override;

  Ref<Sprite> sprite;
  Color color = kWhite;
  Ref<Material> material;
  float pixelsPerUnit = 100;
  std::optional<Vec2> size;  // in place of the sprite's own; one with borders is sliced
  bool billboard = false;    // faces the view, however its object is turned
  bool depthTest = false;    // meshes in front of it hide it

 private:
  Color Tint() const { return material ? color * material->GetColor("_Color") : color; }
};

}  // namespace rimshot
