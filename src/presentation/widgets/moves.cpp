/*
 * Each move puts its target into a starting state and returns the tween, so that a caller can
 * chain on it. The fades, the sheet slides and `Bump` first kill the tweens on their target, so
 * that a move replaces the one before it instead of running against it.
 */
#include "presentation/widgets/moves.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace rimshot {
namespace {

constexpr float kSunkHeight = -0.2f;
constexpr float kSinkSeconds = 0.3f;

// Hides before it runs `then`, so `then` may show the object again. The callback keeps a
// reference, not a copy, of `object`.
Tween ThenHide(Tween tween, GameObject& object, std::function<void()> then = {}) {
  return tween.OnComplete(object, [&object, then = std::move(then)] {
    object.SetActive(false);
    if (then) then();
  });
}

}  // namespace

Tween PopIn(GameObject& object, const Pop& pop) {
  Transform& transform = object.transform();
  // The present scale becomes the goal, so the object must stand at its full scale here: from 2,
  // with `from` at 0.5, it starts at 1 and grows back to 2.
  const Vec3 scale = transform.LocalScale();
  transform.SetLocalScale(scale * pop.from);
  object.SetActive(true);
  return TweenScale(transform, scale, pop.seconds).Eased(pop.ease, 1, pop.period);
}

Tween Bump(Transform& transform, float seconds) {
  KillTweens(transform);
  transform.SetLocalScale(1.2f);
  return TweenScale(transform, 1, seconds);
}

Tween ShrinkAway(GameObject& object, float scale, float seconds, Ease ease) {
  return ThenHide(TweenScale(object.transform(), scale, seconds).Eased(ease), object);
}

Tween FadeBackdropIn(Graphic& backdrop, Color color, float seconds) {
  KillTweens(backdrop);
  backdrop.color = color.WithAlpha(0);
  backdrop.SetActive(true);
  return TweenAlpha(backdrop, color.a, seconds);
}

Tween FadeBackdropOut(Graphic& backdrop, float seconds) {
  KillTweens(backdrop);
  return ThenHide(TweenAlpha(backdrop, 0, seconds), backdrop.object());
}

Tween SlideSheetIn(RectTransform& sheet, float height, float seconds) {
  KillTweens(sheet);
  sheet.SetActive(true);
  // Only the top anchor moves; the lower one stays where the layout put it.
  sheet.SetAnchors({sheet.anchors().min, {1, kSunkHeight}});
  return TweenAnchorMax(sheet, {1, height}, seconds).Elastic(1, 1);
}

Tween SlideSheetOut(RectTransform& sheet, std::function<void()> then) {
  KillTweens(sheet);
  return ThenHide(TweenAnchorMax(sheet, {1, kSunkHeight}, kSinkSeconds).Eased(Ease::OutSine), sheet.object(),
                  std::move(then));
}

}  // namespace rimshot
