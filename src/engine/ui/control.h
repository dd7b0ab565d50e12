#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

/// The finger, or the mouse with its button down. Screen points.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
};

/// Makes its object's rect something that a finger lands on; one to an object. A press goes to the topmost
/// control under it. Once it moves, the nearest control on or above that one which `TakesDrags` takes it
/// over.
class Control : public Behaviour {
 public:
  static void Describe(Type<Control>& type);

  /// `interactable`, and not in a group that says otherwise. A control that is not still gets its events.
  bool IsInteractable() const;

  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press that began here has left the rect, or was taken over by a drag.
  virtual void OnPointerExit(const PointerEvent&) {}
  /// The press that began here is over, wherever that happened.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the press also ended here.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// The last press began here, and a new one has begun somewhere else.
  virtual void OnDeselect() {}

  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  bool interactable = true;

 protected:
  /// The pointer in the local space of `space`, which lies on the same canvas.
  Vec2 PointerIn(const Transform& space, const PointerEvent& event) const;
};

/// Keeps fingers from what lies behind it: for veils and panels.
class Blocker : public Control {};

}  // namespace rimshot
