#pragma once

#include "match/gameplay_manager.h"

namespace rimshot {

/// What the rounds without a ladder share: a floating "+N" over each ball that pays, a score text that
/// shrinks when it reaches three figures, a single strip of dots, and courts coloured by the chosen day.
class ScoreLabelMode : public GameplayManager {
 public:
  static void Describe(Type<ScoreLabelMode>& type);

  Ref<GameObject> gemsLevelScoreFeedback;  // the "+N" template, under a canvas
  Ref<Text> scoreFeedback;                 // its text, set before each copy
  float yScore = 0;                        // local y of the player's score text
  float textScale = 1;                     // its scale once it shows three figures
  IntegerReference chosenChallenge;        // the day played last from the challenge menu

 protected:
  static constexpr float kLabelSeconds = 3;

  void MoveScoreText();
  /// Copies the template over the ball, showing "+" and `value`, for `kLabelSeconds`.
  void FloatLabel(const Basket& ball, int value);
  /// Shrinks the score text for good once `score` reaches 100.
  void ShrinkTextFor(int score);
  /// Shows only the first dots panel of the player, freed from its hidden holder.
  void UseSingleDotsStrip();
  void HideDotsPanels();
  void ApplyChallengeScheme();
  /// "score/target", with a leading 0 under 10 on the numbers asked for.
  void WriteScore(bool padScore, bool padTarget);
  void Haptic() const;
};

}  // namespace rimshot
