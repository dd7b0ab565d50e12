#pragma once

#include "match/balls/basket.h"
#include "match/gameplay_manager.h"

namespace rimshot {

/// A round of the ladder: a race against the bot, in which the balls of a final move.
class TournamentManager : public GameplayManager {
 public:
  /// How the balls move in the final at that level, of the movements that `allowedModes` has bits for.
  static Basket::MoveMode BossMove(unsigned allowedModes, int level);

 private:
  void LevelPrepare() override;
  bool ScoreVirtual(HoopCharacter& hoop, Basket& basket) override;

  void BossLevel();
  void DressBot();
};

}  // namespace rimshot
