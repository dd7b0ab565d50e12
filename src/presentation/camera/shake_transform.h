/*
 * Holds the settings of a shake and the component that plays them. Settings can be described as an
 * asset or filled in through Init; each running shake points to a constant set of them and keeps
 * its own clock and place in the noise.
 */
#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/curve.h"
#include "framework/singletons/singleton_mono.h"

namespace rimshot {

class ShakeTransformEventData : public Asset {
 public:
  enum class Target { Position, Rotation, Directional };

  static void Describe(Type<ShakeTransformEventData>& type);

  void Init(float newAmplitude, float newFrequency, float newDuration, Curve newBlend, Target newTarget);

  Target target = Target::Position;
  float amplitude = 1;
  // Distance moved through the noise per second; higher values shake faster.
  float frequency = 1;
  float duration = 1;  // seconds
  /// The strength over the shake's age, 0..1.
  Curve blendOverLifetime{{{0, 0, 4 * kPi, 4 * kPi}, {0.2f, 1, 0, 0}, {1, 0, 0, 0}}};
};

/// Shakes its object about its parent's origin. Shakes that overlap add up.
class ShakeTransform : public SingletonMono<ShakeTransform> {
 public:
  using Target = ShakeTransformEventData::Target;

  struct ShakeEvent {
    ShakeEvent(std::shared_ptr<const ShakeTransformEventData> eventData, Vec3 eventDirection);

    void Advance(float seconds);
    bool IsAlive() const { return timeRemaining > 0; }
    Target target() const { return data->target; }

    // Must stay declared before duration, and duration before timeRemaining, because the
    // constructor initialises each from the one before.
    std::shared_ptr<const ShakeTransformEventData> data;
    float duration, timeRemaining;
    // Noise holds the result of the latest Advance, already scaled by amplitude and blend.
    Vec3 direction, noiseOffset, noise;
  };

  static void AddShakeEvent(const ShakeTransformEventData& data, Vec3 direction);
  static void AddShakeEvent(float amplitude, float frequency, float duration, Curve blendOverLifetime,
                            Vec3 direction, Target target);

  std::vector<ShakeEvent> shakeEvents;

 private:
  void Awake() override { SetInstance(); }
  void LateUpdate() override;
  void _AddShakeEvent(std::shared_ptr<const ShakeTransformEventData> data, Vec3 direction);
};

}  // namespace rimshot
