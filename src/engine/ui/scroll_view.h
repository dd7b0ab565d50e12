#pragma once

#include "engine/ui/control.h"

namespace rimshot {

/// A window onto `content`, a larger child that can be dragged and flung, and springs back from beyond its
/// ends. Give the object a `Mask` too. It moves in real time.
class ScrollView : public Control {
 public:
  static void Describe(Type<ScrollView>& type);

  /// 0 with the content's left or bottom end in view, 1 with the other; outside that while pulled past an
  /// end.
  Vec2 NormalizedPosition() const;
  /// Also stops the content.
  void SetNormalizedPosition(Vec2 position);

  bool TakesDrags() const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent&) override { velocity = {}; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  Vec2 velocity;  // of the content, in canvas units a second

 private:
  void LateUpdate() override;
  void OnDisable() override;

  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Rect Travel() const;
  void Coast(float seconds);

  bool dragging_ = false;
  Vec2 grip_;  // from the pointer to the content's anchored position
  Vec2 lastPosition_;
};

}  // namespace rimshot
