#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace rimshot {

class Image;
class Sprite;
class Text;

/// More gems for a watched ad.
class RewardCurrencyBtn : public Behaviour {
 public:
  static void Describe(Type<RewardCurrencyBtn>& type);
  /// The count, and the point in the world from which the coins fly.
  static Signal<int, Vec3>& AddRewardCurrency();

  void WatchRewardADS();

  int currencyCount = 150;
  std::vector<Ref<Sprite>> typeSpr;  // by currency
  Ref<Image> typeImg;
  Ref<Text> currencyCountText;

 private:
  void OnEnable() override;
  void Start() override;
};

}  // namespace rimshot
