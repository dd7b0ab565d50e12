#pragma once

#include "engine/core/curve.h"
#include "framework/singletons/singleton_mono.h"
#include "framework/variables/reference.h"

namespace rimshot {

/// Keeps the range of difficulty (0..1) that suits the player, and puts the adaptive bot in once it is due.
class BotDifficultyController : public SingletonMono<BotDifficultyController> {
 public:
  static constexpr int kNever = -1;

  static void Describe(Type<BotDifficultyController>& type);

  /// Once per scene, when the settings below are in place.
  void SetBot();
  void ChooseDifficulty();

  /// The player's result in a tournament round.
  void OnWin();
  void OnLoose();

  // By difficulty.
  Curve newBotAccuracyCurve, newBotRelaxTimeCurve, newBotThinkingChanceCurve, newBotXDeltaCurve;
  float windChallengeStupidity = 0;  // chance of a blunder at each change of mind

  FloatReference botDifMin, botDifMax;
  IntegerReference easyBotCounter;  // rounds that are still to be easy
  int easyBotForLoose = 3;

  // Settings that the remote configuration replaces.
  int hardBotAppearLevel = kNever;
  float difBestInitial = 0.4f;
  float difIncrease = 0.2f, difIncreaseToMin = 0.1f;
  float difDecreaseSmall = 0.3f, difDecreaseBig = 0.4f;

  // This round.
  bool newBot = false;  // the adaptive bot plays
  float botDifficulty = 0;
  bool easy = false;  // drawn from the lower half of the range
  bool weak = false;  // the bot holds back as it nears the win
};

}  // namespace rimshot
