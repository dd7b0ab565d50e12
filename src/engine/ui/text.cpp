/*
 * Fits lettering into the object's rect less its margins; layout and painting share that box, so
 * they agree.
 */
#include "engine/ui/text.h"

#include "engine/core/type.h"

namespace rimshot {

void Text::Describe(Type<Text>& type) {
  type.Extends<Lettering>();
  type.Extends<Graphic>();
  type.Field("margins", &Text::margins);
}

Rect Text::Box() const {
  const Rect whole = rect().LocalRect();
  // Since y points up, the lower corner takes left and bottom.
  return {whole.min + Vec2(margins[0], margins[3]), whole.max - Vec2(margins[2], margins[1])};
}

const TextLayout& Text::Layout() const { return LayoutIn(Box()); }

void Text::Paint(Painter& painter, float opacity) const {
  PaintIn(Box(), painter, transform().Matrix(), color.WithAlpha(color.a * opacity), false);
}

}  // namespace rimshot
