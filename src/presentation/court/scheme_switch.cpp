/*
 * Reads the material's property on enabling and on each LateUpdate, and activates the child with
 * that index; a number that matches no child hides them all.
 */
#include "presentation/court/scheme_switch.h"

#include "engine/core/type.h"
#include "engine/render/material.h"

namespace rimshot {

void SchemeSwitch::Describe(Type<SchemeSwitch>& type) {
  type.Field("material", &SchemeSwitch::material, Required);
  type.Field("property", &SchemeSwitch::property, Required);
}

void SchemeSwitch::LateUpdate() {
  const int chosen = material->GetInt(property);
  for (int index = 0; const auto& child : object().Children()) child->SetActive(index++ == chosen);
}

}  // namespace rimshot
