/*
 * Builds the ready-made tweens for transforms and rects, mostly by binding a getter and a setter
 * to TweenValue, so that the start value is read when the delay ends. Rotations go through
 * TweenAngles, which chooses start angles close to the goal, and punches through Punch, which
 * swings about a rest value and comes back to it. The functions hold their target by address and
 * rely on the tween ending with it.
 */
#include "engine/animation/tweens.h"

#include "engine/animation/spline.h"

namespace rimshot {
namespace {

template <class Target, class Value>
Tween TweenProperty(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to,
                    float seconds) {
  return TweenValue(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween TweenAngles(Transform& transform, Quat (Transform::*get)() const, void (Transform::*set)(const Quat&),
                  Vec3 to, float seconds) {
  const auto nearestAngles = [&transform, get, to] {
    const Vec3 angles = EulerAngles((transform.*get)());
    // Shifts each axis by whole turns to within 180 degrees of the goal. From 350 to 0 the start
    // becomes -10, a turn of 10 instead of 350. A full turn therefore cannot be asked for: from 0
    // to 360 the start becomes 360 and nothing moves.
    return angles - 360.f * glm::round((angles - to) / 360.f);
  };
  return TweenValue(
      transform, nearestAngles, [&transform, set](Vec3 angles) { (transform.*set)(Euler(angles)); }, to,
      seconds);
}

// Makes one half-wave per vibration, each lower than the last, with the backward ones scaled by
// elasticity. At progress 0.375 of 4 vibrations, swings is 1.5, the sine -1 and the height 0.75;
// an elasticity of 0.5 gives -0.375.
float Swing(float progress, int vibrations, float elasticity) {
  if (progress >= 1) return 0;
  const float swings = progress * vibrations;
  const float wave = std::sin(kPi * swings) * (1 - std::floor(swings) / vibrations);
  return wave < 0 ? wave * elasticity : wave;
}

// The rest value is read once at the start and is what the object returns to, so a punch should
// begin while nothing else is moving that property. Vibrations are raised to at least 1, since
// Swing divides by them.
Tween Punch(Transform& transform, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 punch,
            float seconds, int vibrations, float elasticity) {
  const auto begin = [=, &transform]() -> Tween::Apply {
    return [=, &transform, rest = (transform.*get)()](float progress) {
      (transform.*set)(rest + punch * Swing(progress, std::max(vibrations, 1), elasticity));
    };
  };
  // Swing shapes the motion itself; the default out-quad would crowd the swings into the
  // beginning.
  return Tween(transform, seconds, begin).Eased(Ease::Linear);
}

}  // namespace

Tween TweenMove(Transform& transform, Vec3 to, float seconds) {
  return TweenProperty(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenPath(Transform& transform, std::vector<Vec3> waypoints, float seconds) {
  return Tween(transform, seconds, [&transform, points = std::move(waypoints)]() mutable -> Tween::Apply {
    // The path starts from where the object is when the delay ends, so callers list only the
    // points ahead, and the spline always has a point. Inserting into the captured list is why the
    // lambda is mutable.
    points.insert(points.begin(), transform.Position());
    return [&transform, path = Spline(points)](float share) { transform.SetPosition(path.At(share)); };
  });
}

Tween TweenScale(Transform& transform, Vec3 to, float seconds) {
  return TweenProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TweenScale(Transform& transform, float to, float seconds) {
  return TweenScale(transform, Vec3(to), seconds);
}

Tween TweenRotate(Transform& transform, Vec3 degrees, float seconds) {
  return TweenAngles(transform, &Transform::Rotation, &Transform::SetRotation, degrees, seconds);
}

Tween TweenLocalRotate(Transform& transform, Vec3 degrees, float seconds) {
  return TweenAngles(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
  return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                       seconds);
}

Tween TweenAnchorMax(RectTransform& rect, Vec2 to, float seconds) {
  // The min anchor is read anew at each step, so changes made to it meanwhile are kept.
  const auto set = [&rect](Vec2 max) { rect.SetAnchors({rect.anchors().min, max}); };
  return TweenValue(
      rect, [&rect] { return rect.anchors().max; }, set, to, seconds);
}

Tween TweenSize(RectTransform& rect, Vec2 sizeDelta, float seconds) {
  return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrations, float elasticity) {
  // The punch is added to the scale: from a rest of 1, a punch of 0.2 peaks at 1.2 in the first
  // swing.
  return Punch(transform, &Transform::LocalScale, &Transform::SetLocalScale, punch, seconds, vibrations,
               elasticity);
}

Tween PunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrations, float elasticity) {
  return Punch(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, punch, seconds, vibrations,
               elasticity);
}

}  // namespace rimshot
