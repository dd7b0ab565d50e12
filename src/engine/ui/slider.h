#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace rimshot {

/// A value between two ends, shown from left to right. A progress bar is one that is not `interactable`.
class Slider : public Control {
 public:
  static void Describe(Type<Slider>& type);

  /// Never outside the ends.
  float Value() const;
  /// Fires `onValueChanged` when that changes it.
  void SetValue(float value);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value_); }

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool TakesDrags() const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;    // stretches across its parent as far as the value
  Ref<RectTransform> handleRect;  // is anchored at the value
  Event onValueChanged;           // the value is its argument

 private:
  void OnEnable() override { Show(); }
  void LateUpdate() override { Show(); }
  void Show();

  float value_ = 0;
};

}  // namespace rimshot
