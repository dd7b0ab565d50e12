#pragma once

#include <vector>

#include "engine/core/color.h"
#include "framework/singletons/singleton_mono.h"

namespace rimshot {

/// An indicator that flashes in a hue, meant to fade back to grey at `kFadePerSecond`. It keeps the flash and
/// its time only: nothing shows a lamp, so nothing reads them.
class Lamp {
 public:
  static constexpr Color kNeutral = Color::Hex(0x787878, 108 / 255.f);
  static constexpr float kFadePerSecond = 0.5f;

  /// `hue` runs once round the colour wheel from 0 to 1.
  void Flash(float hue);

 private:
  Color flash_ = kNeutral;
  double flashedAt_ = 0;
};

/// Holds the lamps of a scene. They fade by the clock, so it has nothing to do each frame.
class SingletonLampUpdater : public SingletonMono<SingletonLampUpdater> {
 public:
  std::vector<Lamp> lamps;
};

}  // namespace rimshot
