#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace rimshot {

class Sprite;

/// Which way `Image::fillAmount` uncovers the picture: from the left, from the bottom, or clockwise from the
/// top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A sprite or a plain colour over its object's rect. A sprite that has borders is nine-sliced.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  void Paint(Painter& painter, float opacity) const override;

  Ref<Sprite> sprite;  // `Sprite::FromTexture` makes one of pixels that come at run time
  /// Shown in the place of `sprite` while set: the look of a passing state.
  Ref<Sprite> overrideSprite;

  float borderScale = 1;    // canvas units for each pixel of a border; 0 stretches the sprite whole
  bool keepAspect = false;  // the picture is fitted into the rect, not stretched over it
  bool silhouette = false;  // only the picture's shape, in `color`
  bool additive = false;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  /// Without a sprite: `color` is that of the top edge and runs into this one. Its alpha is relative to that
  /// of `color`, so that one fade takes both; it may exceed 1.
  std::optional<Color> bottomColor;

 private:
  Rect Area(Vec2 pictureSize) const;
  Rect FilledPart() const;
  void PaintPlain(Painter& painter, Color tint) const;
  void PaintPie(Painter& painter, const Sprite& picture, Color tint) const;
};

}  // namespace rimshot
