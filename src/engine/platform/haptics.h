#pragma once

#include "engine/core/signal.h"

namespace rimshot {

enum class HapticFeedback {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  None
};

namespace Haptics {

/// Plays the feedback at once on a device that can vibrate, and does nothing on one that cannot.
void Play(HapticFeedback feedback);

/// Every feedback asked for, whether or not the device could play it.
Signal<HapticFeedback>& Played();

}  // namespace Haptics
}  // namespace rimshot
