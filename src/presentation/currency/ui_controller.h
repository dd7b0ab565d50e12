#pragma once

#include <vector>

#include "engine/core/component.h"

namespace rimshot {

class UICurrencyNode;

/// Says what the game's currency looks like.
class UIController : public Behaviour {
 public:
  enum class GameCurrency { Diamon, Coin };

  static void Describe(Type<UIController>& type);
  static Ref<UIController>& instance();

  /// The entry of a list by `GameCurrency` that the game uses.
  template <class Look>
  static const Look& ForCurrency(const std::vector<Look>& looks) {
    return looks.at(static_cast<std::size_t>(instance()->gameCurrency));
  }

  Ref<UICurrencyNode> currencyNode;
  GameCurrency gameCurrency = GameCurrency::Diamon;

 private:
  void Awake() override;
};

}  // namespace rimshot
