/*
 * Passes clicks on as `onClick` and keeps the face's sprite in step.
 */
#include "engine/ui/button.h"

#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace rimshot {

void Button::Describe(Type<Button>& type) {
  type.Extends<Control>();
  type.Field("onClick", &Button::onClick);
  type.Field("face", &Button::face);
  type.Field("disabledSprite", &Button::disabledSprite);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::LateUpdate() {
  // Follows the button's own flag, not its groups, and overwrites `overrideSprite` at every
  // update.
  if (face) face->overrideSprite = interactable ? nullptr : disabledSprite;
}

}  // namespace rimshot
