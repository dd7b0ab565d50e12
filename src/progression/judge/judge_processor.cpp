/*
 * Carries a won round from the stored progress to the judge card and on to the player's answer.
 * JudgeProcess takes the step and prepares the card, and after a delay ShowCard either lets Update
 * ease the fill upwards or, for a card that was full beforehand, goes straight to the reveal. A
 * full card ends in RewardPressed or Lose, which settle the Prefs and leave the screen. The stored
 * progress changes when the step is taken, not when the animation ends, so what is drawn merely
 * catches up with it.
 */
#include "progression/judge/judge_processor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "framework/logging/dlog.h"
#include "framework/timers/singleton_timer.h"
#include "match/game_manager.h"
#include "presentation/screens/ui_tourn_result_screen.h"
#include "presentation/widgets/ui_button.h"
#include "progression/judge/ui_judge.h"
#include "progression/skins/game_customization.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

constexpr float kFillCreep = 0.1f;  // added to the eased fill each second, so that it arrives

}  // namespace

void JudgeProcessor::Describe(Type<JudgeProcessor>& type) {
  type.Field("winScreen", &JudgeProcessor::winScreen, Required);
  type.Field("uiJudge", &JudgeProcessor::uiJudge, Required);
  type.Field("coefTimeFillBar", &JudgeProcessor::coefTimeFillBar);
  type.Field("timeBeforeDoProgress", &JudgeProcessor::timeBeforeDoProgress);
  type.Field("timeBeforeShow", &JudgeProcessor::timeBeforeShow);
  type.Field("startScaleBar", &JudgeProcessor::startScaleBar);
  type.Field("timeScaleBar", &JudgeProcessor::timeScaleBar);
  type.Field("timeJudgeElementScale", &JudgeProcessor::timeJudgeElementScale);
  type.Field("timeBetweenJudgeElements", &JudgeProcessor::timeBetweenJudgeElements);
  type.Field("startJudgeElementsScale", &JudgeProcessor::startJudgeElementsScale);
  type.Field("takeAwayTimeDoProgress", &JudgeProcessor::takeAwayTimeDoProgress);
  type.Field("timeBeforeCompletedJudge", &JudgeProcessor::timeBeforeCompletedJudge);
  type.Field("coefIncreaseProgress", &JudgeProcessor::coefIncreaseProgress);
  type.Action("RewardPressed", &JudgeProcessor::RewardPressed);
  type.Action("Lose", &JudgeProcessor::Lose);
}

float JudgeProcessor::Progress() { return Prefs::GetFloat(progressId); }
int JudgeProcessor::Current() { return Prefs::GetInt(currentId); }
int JudgeProcessor::Next() { return Prefs::GetInt(nextId); }

void JudgeProcessor::Start() {
  CheckInitPrefs();
  OnCompletedStep.Subscribe(*this, [] { DLog::Log("OnCompletedStep"); });
  OnCompletedJudge.Subscribe(*this, [] { DLog::Log("OnCompletedJudge"); });
}

void JudgeProcessor::CheckInitPrefs() {
  if (!Prefs::HasKey(progressId)) Prefs::SetFloat(progressId, 0);
  // -1 matches no index, so with nothing claimed IncreaseNextPref has no judge to skip.
  if (!Prefs::HasKey(currentId)) Prefs::SetInt(currentId, -1);
  if (!Prefs::HasKey(nextId)) Prefs::SetInt(nextId, 0);
}

bool JudgeProcessor::JudgeProcess(bool isFinal, float addictiveTime) {
  if (isFinal) {
    IncreaseProgressPref();
    return false;
  }
  TakeStep();
  // Holds Update while the card appears; UnlockBlockTimer releases it.
  blockTimer = true;
  currentStep = stepFrom_;
  ShowPercent(currentStep);
  nextStep = stepTo_;
  const bool full = nextStep >= 1;
  if (full) winScreen->NextBtnActive(false);
  // Keeps a stored index inside the catalogue, should the list have become shorter, because at()
  // throws beyond its end.
  const int next = std::clamp(Next(), 0, JudgeCount() - 1);
  const DataJudge& judge = GameCustomization::Instance()->Settings().judges.at(next);
  uiJudge->FillJudge(judge.empty, judge.full, next);
  uiJudge->SetFillFull(currentStep, next);
  SingletonTimer::AddTimer(timeBeforeShow + addictiveTime, {*this, [this] { ShowCard(); }});
  return full;
}

void JudgeProcessor::TakeStep() {
  // Only the first call moves the stored progress. A later JudgeProcess finds the same pair, say
  // 0.40 and 0.45, and animates it without adding a second share.
  if (std::exchange(stepTaken_, true)) return;
  stepFrom_ = Progress();
  stepTo_ = IncreaseProgressPref();
}

