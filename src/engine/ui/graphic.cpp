/*
 * Registers the fields that every graphic shares, under their own names.
 */
#include "engine/ui/graphic.h"

#include "engine/core/type.h"

namespace rimshot {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color);
  type.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace rimshot
