#pragma once

#include "engine/render/text/lettering.h"
#include "engine/ui/graphic.h"

namespace rimshot {

/// A label on a canvas, set in its object's rect. `Lettering` and `TextFormat` have its fields.
class Text : public Graphic, public Lettering {
 public:
  static void Describe(Type<Text>& type);

  /// Where the letters stand now, in local space.
  const TextLayout& Layout() const;

  void Paint(Painter& painter, float opacity) const override;

  Vec4 margins;  // kept free inside the rect: left, top, right, bottom

 private:
  Rect Box() const;
};

}  // namespace rimshot
