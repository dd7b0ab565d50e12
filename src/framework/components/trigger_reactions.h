#pragma once

#include "framework/helpers/scene_reference.h"
#include "framework/timers/singleton_timer.h"
#include "framework/triggers/trigger.h"
#include "framework/variables/reference.h"

// Components that do something when a trigger is raised.
namespace rimshot {

class RigidBody;

/// Destroys an object some time after the start or a trigger, whichever comes first.
class TriggerToDestroy : public Behaviour {
 public:
  static void Describe(Type<TriggerToDestroy>& type);

  Ref<SimpleTrigger> triggerToDestroy, triggerOnDestruction;
  FloatReference delayFromTrigger, delayFromStart;
  Ref<GameObject> target;  // its own object unless set
  bool self = false;
  bool onStart = false;

 private:
  void Start() override;
  void Update() override;
  void DestructWithin(float seconds);
  void Destruct();

  float destructionTimer = 1e9f;
  bool destructed = false;
};

/// Stops game time at one raise, and lets it go on at the next.
class TriggerToPause : public Behaviour {
 public:
  static void Describe(Type<TriggerToPause>& type);

  Ref<SimpleTrigger> trigger;
  bool paused = false;
  float time0 = 1;  // the time scale to go back to

 private:
  void Start() override { trigger->AddCallback(*this, &TriggerToPause::Toggle); }
  void Toggle();
};

/// Pushes a body along the floor plane, towards the trigger's position.
class TriggerToPushRigidbody : public Behaviour {
 public:
  static void Describe(Type<TriggerToPushRigidbody>& type);

  float forcePower = 5;
  float minAmplitude = 3;
  Ref<RigidBody> targetBody;
  Ref<Vector2Trigger> pushTrigger;

 private:
  void Start() override { pushTrigger->AddCallback(*this, &TriggerToPushRigidbody::Push); }
  void Push();
};

class TriggerToRestartScene : public Behaviour {
 public:
  static void Describe(Type<TriggerToRestartScene>& type);
  static bool& resetted();

  Ref<SimpleTrigger> trigger;
  bool restartOnR = false;
  bool additive = false;  // load `additional` beside it
  SceneReference additional;

 private:
  void Start() override;
  void Update() override;
  void Restart();
};

/// Fires pooled bullets: at the position of `shootTrigger`, or to the right at `simpleTrigger`.
class TriggerToShoot : public Behaviour {
 public:
  static void Describe(Type<TriggerToShoot>& type);

  /// The bullet; none while reloading.
  GameObject* Shoot(Vec2 at);

  Ref<GameObject> bullet;
  Ref<Vector2Trigger> shootTrigger;
  Ref<SimpleTrigger> simpleTrigger, triggerOnShoot;
  Cooldown reloadCD{this};

 private:
  void Start() override;
};

}  // namespace rimshot
