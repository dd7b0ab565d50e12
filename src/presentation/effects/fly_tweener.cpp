/*
 * Runs a size tween and a path tween side by side with the same delay, length and easing, so the
 * icon reaches its slot's size just as it lands.
 */
#include "presentation/effects/fly_tweener.h"

#include "engine/animation/tweens.h"
#include "shell/haptics.h"

namespace rimshot {
namespace {

constexpr float kDelay = 0.1f, kSeconds = 0.8f;
constexpr float kBendAt = 0.3f;  // of the way
constexpr Vec3 kBend{0, 0, -2};

}  // namespace

FlyTweener& FlyTweener::FlyFromTo(RectTransform& startP, const RectTransform& endP, Callback<> OnCompleted) {
  startP.object().SetParent(object().Parent());
  startP.SetLocalScale(1);
  // Read after the change of parent. Between x 0 and x 10 the bend lies at x 3, with z lowered by
  // 2.
  const Vec3 to = endP.Position(), middle = Lerp(startP.Position(), to, kBendAt) + kBend;
  TweenSize(startP, endP.SizeDelta(), kSeconds).Delay(kDelay).Eased(Ease::InQuad);
  TweenPath(startP, {middle, to}, kSeconds)
      .Delay(kDelay)
      .Eased(Ease::InQuad)
      .OnComplete(startP, [&startP, OnCompleted] {
        // Hidden before the callback runs, so `OnCompleted` may show the icon again.
        startP.SetActive(false);
        SingletonHaptic::ForceHaptic(HapticFeedback::LightImpact);
        OnCompleted();
      });
  return *this;
}

}  // namespace rimshot
