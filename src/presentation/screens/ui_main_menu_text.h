#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "framework/singletons/singleton_mono.h"
#include "framework/variables/reference.h"

namespace rimshot {

class Text;

class UITournamentLabel : public Component {
 public:
  static void Describe(Type<UITournamentLabel>& type);

  void SetLabel(std::string_view city, std::string stage);

  Ref<Text> tournamentsLabel, cityLabel;
};

/// The start screen's words: tournament and city, the banner with the round's name, and the call to tap.
class UIMainMenuText : public SingletonMono<UIMainMenuText> {
 public:
  static void Describe(Type<UIMainMenuText>& type);

  void Appear();
  void SetChallengeText();
  void GameStarted();

  /// Shows or hides the banner.
  void FinalTextActivate(bool active);
  void TapToStartActivate(bool active);
  /// Lets the banner's text and the call to tap spring back from `shrink`; then the screen takes taps again.
  void TextScaleUp(float shrink, float time);

  IntegerReference levelN;
  BooleanReference gemsLevel, noTutorial;

  Ref<Text> levelText;
  Ref<GameObject> final;  // the banner in English: one child for each round name
  Ref<Text> finalText;    // the banner in other languages
  // How `finalText` shows each round name: final, first round, quarter-final, semi-final, gem rush.
  std::vector<int> finalSizes;
  std::vector<float> finalshiftY;
  std::vector<Color> finalcolor;
  Color shadowColor;  // of "gem rush"

  Ref<GameObject> challengeTexts;
  Ref<Text> challengeDay, challengeName, challengeDescription;
  Ref<Text> tapToStart, startTouch;

  bool finalActive = false;       // the banner is on
  bool blockFinalActive = false;  // keeps `Appear` from switching it on

 private:
  void ShowTournament();
  void SetFinalText(int roundName);
  void TranslateBanner(int roundName);
};

}  // namespace rimshot
