#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace rimshot {

class Image;
class Sprite;
class Text;
class UIButton;

/// The judge's card on the win screen: it fills with won rounds, and once full it is revealed with a claim
/// button and a quiet way to decline.
class UIJudge : public Behaviour {
 public:
  static void Describe(Type<UIJudge>& type);

  /// The first judge's card sits differently, so it has images of its own.
  void FillJudge(const Ref<Sprite>& empty, const Ref<Sprite>& full, int next);
  void SetFillFull(float fill, int next);
  void SetProgressText(const std::string& text);
  void ProgressObjActive(bool active);
  void JudgeGlowActive(bool active);
  void BlockScreen(bool block);

  /// Pops the card in; `onCompleted` runs `takeAwayTimeCompleted` seconds before the pop ends.
  void ShowScale(float startScaleBar, float timeScaleBar, float takeAwayTimeCompleted,
                 std::function<void()> onCompleted);
  /// Lifts the full card to its place, then brings in the text, the claim button and the way out.
  void DoScaleCompleteJudge(float timeJudgeElementScale, float timeBetweenJudgeElements,
                            float startJudgeElementsScale, int next);
  /// Keeps the claim button disabled until the ad is there.
  void StartRewardUpdate(const std::string& rewardId);
  void ShowJudgeElements();

  Ref<UIButton> lose;
  Ref<GameObject> newJudge;
  Ref<UIButton> claimBtn;
  Ref<GameObject> judgeGlow;
  Ref<Image> completedClaim, loadingClaim;
  Ref<GameObject> uiBlocker;
  Ref<Transform> completedJudgePosition;
  Ref<Image> full, empty, shiftFull, shiftEmpty;
  Ref<Transform> judgeContainer;
  Ref<Text> progressText;

 private:
  Routine Reveal(float scaleSeconds, float pause, float startScale);
  static void PopElement(GameObject& element, float startScale, float seconds, float amplitude, float period);
};

}  // namespace rimshot
