#include "engine/ui/text.h"

#include "engine/core/type.h"

namespace rimshot {

void Text::Describe(Type<Text>& type) {
  type.Extends<Lettering>();
  type.Extends<Graphic>();
}

const TextLayout& Text::Layout() const { return LayoutIn(rect().LocalRect()); }

void Text::Paint(Painter& painter, float opacity) const {
  PaintIn(rect().LocalRect(), painter, transform().Matrix(), color.WithAlpha(color.a * opacity), false);
}

}  // namespace rimshot