void JudgeProcessor::ShowCard() {
  // currentStep is still the fill from before this round. It can already be 1 when a final's
  // silent step filled the card, and then there is nothing to animate.
  if (currentStep < 1) {
    uiJudge->ShowScale(startScaleBar, timeScaleBar, takeAwayTimeDoProgress, [this] { UnlockBlockTimer(); });
    return;
  }
  takeAwayTimeDoProgress -= timeBeforeCompletedJudge;
  uiJudge->ShowScale(startScaleBar, timeScaleBar, takeAwayTimeDoProgress, [this] { CompletedJudge(); });
}

// Runs once the card has scaled in, and waits a little longer before the bar begins to move.
void JudgeProcessor::UnlockBlockTimer() {
  SingletonTimer::AddTimer(timeBeforeDoProgress, {*this, [this] { blockTimer = false; }});
}

void JudgeProcessor::Update() {
  if (blockTimer) return;
  const float delta = Time::Delta();
  // Easing alone slows down near the target, and the constant creep carries it over. With the
  // default 0.5, a frame of 0.02 seconds and a fill going from 0.40 to 0.45, easing gives 0.4005
  // and the creep makes it 0.4025.
  currentStep = Lerp(currentStep, nextStep, coefTimeFillBar * delta) + kFillCreep * delta;
  const int next = Next();
  if (currentStep >= nextStep) {
    // The creep may overshoot, so the fill is set to the exact target before it is drawn.
    currentStep = nextStep;
    uiJudge->SetFillFull(currentStep, next);
    ShowPercent(currentStep);
    // Stops Update, so the completion below fires once and not every frame.
    blockTimer = true;
    nextStep >= 1 ? CompletedJudge() : CompletedStep();
    return;
  }
  uiJudge->SetFillFull(currentStep, next);
  ShowPercent(currentStep);
}

void JudgeProcessor::ShowPercent(float fill) const {
  // The cast cuts off the fraction, so 0.459 reads 45% and 100% appears only at a full card.
  uiJudge->SetProgressText(std::to_string(static_cast<int>(fill * 100)) + "%");
}

// Reached from Update when the fill arrives at 1, or from ShowCard when the card was full already.
void JudgeProcessor::CompletedJudge() {
  OnCompletedJudge.Emit();
  uiJudge->ProgressObjActive(false);
  uiJudge->StartRewardUpdate(rewardId);
  winScreen->HideWinElements(timeJudgeElementScale);
  uiJudge->JudgeGlowActive(true);
  uiJudge->DoScaleCompleteJudge(timeJudgeElementScale, timeBetweenJudgeElements, startJudgeElementsScale,
                                Next());
}

void JudgeProcessor::RewardPressed() {
  if (answered_) return;
  uiJudge->claimBtn->interactable = false;
  KitWrapper::ShowRewarded(rewardId, {*this, [this](bool earned) {
                                        // Without the reward answered_ stays false, so the card
                                        // can still be claimed or declined.
                                        if (!earned) return uiJudge->StartRewardUpdate(rewardId);
                                        // Checked again because the answer may have been given
                                        // while the ad was pending; a declined judge must not be
                                        // claimed afterwards.
                                        if (std::exchange(answered_, true)) return;
                                        ClaimPref();
                                        Leave();
                                      }});
}

void JudgeProcessor::Lose() {
  if (std::exchange(answered_, true)) return;
  // Tracked before IncreaseNextPref, while Next still names the declined judge.
  KitWrapper::TrackEvent("new_judge_lose", Next());
  ClearProgressPref();
  IncreaseNextPref();
  Leave();
}

void JudgeProcessor::Leave() {
  GameManager::DisableAllButtons(uiJudge->object(), false);
  GameManager::Instance()->TapToEnd();
}

float JudgeProcessor::IncreaseProgressPref() {
  // Capped at a full card, and the surplus is dropped: 0.98 plus 0.05 is stored as 1.
  const float progress = std::min(Progress() + coefIncreaseProgress, 1.f);
  Prefs::SetFloat(progressId, progress);
  return progress;
}

void JudgeProcessor::ClearProgressPref() { Prefs::SetFloat(progressId, 0); }

void JudgeProcessor::IncreaseNextPref() {
  const int count = JudgeCount();
  // Wraps before the last index. With five judges, 2 leads to 3 and 3 leads back to 0, so 4 is
  // never chosen.
  const auto step = [count](int n) { return n + 1 >= count - 1 ? 0 : n + 1; };
  int n = step(Next());
  // With five judges, 2 being filled and 3 claimed, the first step lands on 3 and the second moves
  // on to 0.
  if (n == Current()) n = step(n);
  Prefs::SetInt(nextId, n);
}

void JudgeProcessor::SetCurrentPref(int value) { Prefs::SetInt(currentId, value); }

void JudgeProcessor::ClaimPref() {
  KitWrapper::TrackEvent("new_judge_taken", Next());
  // Must come before IncreaseNextPref, which moves Next on; the other way round, the following
  // judge would be stored as claimed.
  SetCurrentPref(Next());
  IncreaseNextPref();
  ClearProgressPref();
}

int JudgeProcessor::JudgeCount() const {
  return static_cast<int>(GameCustomization::Instance()->Settings().judges.size());
}

}  // namespace rimshot
