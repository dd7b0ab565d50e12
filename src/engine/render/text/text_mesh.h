#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text/lettering.h"

namespace rimshot {

/// A label in the world, in the xy plane of its object. `fontSize` is in world units. The object's origin is
/// the point that `align` and `verticalAlign` name: the left edge, the middle, and so on.
class TextMesh : public Renderer, public Lettering {
 public:
  static void Describe(Type<TextMesh>& type);

  TextMesh() { fontSize = 1; }

  /// Around the letters, in local space.
  Rect Bounds() const { return LayoutIn(Box()).bounds; }

  void Draw(DrawContext& context) override;

  Color color = kWhite;
  float width = 100;  // what wrapping and shrinking fit the text into
  bool depthTest = true;

 private:
  Rect Box() const;
};

}  // namespace rimshot
