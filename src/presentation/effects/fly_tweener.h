#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace rimshot {

/// Flies an icon into its slot, on an arc that swings towards the player.
class FlyTweener : public Behaviour {
 public:
  /// On arrival `startP` is hidden and `OnCompleted` is called.
  FlyTweener& FlyFromTo(RectTransform& startP, const RectTransform& endP, Callback<> OnCompleted = {});
};

}  // namespace rimshot
