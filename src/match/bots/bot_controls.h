#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class GameplayManager;
class HoopCharacter;
class SimpleTrigger;

/// How both bots fly: they keep a height by timed jumps, and foresee whether a jump would carry the ring onto
/// the ball. A bot sits on its character's object and only ever raises the character's triggers.
class BotControls : public Behaviour {
 public:
  static void Describe(Type<BotControls>& type);

  /// With `hasPrediction`, it then lets itself fall if this jump will hit.
  void Jump(bool hasPrediction);
  void HeightConservativeUpdate(float delta, float k);
  void RecalcHeight();
  void SafeguardHeight();
  void FastHeightFix();
  /// Turns a climbing jump-period factor into the matching sinking one, and back.
  static float ReverseSpeed(float f);

  Ref<SimpleTrigger> jump;
  float tarHeight = 5;
  float tarHeight1 = 3.8f, tarHeight2 = 3.8f;  // where it drifts off to
  float heightError = 0.2f;
  float changeHeightMin = 0.4f, changeHeightMax = 0.5f;  // range of `kJump` when it climbs
  float kJump = 1.5f;                                    // on the jump period: below 1 climbs, above 1 sinks
  float deltaThink = 5;                                  // seconds between changes of mind
  float basketScoreDist = 0.15f;                         // a foreseen pass this near the ball is a hit
  bool noPredictions = false;
  bool freeFall = false;  // committed to a shot

 protected:
  static constexpr float kRescueHeight = 1.5f;  // a fall is given up below it

  void Awake() override;

  /// Whether a flight from here with that velocity would hit; with `followPath`, a ball on its path.
  bool FlightHits(Vec2 velocity, bool followPath) const;
  Vec2 JumpVelocity(int dir) const;
  virtual bool PresentFlightHits() const = 0;

  float Altitude() const;
  void KeepHeight();
  void HurryOffTheFloor();
  static bool InPredictionFrame();

  // The moves of a change of mind.
  bool TimeToThink();
  void Blunder();
  void Refocus(bool stayBlind, float otherHeight);
  void Wander(bool stayBlind, bool overshoot);

  Ref<HoopCharacter> _hoop;
  Ref<GameplayManager> gameplay;
  float tarHeight0 = 0;
  float jumpTimer = 0, thinkTimer = 0;

 private:
  float idealJumpPeriod = 0;  // roughly holds a height
  float height = 0;           // at the last `RecalcHeight`
  bool noTar = true;          // holding its height, not chasing a new one
};

}  // namespace rimshot
