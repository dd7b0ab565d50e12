#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class Image;
class Sprite;
class Text;
class UIButton;

/// A menu button that stays locked until a level of the ladder. It settles its look once, when it starts.
class UILockedButton : public Behaviour {
 public:
  /// The values of `delayType`.
  enum LockStyle { kHidden, kNamesTournament, kCountsMatches, kShowsProgress, kShowsLock };

  static void Describe(Type<UILockedButton>& type);

  void ChangeBtnText(std::string s);
  /// From now on the caption and this picture of a prize take turns.
  void AlternateWithReward(Sprite& prize);

  // From the remote settings.
  int appearLevel = 0;
  int delayType = kHidden;

  bool zeroIsComingSoon = false;  // an `appearLevel` of 0 means that the feature is not out yet
  bool isChallengeBtn = false;
  bool hasAutoScale = false;
  std::string localizationString;  // the caption's message; none leaves the caption as it is
  IntegerReference levelN, bossCups;
  BooleanReference rateShowed, noTutorial, gemsLevel;

  Ref<UIButton> myBtn;
  Ref<Text> myBtnText, lockText;
  Ref<Image> btnBG, lockImg, lock2Img, skinIcon;
  Ref<Sprite> lockedSprite;
  Color lockedBtnTextClr = kWhite;
  Ref<RectTransform> reward, cupsUnlocked, cupsPanel;

 private:
  void Start() override;

  void SetDelayUI();
  void GreyOut();
  void ChallengeCup();
  void ShowChallengeReward();
  void AnswerComingSoon();
};

}  // namespace rimshot
