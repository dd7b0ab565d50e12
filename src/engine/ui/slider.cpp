/*
 * Keeps a number between two ends and mirrors it in the anchors of a fill and a handle. A press or
 * drag is turned into a share of the track's width and goes through `SetValue`, while the picture
 * is refreshed separately, every frame.
 */
#include "engine/ui/slider.h"

#include <fmt/core.h>

#include "engine/core/type.h"

namespace rimshot {

void Slider::Describe(Type<Slider>& type) {
  type.Extends<Control>();
  type.Field("value", &Slider::value_);
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("wholeNumbers", &Slider::wholeNumbers);
  type.Field("fillRect", &Slider::fillRect);
  type.Field("handleRect", &Slider::handleRect);
  type.Field("onValueChanged", &Slider::onValueChanged);
}

// Clamped on reading, so ends that change later still hold.
float Slider::Value() const { return std::max(minValue, std::min(value_, maxValue)); }

void Slider::SetValue(float value) {
  const float before = Value();
  // Rounding comes before clamping: with a maximum of 2.5, 2.6 rounds to 3 and ends at 2.5.
  value_ = wholeNumbers ? std::round(value) : value;
  value_ = Value();
  if (value_ != before) onValueChanged.Invoke(fmt::format("{}", value_));
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Rect track = rect().LocalRect();
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, PointerIn(transform(), event).x)));
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (fillRect) fillRect->SetAnchors({{0, 0}, {share, 1}});
  if (handleRect) handleRect->SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

}  // namespace rimshot
