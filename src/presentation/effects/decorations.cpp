/*
 * Small behaviours that move nothing but their own transform. Three of them advance each frame by
 * the time passed, so their speed does not hang on the frame rate; `TextPosChanger` picks a place
 * once, in `Start`.
 */
#include "presentation/effects/decorations.h"

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/camera.h"

namespace rimshot {
namespace {

constexpr float kTallScreenAspect = 0.5f;

}  // namespace

void AlwaysRotate::Describe(Type<AlwaysRotate>& type) {
  type.Field("axis", &AlwaysRotate::axis);
  type.Field("rotSpeed", &AlwaysRotate::rotSpeed);
}

void AlwaysRotate::Update() {
  // The new turn stands on the right, so `axis` is the object's own. The product builds on itself
  // each frame, and normalizing stops rounding errors from piling up.
  transform().SetLocalRotation(
      glm::normalize(transform().LocalRotation() * AngleAxis(rotSpeed * Time::Delta(), axis)));
}

void SinRotator::Describe(Type<SinRotator>& type) {
  type.Field("sin", &SinRotator::sin);
  type.Field("offset", &SinRotator::offset);
  type.Field("speed", &SinRotator::speed);
  type.Field("rot", &SinRotator::rot);
}

void SinRotator::Update() {
  sin += Time::Delta() * speed;
  // The angle is worked out afresh from the phase, so the swing cannot drift. At speed 5 a full
  // swing takes about 1.26 seconds.
  rot.y = offset * std::sin(sin);
  transform().SetRotation(Euler(rot));
}

void TweenAnim::Describe(Type<TweenAnim>& type) {
  type.Field("animType", &TweenAnim::animType);
  type.Field("ampl", &TweenAnim::ampl);
  type.Field("freq", &TweenAnim::freq);
  type.Field("rotSpeed", &TweenAnim::rotSpeed);
}

void TweenAnim::Awake() { y0 = transform().LocalPosition().y; }

void TweenAnim::Update() {
  timer += Time::Delta();
  const Vec3 position = transform().LocalPosition();
  // Measured from the height kept in `Awake`; adding to the current height would let the object
  // wander off.
  transform().SetLocalPosition({position.x, y0 + ampl * std::sin(timer * freq), position.z});
  if (animType != AnimType::crown) return;
  transform().SetLocalRotation(
      glm::normalize(Euler({0, rotSpeed * Time::Delta(), 0}) * transform().LocalRotation()));
}

void TextPosChanger::Describe(Type<TextPosChanger>& type) {
  type.Field("nomalPos", &TextPosChanger::nomalPos);
  type.Field("highPos", &TextPosChanger::highPos);
}

void TextPosChanger::Start() {
  // A 9:20 screen has an aspect of 0.45 and takes `highPos`; 9:16, at 0.56, takes `nomalPos`.
  transform().SetPosition(Ref(Camera::Main())->Aspect() < kTallScreenAspect ? highPos : nomalPos);
}

}  // namespace rimshot
