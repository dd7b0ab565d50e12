/*
 * Follows one pointer from press to release and turns its path into calls on controls. `Dispatch`
 * offers the touches and then the mouse to `Follow`, which takes the first that begins and ignores
 * the others until that one is over. `Press` fixes which control is pressed and which would be
 * dragged; `Move` and `Release` work from that state.
 */
#include "engine/ui/pointer_events.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"

namespace rimshot {
namespace {

constexpr float kDragThreshold = 20;  // canvas units

// Climbs from the pressed control itself, so a button inside a scroll view finds the view, while a
// slider there finds itself.
Control* DraggableAbove(const Control* control) {
  for (const GameObject* object = control ? &control->object() : nullptr; object; object = object->Parent()) {
    Control* candidate = object->Get<Control>();
    if (candidate && candidate->Enabled() && candidate->TakesDrags()) return candidate;
  }
  return nullptr;
}

}  // namespace

std::vector<Control*> PointerEvents::HitAll(Vec2 screenPoint) {
  std::vector<Control*> hits;
  if (!Rect{{}, Screen::Size()}.Contains(screenPoint)) return hits;
  for (const Canvas* canvas : Canvas::All()) {
    if (Global<World>().Paused() && !canvas->object().Root().runsWhilePaused) continue;
    const std::vector<Control*> found = canvas->Raycast(screenPoint);
    hits.insert(hits.end(), found.begin(), found.end());
  }
  return hits;
}

Control* PointerEvents::Hit(Vec2 screenPoint) {
  const std::vector<Control*> hits = HitAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

void PointerEvents::Dispatch() {
  Canvas::FitAll();
  for (const Touch& touch : Input::Touches()) {
    Follow(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, touch.IsOver(),
           touch.phase == TouchPhase::Canceled);
  }
  Follow(kMouse, Input::MousePosition(), Input::MouseDown(), !Input::MouseHeld(), false);
}

void PointerEvents::Follow(int pointer, Vec2 position, bool began, bool over, bool canceled) {
  if (!pointer_ && began) {
    pointer_ = pointer;
    event_ = {position, position};
    Press();
  } else if (pointer_ == pointer) {
    // The position is stored before `Move` runs, since `Move` reads it from the event. A pointer
    // that rests causes no drag events.
    if (std::exchange(event_.position, position) != position) Move();
    if (over) Release(canceled);
  }
}

void PointerEvents::Press() {
  pressed_ = Hit(event_.position);
  draggable_ = DraggableAbove(pressed_);
  inside_ = true;
  // A press on empty space selects null and so still deselects the previous control; pressing the
  // same control again does not.
  const Ref<Control> previous = std::exchange(selected_, pressed_);
  if (previous && previous != selected_) Guarded("OnDeselect", [&] { previous->OnDeselect(); });
  Send(pressed_, &Control::OnPointerDown);
}

void PointerEvents::Move() {
  // Pixels are turned into canvas units, so the threshold does not depend on resolution: on a
  // screen with twice the canvas's width in pixels, a drag begins beyond 40 pixels.
  const float moved =
      glm::distance(event_.position, event_.pressPosition) * Canvas::kWidth / Screen::Size().x;
  if (draggable_ && !dragging_ && moved > kDragThreshold) {
    dragging_ = true;
    // The drag is taken over by a parent: the pressed control gets its exit and up now, and with
    // `pressed_` null it cannot be clicked on release.
    if (pressed_ != draggable_) {
      Leave();
      Send(std::exchange(pressed_, nullptr), &Control::OnPointerUp);
    }
    Send(draggable_, &Control::OnBeginDrag);
  }
  if (dragging_) Send(draggable_, &Control::OnDrag);
  if (pressed_ && Hit(event_.position) != pressed_) Leave();
}

void PointerEvents::Release(bool canceled) {
  pointer_.reset();
  // Only the point of release counts, so a pointer that left the control and came back still
  // clicks.
  const bool clicked = !canceled && !dragging_ && pressed_ && Hit(event_.position) == pressed_;
  if (!clicked) Leave();
  Send(pressed_, &Control::OnPointerUp);
  if (clicked) Send(pressed_, &Control::OnPointerClick);
  if (std::exchange(dragging_, false)) Send(draggable_, &Control::OnEndDrag);
}

// The flag lets one press cause at most one exit, however often the pointer crosses the edge.
void PointerEvents::Leave() {
  if (std::exchange(inside_, false)) Send(pressed_, &Control::OnPointerExit);
}

void PointerEvents::Send(Control* control, void (Control::*handler)(const PointerEvent&)) {
  if (control && control->ActiveAndEnabled()) Guarded("pointer event", [&] { (control->*handler)(event_); });
}

}  // namespace rimshot
