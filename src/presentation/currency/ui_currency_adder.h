#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class UICurrencyNode;

/// Credits the bank with a show. The balance is stored within the call; only the coins take their time.
class UICurrencyAdder : public Behaviour {
 public:
  static void Describe(Type<UICurrencyAdder>& type);

  /// Ten coins fly from `position`, a point in the world, whatever the count. The last lands after 2.4 s.
  void AddCurrency(int count, Vec3 position);
  /// No coins: the bank's icon pops ten times.
  void AddCurrency2(int count, Vec3 position);
  /// Credits the bank without a show yet: the balance shown stays as it was until `FlyCredited`.
  void Credit(int count);
  /// The show of an earlier `Credit`: ten coins fly from `position`, and the balance counts up as they land.
  void FlyCredited(int count, Vec3 position);
  void SpendCurrency(int count);

  std::vector<Ref<GameObject>> gameCurrency;  // the coin's template, by currency
  Ref<UICurrencyNode> currencyBank;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  Routine FlyCoins(Vec3 position);
  Routine PopIcon();

  std::vector<Ref<GameObject>> currencyPool;
};

}  // namespace rimshot
