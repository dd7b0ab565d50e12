#pragma once

#include <array>
#include <vector>

#include "engine/core/curve.h"
#include "match/modes/score_label_mode.h"

namespace rimshot {

class ParticleSystem;

/// Lines: alone, five goals on balls that cross the court, before the clock runs out.
class ChallengeManager1 : public ScoreLabelMode {
 protected:
  void LevelPrepare() override;
  void GameTimeUpdate(float timeLeft) override;
  bool ScoreVirtual(HoopCharacter& hoop, Basket& basket) override;
  void UpdateScoreDotsPanel() override {}

  /// At the whistle (`timeLeft` at or below `whistle`, or below it when not `inclusive`) the round is lost;
  /// before it, the near-win effect in the last seconds.
  void LoseAtWhistle(float timeLeft, float whistle = 1, bool inclusive = true);
};

/// Score: alone, to 50 points on balls worth 7, 5 or 3, the smaller the more.
class ChallengeManager2 : public ChallengeManager1 {
 public:
  /// Gives the ball a new worth, and the size that goes with it.
  void Rescore(Basket& ball) const;
  void GemsLevelPrepare() { gameTime = gemGameTime; }

  std::array<int, 3> scores{7, 5, 3};

 protected:
  void PreAwake() override { MoveScoreText(); }
  void LevelPrepare() override;
  bool ScoreVirtual(HoopCharacter& hoop, Basket& basket) override;
  void UpdateScoreDotsPanel() override { UseSingleDotsStrip(); }
};

/// Storm, and the boss fight: a race against the bot; in the windy variant, without walls and in a gale.
class ChallengeManager3 : public ScoreLabelMode {
 public:
  static void Describe(Type<ChallengeManager3>& type);

  bool windy = false;
  rimshot::Curve windCurve;  // -1..1 over the seconds played
  Ref<ParticleSystem> wind;  // the streaks

 protected:
  void LevelPrepare() override;
  void GameTimeUpdate(float timeLeft) override;
  bool ScoreVirtual(HoopCharacter& hoop, Basket& basket) override;

 private:
  void SetRules();
  void Blow(float timeLeft);
};

/// Reverse: alone, ten goals on waves of balls that come in patterns; a wave's first instants do not count.
class ChallengeManager4 : public ChallengeManager1 {
 public:
  static void Describe(Type<ChallengeManager4>& type);

  void SpawnWave(int waveN);

  Ref<GameObject> patternParent;  // each child is a pattern of balls
  std::vector<int> chosenWaves;   // patterns still to come
  bool noScore = false;           // while a wave comes in

 protected:
  void PreAwake() override;
  void LevelPrepare() override;
  void SetBasket(bool tutorial) override;
  void GameTimeUpdate(float timeLeft) override { LoseAtWhistle(timeLeft, 0); }
  bool ScoreVirtual(HoopCharacter& hoop, Basket& basket) override;
  void UpdateScoreDotsPanel() override { UseSingleDotsStrip(); }

  void HidePatterns();
  /// The balls under that pattern, in the order of the match's list.
  std::vector<int> BallsUnder(const GameObject& pattern) const;
};

/// Twenty goals on balls that each go after one goal, reshuffled every five.
class ChallengeManager4_ : public ChallengeManager4 {
 protected:
  void PreAwake() override { MoveScoreText(); }
  void LevelPrepare() override;
  void SetBasket(bool tutorial) override;
  void GameTimeUpdate(float timeLeft) override { LoseAtWhistle(timeLeft, 0, false); }
  bool ScoreVirtual(HoopCharacter& hoop, Basket& basket) override;

 private:
  void Reshuffle();
};

/// Decrease: a race against the bot on one ball that shrinks while nobody scores.
class ChallengeManager5 : public ChallengeManager1 {
 public:
  Ref<Basket> basket;

 protected:
  void OnEndGame(bool playerWon) override;
  void LevelPrepare() override;
  bool ScoreVirtual(HoopCharacter& hoop, Basket& basket) override;
};

}  // namespace rimshot
