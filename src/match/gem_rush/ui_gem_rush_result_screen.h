#pragma once

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class GameManager;
class GameplayManager;
class Image;
class Text;
class UIButton;
class UICurrencyAdder;

/// The end of a gem rush: the gems won, fivefold behind a rewarded ad, flying to the balance. They are
/// credited when they show, and the ad's extra when the ad is earned; the buttons only fly them in.
class UIGemRushResultScreen : public Behaviour {
 public:
  static void Describe(Type<UIGemRushResultScreen>& type);

  /// What the round pays without the ad: its goals' gems, but never less than one goal's.
  static int Gems(int scoreMy, int gemMultiply) { return std::max(scoreMy, gemMultiply); }

  void PushParams();
  /// Credits the gems of goals scored since, in the slow motion after the end.
  void CreditLate();
  void Appear();
  void TapToEndx5GemRush();
  void TapNoThanksGemRush();
  void ToTheEnd();

  IntegerReference scoreMy;
  BooleanReference noTutorial, gemsFinished;
  Ref<UIButton> claimx5Btn, nothxBtn;
  Ref<Text> gemsNumber;
  Ref<Transform> gemsTarget;  // where the gems fly from
  Ref<Transform> gemsFinal;   // the gems shown, which shrink away
  Ref<UICurrencyAdder> currencyAdder;
  Ref<Image> loadingImg, adImg;
  Ref<GameObject> gemsObj;  // the balance

 private:
  void Update() override;

  int GemsWon() const;
  /// Saves it too.
  void Credit(int gems);
  Routine AppearRoutine();
  Routine ClaimRoutine();
  Routine ContinueRoutine();
  Routine Pay(int gems);

  Ref<GameManager> _gameManager;
  Ref<GameplayManager> _gameplay;
  bool rewardedAvailable = false;
  int credited_ = 0;  // before the ad's extra
};

}  // namespace rimshot
