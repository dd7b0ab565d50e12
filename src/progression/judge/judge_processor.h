#pragma once

#include "engine/core/signal.h"
#include "framework/singletons/singleton_mono.h"

namespace rimshot {

class UIJudge;
class UITournResultScreen;

/// The judge, a referee to collect. Won rounds fill the card of the next judge by a fixed step; a full card
/// is offered for an ad, or declined, and either way the next judge's card starts empty. The one claimed
/// stands at the court.
class JudgeProcessor : public SingletonMono<JudgeProcessor> {
 public:
  static constexpr const char* progressId = "judge_progress";  // 0..1, of the card being filled
  static constexpr const char* currentId = "current_judge";    // the one claimed; -1 for none
  static constexpr const char* nextId = "next_judge";          // the one being filled
  static constexpr const char* rewardId = "ad_rewarded_claimjudge";

  static void Describe(Type<JudgeProcessor>& type);

  static float Progress();
  static int Current();
  static int Next();

  /// One won round. A final's step is silent; any other shows the card, with the step that `TakeStep` stored,
  /// taking it first if it has not. True when the card is full, and the judge then takes the win screen over.
  bool JudgeProcess(bool isFinal, float addictiveTime);
  /// Stores the step of this load's won round, in the frame that decides it. Once a load.
  void TakeStep();

  // The buttons.
  void RewardPressed();
  void Lose();

  float IncreaseProgressPref();
  void ClearProgressPref();
  /// The judges in turn, but never the last of the catalogue, which stands in for none, nor the claimed one.
  void IncreaseNextPref();
  void SetCurrentPref(int value);
  void ClaimPref();
  void CheckInitPrefs();

  void CompletedStep() { OnCompletedStep.Emit(); }
  void DebugLogic() {}

  Ref<UITournResultScreen> winScreen;
  Ref<UIJudge> uiJudge;

  float coefTimeFillBar = 0.5f;  // of the fill's easing, a second
  float timeBeforeDoProgress = 1;
  float timeBeforeShow = 1;
  float startScaleBar = 0.5f;
  float timeScaleBar = 0.5f;
  float timeJudgeElementScale = 0.5f;
  float timeBetweenJudgeElements = 1;
  float startJudgeElementsScale = 0.5f;
  float takeAwayTimeDoProgress = 0.5f;
  float timeBeforeCompletedJudge = 1.5f;  // before the reveal of a card that was full already
  float coefIncreaseProgress = 0.05f;     // a won round's share of a card

  bool blockTimer = true;  // holds the fill
  float currentStep = 0, nextStep = 0;

  Signal<> OnCompletedStep, OnCompletedJudge;

 private:
  void Start() override;
  void Update() override;

  void ShowCard();
  void UnlockBlockTimer();
  void CompletedJudge();
  void ShowPercent(float fill) const;
  int JudgeCount() const;
  void Leave();

  bool answered_ = false;  // the full card was claimed or declined
  bool stepTaken_ = false;
  float stepFrom_ = 0, stepTo_ = 0;  // the fill before and after it
};

}  // namespace rimshot
