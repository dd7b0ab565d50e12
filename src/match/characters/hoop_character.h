#pragma once

#include "engine/core/signal.h"
#include "engine/physics/contacts.h"

namespace rimshot {

class Basket;
class GameplayManager;
class HoopSkin;
class Material;
class ParticleSystem;
class RigidBody;
class SimpleTrigger;
class SkinObject;
class Symbols;

/// A ring that jumps when its triggers are raised, and scores when the nearest ball passes through it. The
/// ring's axis is its local y. Its parent object holds it together with its copy and its name plates.
class HoopCharacter : public Behaviour, public ContactListener {
 public:
  static void Describe(Type<HoopCharacter>& type);

  /// Onwards, the way it is going.
  void Jump() { Jump(Heading()); }
  /// To the right (+1) or the left (-1).
  void Jump(int dir);
  /// +1 when it moves to the right or not at all, else -1.
  int Heading() const;

  void UpdateBasket();
  void ScoreCheck();
  void OnTouchExit(const GameObject& other);

  void ChangeSkin(const SkinObject& skin);
  void ChangeMat(Material& material);

  /// Shows or hides the character with all that belongs to it.
  void SetPresent(bool present);
  void HidePlates();
  void SetCrown(bool crowned);

  Vec2 jumpVec;
  float rhole = 0;                  // the squared radius of the opening
  float resetScoreabilityTime = 0;  // seconds away from the ball before it can score again
  bool hoopReverse = false;         // the ball is the ring: goals are tested in the ball's frame
  bool noDirKostyl = false;         // jumps onwards even under directional controls
  Ref<SimpleTrigger> jump, jumpB;
  Ref<RigidBody> rb;
  Ref<ParticleSystem> jumpEffect;
  Ref<GameObject> vision;  // the copy that shows on the far side of a court without walls
  Ref<HoopSkin> hoopSkin, hoopSkinVision;
  Ref<Symbols> symbols, symbolsVision;

  bool startAllowed = false;  // the go signal was given
  bool started = false;       // it has jumped
  Ref<Basket> basket;         // its target
  int basketState = 0;        // the side of the ring on which the target is within the opening, else 0
  bool basketTouched = false;
  bool cantScore = false;
  float untouchTimer = 0;
  Signal<> onScore;  // after each counted crossing, even one that the mode refuses

 private:
  void Start() override;
  void Update() override;
  void OnContact(const Contact& contact) override;

  void BounceOffWalls();
  void WrapAround();
  void PlaceCopyAndPlates();
  /// Where the plate goes for a ring at that place, so that the whole of its row shows.
  static Vec3 OnScreen(Vec3 plateAt, const Symbols& plate);
  void BumpHaptic() const;

  Ref<GameplayManager> _gameplay;
  float lastPuff_ = -1;  // level time at which the jump effect last played
};

}  // namespace rimshot
