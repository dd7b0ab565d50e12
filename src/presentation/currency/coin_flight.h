#pragma once

#include <functional>
#include <vector>

#include "engine/core/game_object.h"

namespace rimshot {

/// One coin's way to the bank, in world space.
struct CoinFlight {
  static constexpr int kPoolSize = 10;
  static constexpr float kSeconds = 1.5f;
  static constexpr float kInterval = 0.1f;  // seconds from one coin to the next

  /// Hidden copies of `coin`.
  static std::vector<Ref<GameObject>> MakePool(const GameObject& coin, GameObject& parent);

  /// Shows the coin at `start`, flies it, hides it and calls `arrived`, unless `owner` is gone by then.
  void Launch(GameObject& coin, const Object& owner, std::function<void()> arrived) const;

  Vec3 start;
  Vec3 from, to;   // the ends of the curve
  Vec3 bulge;      // how far its middle point is off the straight line
  float spin = 0;  // degrees about its own y
  float seconds = kSeconds;
};

}  // namespace rimshot
