/*
 * Animates the judge's card from its growing fill to the full reveal. Small setters paint the card
 * and switch its parts, ShowScale pops it in, and DoScaleCompleteJudge moves it to its final place
 * and then starts the Reveal routine, which brings in the remaining elements through PopElement.
 * `next` selects the image pair, so FillJudge and SetFillFull must get the same value for one
 * card. The references registered in Describe are used without a null check, so they must be set
 * before these methods run.
 */
#include "progression/judge/ui_judge.h"

#include "engine/animation/tweens.h"
#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "presentation/widgets/ad_poll.h"
#include "presentation/widgets/ui_button.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

constexpr float kRevealedScale = 1.5f;
constexpr float kLoseExtraPause = 2;

}  // namespace

void UIJudge::Describe(Type<UIJudge>& type) {
  type.Field("lose", &UIJudge::lose, Required);
  type.Field("newJudge", &UIJudge::newJudge, Required);
  type.Field("claimBtn", &UIJudge::claimBtn, Required);
  type.Field("judgeGlow", &UIJudge::judgeGlow, Required);
  type.Field("completedClaim", &UIJudge::completedClaim, Required);
  type.Field("loadingClaim", &UIJudge::loadingClaim, Required);
  type.Field("uiBlocker", &UIJudge::uiBlocker, Required);
  type.Field("completedJudgePosition", &UIJudge::completedJudgePosition, Required);
  type.Field("full", &UIJudge::full, Required);
  type.Field("empty", &UIJudge::empty, Required);
  type.Field("shiftFull", &UIJudge::shiftFull, Required);
  type.Field("shiftEmpty", &UIJudge::shiftEmpty, Required);
  type.Field("judgeContainer", &UIJudge::judgeContainer, Required);
  type.Field("progressText", &UIJudge::progressText, Required);
}

void UIJudge::FillJudge(const Ref<Sprite>& emptySprite, const Ref<Sprite>& fullSprite, int next) {
  // Index 0 uses the shifted pair of images. The other pair is switched off, so the two layouts do
  // not show together.
  const bool shifted = next == 0;
  for (Image* image : {shiftFull.get(), shiftEmpty.get()}) image->SetActive(shifted);
  for (Image* image : {full.get(), empty.get()}) image->SetActive(!shifted);
  (shifted ? shiftEmpty : empty)->sprite = emptySprite;
  (shifted ? shiftFull : full)->sprite = fullSprite;
}

void UIJudge::SetFillFull(float fill, int next) { (next == 0 ? shiftFull : full)->fillAmount = fill; }

void UIJudge::SetProgressText(const std::string& text) { progressText->text = text; }

void UIJudge::ProgressObjActive(bool active) { progressText->SetActive(active); }

void UIJudge::JudgeGlowActive(bool active) { judgeGlow->SetActive(active); }

void UIJudge::BlockScreen(bool block) { uiBlocker->SetActive(block); }

void UIJudge::ShowScale(float startScaleBar, float timeScaleBar, float takeAwayTimeCompleted,
                        std::function<void()> onCompleted) {
  // The start size is a factor on the current scale: at scale 1, a factor of 0.5 starts the card
  // at half size. Shrinking comes before activation so that the card does not flash at full size.
  judgeContainer->SetLocalScale(judgeContainer->LocalScale() * startScaleBar);
  judgeContainer->SetActive(true);
  TweenScale(*judgeContainer, 1, timeScaleBar).Elastic(0.5f, 0.5f);
  // A pop of 1 second with 0.3 taken away runs the callback after 0.7 seconds, while the card is
  // still settling.
  SingletonTimer::AddTimer(timeScaleBar - takeAwayTimeCompleted, {*this, std::move(onCompleted)});
}

void UIJudge::DoScaleCompleteJudge(float timeJudgeElementScale, float timeBetweenJudgeElements,
                                   float startJudgeElementsScale, int next) {
  TweenScale(*judgeContainer, kRevealedScale, timeJudgeElementScale).Elastic(0.8f, 0.8f);
  KitWrapper::TrackEvent("new_judge_showed", next);
  // Scaling and moving take the same time. The reveal waits for the move to end, so nothing pops
  // in while the card travels.
  TweenMove(*judgeContainer, completedJudgePosition->Position(), timeJudgeElementScale)
      .OnComplete(*this, [this, timeJudgeElementScale, timeBetweenJudgeElements, startJudgeElementsScale] {
        StartRoutine(Reveal(timeJudgeElementScale, timeBetweenJudgeElements, startJudgeElementsScale));
      });
}

void UIJudge::PopElement(GameObject& element, float startScale, float seconds, float amplitude,
                         float period) {
  Transform& transform = element.transform();
  // The resting scale is read before shrinking because it is the tween's target: 2 with a start
  // factor of 0.5 grows from 1 back to 2. An element popped again in mid-tween would take its
  // passing scale as the target.
  const Vec3 own = transform.LocalScale();
  transform.SetLocalScale(own * startScale);
  element.SetActive(true);
  TweenScale(transform, own, seconds).Elastic(amplitude, period);
}

Routine UIJudge::Reveal(float scaleSeconds, float pause, float startScale) {
  // Input stays blocked until the claim button has started to pop in. The pops are not awaited, so
  // with a pause of 0.5 they start at 0.5, 1.0 and 3.5 seconds, the last being the decline button.
  BlockScreen(true);
  co_await Seconds{pause};
  PopElement(*newJudge, startScale, scaleSeconds, 0.8f, 1);
  co_await Seconds{pause};
  PopElement(claimBtn->object(), startScale, scaleSeconds, 0.8f, 1);
  BlockScreen(false);
  co_await Seconds{pause + kLoseExtraPause};
  PopElement(lose->object(), startScale, scaleSeconds, 1, 1);
}

void UIJudge::ShowJudgeElements() {
  for (GameObject* element : {newJudge.get(), &claimBtn->object(), &lose->object()}) element->SetActive(true);
}

void UIJudge::StartRewardUpdate(const std::string& rewardId) {
  StartRoutine(
      WaitForAd({.button = claimBtn, .ready = &completedClaim->object(), .loading = &loadingClaim->object()},
                rewardId, 0.5f));
}

}  // namespace rimshot
