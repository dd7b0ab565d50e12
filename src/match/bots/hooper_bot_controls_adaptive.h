#pragma once

#include "match/bots/bot_controls.h"

namespace rimshot {

class BotDifficultyController;

/// The bot of the later levels, whose skill follows the `BotDifficultyController`. That adds it at run time.
class HooperBotControlsAdaptive : public BotControls {
 public:
  /// With `asJump`, the side (-1 or +1) to which a jump now would hit; without, 1 if the present flight
  /// would. Otherwise 0.
  int Prediction(bool asJump) const;
  /// For a jump to that side, or the present flight for 0.
  bool Prediction(int dir) const;

  void CalcInitDifficulty();
  void Think();
  /// Turns round near the sides of the court.
  void PseudoWallsUpdate();
  /// Jumps along its motion, or against it.
  void JumpTrig(bool reverse);

  Ref<SimpleTrigger> jumpB;
  float relaxTime0 = 0;  // the longest rest after a goal, seconds
  float thinkingChance = 1;
  float xmin = -0.5f, xmax = 0.5f;  // its turning points, in fractions of the half-width
  float xdelta = 0.5f;              // their spread
  bool reverseTarget = false;       // it may jump against its motion to hit
  bool uppercut = false;            // it may jump into the ball from below
  bool alwaysLoose = false;         // it has stopped aiming for good

 private:
  void Awake() override;
  void FixedUpdate() override;
  bool PresentFlightHits() const override { return Prediction(0); }

  void ThinkOld();
  void ThinkNew();
  void OnScore();
  void Throttle();
  void SetDifficulty(float difficulty);
  void Fall();
  void Hunt();
  bool WantsUppercut() const;
  float DrawTurningPoint() const;

  Ref<BotDifficultyController> _difficulty;
  float scoreTimer = 0;  // seconds since its last goal
  float relaxTime = 0;
};

}  // namespace rimshot
