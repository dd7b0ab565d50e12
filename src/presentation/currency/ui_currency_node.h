#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace rimshot {

class Image;
class Sprite;
class Text;

/// The bank: shows the gem balance, and is its only writer. A change is stored at once, shown or hidden. The
/// balance neither overflows nor goes below zero, and a negative count is none.
class UICurrencyNode : public Behaviour {
 public:
  static constexpr const char* kBalanceKey = "kCurCoins";

  static void Describe(Type<UICurrencyNode>& type);
  static Signal<>& UICurrencyChanged();
  static int Balance();

  /// The number starts to count when flying coins would arrive.
  void Add(int count);
  /// It counts at once.
  void Add2(int count);
  /// Stored at once, as every change, but the number leaves it out until `ShowHeld` lets coins bring it: for
  /// a prize that is the player's before its flight is shown.
  void Hold(int count);
  /// The number counts up by that much of what is held, when flying coins would arrive.
  void ShowHeld(int count);
  void Spend(int count);
  /// A coin has arrived.
  void Flew();

  void Appear();
  void Hide();
  /// Where it is in the world once it has slid in.
  Vec3 RestingPosition() const;

  bool withAppearence = false;
  Ref<RectTransform> rt;
  std::vector<Ref<Sprite>> iconSprite;  // by currency
  Ref<Image> iconImg;
  Ref<Text> currencyCountText;
  std::string currencyPlayerPref = kBalanceKey;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  /// What the number shows of a stored amount.
  int Shown(int stored) const { return std::max(0, stored - held_); }
  int Store(std::int64_t by);
  void Change(std::int64_t by, float countDelay);
  Routine TextUpdate(int from, int to, float delay);
  void ShowAmount(int amount);

  int counting_ = 0;  // count-ups under way
  int held_ = 0;      // stored, and still to fly in
};

}  // namespace rimshot
