#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class BasketSkin;
class GameplayManager;
class HoopCharacter;
class RigidBody;
class SkinObject;
class SpringJoint;
class TextMesh;

/// A ball. It hangs on a spring from its parent object, the anchor, which stands still or follows a path.
class Basket : public Behaviour {
 public:
  enum class MoveMode {
    Nothing,
    Horizontal,
    DiagonalPlus45,
    DiagonalMinus45,
    DiagonalPlus30,
    DiagonalMinus30,
    CurvePlus,
    CurveMinus,
    Circle,
    Teleport,  // to a free spot after each goal
    Linear,    // to and fro across the court
  };

  static void Describe(Type<Basket>& type);

  void Init();
  GameObject& Anchor() const;

  /// Plays the goal, facing `ang` degrees, and then moves on or retires as its mode says.
  void Goal(HoopCharacter& hoop, float ang);
  void ChangeSkin(const SkinObject& skin);

  /// Jumps to a free spot; with `compareWithBalls`, one that is also clear of the other balls.
  void ChangePos(bool compareWithBalls);
  /// Chooses and claims a spot. When none is free, the one farthest from both characters.
  Vec3 GetFreePos(bool compareWithBalls);

  void StartOscillations();
  /// Starts a new leg of the path, here and now.
  void ResetBossStats();
  /// Starts a new `Linear` run from either side.
  void ResetLinear();
  /// The anchor's place at that level time.
  Vec2 GetPos(float time) const;
  /// Its offset from `pos0`, `t` seconds into the leg.
  float GetX(float t) const;
  float GetY(float t, float x) const;
  /// Takes the anchor's place as `pos0`, and gives the place where the path starts.
  Vec3 GetPos0();
  Vec3 GetPos0Shift() const;

  void StartDecreaseTimer() { startDecreaseTimer |= hasDecrease; }
  void StopDecreaseTimer() { startDecreaseTimer = false; }
  void ClearDecreaseTimer();

  bool bossLevel = false;  // the anchor follows the path of `mode`
  MoveMode mode = MoveMode::Nothing;
  float freq = 0;  // radians per second
  float ampl = 0;
  Vec2 velocity;  // of a `Linear` run
  float activateDelay = 0;

  bool hasDecrease = false;  // it shrinks in steps, and then moves
  float decreaseCoefScalse = 1;
  bool oneTimer = false;   // it retires after one goal
  bool bossFight = false;  // it takes the spots in turn
  float minHoopDistance = 0;
  int curPosN = 0;  // the spot that it claims
  int score = 0;    // its worth, where balls differ
  Ref<TextMesh> text;
  Ref<BasketSkin> basketSkin;

  Vec3 pos0;
  Vec3 sc0{1};              // its full scale
  float timeSinceLoad = 0;  // level time at which the leg started
  Ref<RigidBody> rb, rbp;   // its own body and the anchor's

 private:
  void Start() override { Init(); }
  void Update() override;
  void FixedUpdate() override;

  bool IsFree(int spot, bool compareWithBalls) const;
  float DistanceToHoops(int spot) const;
  void MoveTo(Vec3 position);
  void RunTowards(float side);
  void MoveOn(HoopCharacter& scorer);
  void Retire(HoopCharacter& scorer);

  Ref<SpringJoint> joint;
  Ref<GameplayManager> _gameplay;
  float decreaseTimer = 0;
  int decreaseStep = 0;
  bool startDecreaseTimer = false;
  bool clockwise = false;
  bool initted = false;  // the path is running
  bool initted0 = false;
};

}  // namespace rimshot
