#pragma once

#include "match/modes/score_label_mode.h"

namespace rimshot {

class BasketSkin;
class ParticleSystem;

/// The gem rush: alone against the clock, every goal worth `gemMultiply` gems, and always won in the end.
class GemsManager : public ScoreLabelMode {
 public:
  static void Describe(Type<GemsManager>& type);

  Ref<BasketSkin> gemsBasketSkin;  // the ball that every spot wears
  Ref<ParticleSystem> gemRushEffect;

 protected:
  void PreAwake() override { MoveScoreText(); }
  void LevelPrepare() override;
  void OnStartWorld() override;
  void OnStopWorld() override;
  void GameTimeUpdate(float timeLeft) override;
  bool ScoreVirtual(HoopCharacter& hoop, Basket& basket) override;
};

}  // namespace rimshot
