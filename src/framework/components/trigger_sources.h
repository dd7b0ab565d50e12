#pragma once

#include <string>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/platform/input.h"
#include "framework/triggers/trigger.h"
#include "framework/variables/reference.h"

// Components that raise triggers, for wiring a scene together without code.
namespace rimshot {

/// For buttons and animation events.
class TriggerRaiser : public Behaviour {
 public:
  static void Describe(Type<TriggerRaiser>& type);
  void Activate(int n) { triggers.at(n)->Raise(this); }

  std::vector<Ref<SimpleTrigger>> triggers;
};

class ButtonToTrigger : public Behaviour {
 public:
  static void Describe(Type<ButtonToTrigger>& type);
  void GoTrigger() { trig->Raise(this); }

  Ref<SimpleTrigger> trig;
};

/// Watches keys; the three lists have one entry for each.
class TriggerOnButton : public Behaviour {
 public:
  enum class PressType { OnPress, OnHold, OnRelease, OnNotHold };

  static void Describe(Type<TriggerOnButton>& type);

  std::vector<PressType> pTypes;
  std::vector<Ref<SimpleTrigger>> triggers;
  std::vector<Key> buttons;

 private:
  void Update() override;
};

/// Passes on its object's contacts with others of a certain layer, name and component.
class TriggerOnCollision : public Behaviour, public ContactListener {
 public:
  enum class PhysicsType { Collision2D, Trigger2D, Collision3D, Trigger3D, None };

  static void Describe(Type<TriggerOnCollision>& type);

  unsigned collisionLayer = ~0u;
  std::string lookForName, lookForComponent;  // empty for any
  Ref<CollisionTrigger> onEnter, onExit, onStay;
  PhysicsType physicsType = PhysicsType::None;  // found at the start; only a read-out

 private:
  void Start() override;
  void OnContact(const Contact& contact) override;
  bool Passes(const GameObject& other) const;
};

class TriggerOnTimer : public Behaviour {
 public:
  static void Describe(Type<TriggerOnTimer>& type);
  static TriggerOnTimer& CreateNew(SimpleTrigger& ST, float time, bool loop);

  void ResetTimer();

  Ref<SimpleTrigger> trigger;
  bool activated = true;
  bool loop = false;
  FloatReference time, timer;  // seconds to wait, and seconds elapsed

 private:
  void Update() override;
};

class TriggerToTriggers : public Behaviour {
 public:
  static void Describe(Type<TriggerToTriggers>& type);

  Ref<SimpleTrigger> input;
  std::vector<Ref<SimpleTrigger>> output;

 private:
  void Start() override { input->AddCallback(*this, &TriggerToTriggers::PassOn); }
  void PassOn();
};

class TriggersToTrigger : public Behaviour {
 public:
  static void Describe(Type<TriggersToTrigger>& type);

  std::vector<Ref<SimpleTrigger>> input;
  Ref<SimpleTrigger> output;

 private:
  void Start() override;
  void PassOn() { output->Raise(this); }
};

}  // namespace rimshot
