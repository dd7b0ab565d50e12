#pragma once

#include <optional>
#include <vector>

#include "engine/ui/control.h"

namespace rimshot {

/// Turns the first finger, or the mouse, into the events of `Control`. Further fingers are ignored, so two
/// buttons are never down at once. Reach it with `Global<PointerEvents>()`.
class PointerEvents {
 public:
  /// The controls under a screen point, the topmost first. While the application is paused, only those under
  /// a root that `runsWhilePaused` count.
  static std::vector<Control*> HitAll(Vec2 screenPoint);
  static Control* Hit(Vec2 screenPoint);

  /// The engine's step, after the frame's input is read.
  void Dispatch();

 private:
  static constexpr int kMouse = -1;

  void Follow(int pointer, Vec2 position, bool began, bool over, bool canceled);
  void Press();
  void Move();
  void Release(bool canceled);
  void Leave();
  void Send(Control* control, void (Control::*handler)(const PointerEvent&));

  std::optional<int> pointer_;  // the finger that is down, or `kMouse`
  PointerEvent event_;
  Ref<Control> pressed_;
  Ref<Control> selected_;
  Ref<Control> draggable_;
  bool inside_ = false;
  bool dragging_ = false;
};

}  // namespace rimshot
