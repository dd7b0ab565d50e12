#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/color.h"
#include "engine/core/transform.h"

// The everyday tweens. The first argument is the target, for `KillTweens` and `CompleteTweens`.
namespace rimshot {

Tween TweenMove(Transform& transform, Vec3 to, float seconds);

/// From where it is through `waypoints` in world space, along a `Spline`.
Tween TweenPath(Transform& transform, std::vector<Vec3> waypoints, float seconds);

Tween TweenScale(Transform& transform, Vec3 to, float seconds);
Tween TweenScale(Transform& transform, float to, float seconds);

/// Turns each Euler angle the shorter way round.
Tween TweenRotate(Transform& transform, Vec3 degrees, float seconds);
Tween TweenLocalRotate(Transform& transform, Vec3 degrees, float seconds);

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenAnchorMax(RectTransform& rect, Vec2 to, float seconds);
Tween TweenSize(RectTransform& rect, Vec2 sizeDelta, float seconds);

/// Swings out by `punch` and back, `vibrations` times to alternating sides and ever less far, and ends where
/// it began. `elasticity` (0..1) scales the swings to the far side.
Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrations = 1, float elasticity = 1);
Tween PunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrations = 1,
                    float elasticity = 1);

/// For anything with a public `color`.
template <class Tinted>
Tween TweenColor(Tinted& target, Color to, float seconds) {
  return TweenValue(target, target.color, to, seconds);
}

/// For anything with a public `alpha` or `color`.
template <class Faded>
Tween TweenAlpha(Faded& target, float to, float seconds) {
  if constexpr (requires { target.alpha; }) {
    return TweenValue(target, target.alpha, to, seconds);
  } else {
    return TweenValue(target, target.color.a, to, seconds);
  }
}

}  // namespace rimshot
