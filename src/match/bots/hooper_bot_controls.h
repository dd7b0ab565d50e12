#pragma once

#include "match/bots/bot_controls.h"

namespace rimshot {

/// The classic bot, whose aim tightens with the player's level and lead.
class HooperBotControls : public BotControls {
 public:
  static void Describe(Type<HooperBotControls>& type);

  /// Whether a jump now, or else the present flight, would hit.
  bool Prediction(bool asJump) const;
  void SetDifficulty();

  float scoreDistMax = 0;            // its loosest aim
  float windChallengeStupidity = 0;  // chance of a blunder at each change of mind

 private:
  void Awake() override;
  void Start() override;
  void Update() override { SetDifficulty(); }
  void FixedUpdate() override;
  bool PresentFlightHits() const override { return Prediction(false); }

  /// False when that takes up the whole step.
  bool Think();

  float basketScoreDistTarget = 0;  // the aim that the level has earned it
};

}  // namespace rimshot
