/*
 * Swaps the skin model on a wearer for a fresh copy, and registers the ball skin's fields.
 */
#include "match/skin_models.h"

#include "engine/core/type.h"
#include "engine/render/particle_system.h"

namespace rimshot {

SkinObject& SkinObject::PutOn(GameObject& wearer, SkinObject* worn) const {
  SkinObject& copy = Instantiate(*this, &wearer);
  copy.transform().SetLocalPosition({});
  copy.transform().SetLocalRotation({});
  // Comes after the copy, so the worn model may itself be the source.
  if (worn) DestroyNow(&worn->object());
  return copy;
}

void BasketSkin::Describe(Type<BasketSkin>& type) {
  type.Field("BasketEffect", &BasketSkin::BasketEffect);
  type.Field("textColor", &BasketSkin::textColor);
}

}  // namespace rimshot
