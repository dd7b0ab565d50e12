#pragma once

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class ChallengeNode;
class CustomizeNode;
class GameManager;
class Image;
class LocalizeManager;
class Text;

/// The end of a challenge round, won or lost: it writes the result, and on a first win gives the day's skin
/// and locks the next day for 24 hours. The UI scene has one for a win and one for a loss.
class UIChallengeResultScreen : public Behaviour {
 public:
  static void Describe(Type<UIChallengeResultScreen>& type);

  void PushParams();
  void Appear();
  void TapToEndChallenge();
  void ToTheEnd();
  bool isWin() const { return win; }
  bool isLoose() const { return !win; }

  bool win = false;
  BooleanReference challengeLost;
  IntegerReference bossfightN, bossCups;
  Ref<ChallengeNode> challenge;
  Ref<CustomizeNode> customize;
  Ref<Text> headerText, nextText;
  Ref<GameObject> skinReward;
  Ref<Image> skinIcon;

  bool locked = false;  // the reward skin was still to be won
  int mark = -1, index = -1;

 private:
  void CacheSingletons();
  void FindReward();
  void PushParamsWin();
  void PushParamsLoose();
  /// The result's event, with the challenge's number; sent after the end-of-round interstitial.
  void Report(const char* event) const;
  void ShowStuff();

  Ref<LocalizeManager> _localizeManager;
  Ref<GameManager> _gameManager;
};

}  // namespace rimshot
