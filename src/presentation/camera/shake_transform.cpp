/*
 * Plays any number of noise shakes at once on one object. The static calls pack their settings
 * into a new data object and hand it to the instance, which keeps a list of running events.
 * LateUpdate advances them, sums their noise by target, drops the finished ones and writes the
 * sums to the local transform.
 */
#include "presentation/camera/shake_transform.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type.h"

namespace rimshot {
namespace {

constexpr float kNoiseStartRange = 32;

/// Apart from the game's generator: a shake is only for the eye.
struct ShakeDice {
  Rng rng;
};

}  // namespace

void ShakeTransformEventData::Describe(Type<ShakeTransformEventData>& type) {
  type.Field("target", &ShakeTransformEventData::target);
  type.Field("amplitude", &ShakeTransformEventData::amplitude);
  type.Field("frequency", &ShakeTransformEventData::frequency);
  type.Field("duration", &ShakeTransformEventData::duration);
  type.Field("blendOverLifetime", &ShakeTransformEventData::blendOverLifetime);
}

void ShakeTransformEventData::Init(float newAmplitude, float newFrequency, float newDuration, Curve newBlend,
                                   Target newTarget) {
  amplitude = newAmplitude;
  frequency = newFrequency;
  duration = newDuration;
  blendOverLifetime = std::move(newBlend);
  target = newTarget;
}

ShakeTransform::ShakeEvent::ShakeEvent(std::shared_ptr<const ShakeTransformEventData> eventData,
                                       Vec3 eventDirection)
    : data(std::move(eventData)),
      duration(data->duration),
      timeRemaining(duration),
      direction(eventDirection) {
  // A random start on each axis keeps shakes that begin together from moving alike.
  Rng& rng = Global<ShakeDice>().rng;
  noiseOffset = Vec3{rng.Value(), rng.Value(), rng.Value()} * kNoiseStartRange;
}

void ShakeTransform::ShakeEvent::Advance(float seconds) {
  timeRemaining -= seconds;
  noiseOffset += data->frequency * seconds;
  // With 0.5 of 2 seconds left the age is 0.75. A duration of 0 counts as fully aged instead of
  // dividing by zero.
  const float age = duration > 0 ? 1 - timeRemaining / duration : 1;
  // Each axis reads its own row of the noise, and taking off 0.5 lets it swing to both sides of
  // zero.
  noise = Vec3(PerlinNoise(noiseOffset.x, 0), PerlinNoise(noiseOffset.y, 1), PerlinNoise(noiseOffset.z, 2)) -
          0.5f;
  noise *= data->amplitude * data->blendOverLifetime.Evaluate(age);
}

void ShakeTransform::AddShakeEvent(const ShakeTransformEventData& data, Vec3 direction) {
  // Passes the values on one by one, so a running shake does not depend on the caller's data
  // staying alive or unchanged.
  AddShakeEvent(data.amplitude, data.frequency, data.duration, data.blendOverLifetime, direction,
                data.target);
}

void ShakeTransform::AddShakeEvent(float amplitude, float frequency, float duration, Curve blendOverLifetime,
                                   Vec3 direction, Target target) {
  auto data = std::make_shared<ShakeTransformEventData>();
  data->Init(amplitude, frequency, duration, std::move(blendOverLifetime), target);
  Instance()->_AddShakeEvent(std::move(data), direction);
}

void ShakeTransform::_AddShakeEvent(std::shared_ptr<const ShakeTransformEventData> data, Vec3 direction) {
  shakeEvents.emplace_back(std::move(data), direction);
}

void ShakeTransform::LateUpdate() {
  Vec3 position, degrees;
  for (ShakeEvent& event : shakeEvents) {
    event.Advance(Time::Delta());
    switch (event.target()) {
      case Target::Position: position += event.noise; break;
      case Target::Rotation: degrees += event.noise; break;
      // Uses one noise value for the whole vector, so the length of the direction scales the
      // shake.
      case Target::Directional: position += event.direction * event.noise.x; break;
    }
  }
  std::erase_if(shakeEvents, [](const ShakeEvent& event) { return !event.IsAlive(); });
  // This replaces the local transform, so any placing of the object has to be done on its parent.
  transform().SetLocalPosition(position);
  transform().SetLocalRotation(Euler(degrees));
}

}  // namespace rimshot
