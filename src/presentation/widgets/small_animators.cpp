/*
 * Small independent motions for UI objects, and a set of curves. The slider is stepped by hand in
 * `Update`, while the others hand their motion to tweens when they are shown.
 */
#include "presentation/widgets/small_animators.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/ui/slider.h"

namespace rimshot {

void SliderTweener::Describe(Type<SliderTweener>& type) {
  type.Field("_slider", &SliderTweener::_slider, Required);
}

// Replaces a running fill, whose callback is then dropped without being called. With `pauseTimer`
// true the values are stored but nothing moves.
void SliderTweener::StartFill(int start, int end, Callback<> onComplete, bool pauseTimer) {
  OnComplete = std::move(onComplete);
  _pauseTimer = pauseTimer;
  _currentValue = static_cast<float>(start);
  _endValue = static_cast<float>(end);
}

void SliderTweener::Update() {
  constexpr float kApproachRate = 4;
  constexpr float kCreep = 0.1f;  // units a second, without which it would never quite arrive
  if (_pauseTimer) return;
  // Covers a share of the remaining gap, then the creep: from 0 to 10 with a delta of 0.02, the
  // first step is 0.8 + 0.002.
  _currentValue = Lerp(_currentValue, _endValue, Time::Delta() * kApproachRate) + Time::Delta() * kCreep;
  _slider->SetValue(_currentValue);
  // Fills run upwards only; a start at or above the end finishes on the first step.
  if (_currentValue < _endValue) return;
  // Set before the callback, because a `StartFill` made there clears it again.
  _pauseTimer = true;
  const Callback<> done = OnComplete;  // it may start the next fill
  done();
}

void PrizePool::Describe(Type<PrizePool>& type) { type.Field("rt", &PrizePool::rt, Required); }

void PrizePool::Appear() {
  KillTweens(*rt);
  rt->SetRotation(Euler({-80, 0, 0}));
  TweenRotate(*rt, {40, 0, 0}, 2).Elastic(0.5f);
}

void EnableScaler::OnEnable() {
  transform().SetLocalScale(0.9f);
  TweenScale(transform(), 1, 0.5f).Eased(Ease::OutBack);
}

void CurvePacked::Describe(Type<CurvePacked>& type) {
  type.Field("c1", &CurvePacked::c1);
  type.Field("c2", &CurvePacked::c2);
  type.Field("c3", &CurvePacked::c3);
  type.Field("c4", &CurvePacked::c4);
}

}  // namespace rimshot
