#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rimshot {

class Painter;

/// Something flat that a canvas draws in its object's rect. `TweenColor` and `TweenAlpha` animate it.
class Graphic : public Behaviour {
 public:
  static void Describe(Type<Graphic>& type);

  /// `opacity` is that of the groups above it.
  virtual void Paint(Painter& painter, float opacity) const = 0;

  Color color = kWhite;
  /// When cleared, fingers pass through the control on the same object. A graphic alone never stops one.
  bool raycastTarget = true;
};

}  // namespace rimshot
