/*
 * Answers what controls ask of the hierarchy: whether they may act, and where the pointer is.
 */
#include "engine/ui/control.h"

#include "engine/core/type.h"
#include "engine/ui/canvas.h"

namespace rimshot {

void Control::Describe(Type<Control>& type) { type.Field("interactable", &Control::interactable); }

bool Control::IsInteractable() const {
  // Starts at the control's own object; one group that is not interactable, at any height, is
  // enough.
  for (const GameObject* above = &object(); above; above = above->Parent()) {
    if (const CanvasGroup* group = above->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable;
}

Vec2 Control::PointerIn(const Transform& space, const PointerEvent& event) const {
  const Canvas* canvas = object().GetInParents<Canvas>();
  // Without a canvas, or with `space` edge-on, this gives `Vec2()`.
  return canvas ? canvas->ScreenToLocal(space, event.position).value_or(Vec2()) : Vec2();
}

}  // namespace rimshot
