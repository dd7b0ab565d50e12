/*
 * Turns key states, physics contacts, elapsed time and other triggers into raised triggers. The
 * key and timer components poll in Update, the relays register a callback in Start and pass a
 * raise on at once, and contacts arrive through a listener method that filters them first. Every
 * raise names the component itself as the sender. The components share no state, so they meet only
 * in the triggers that the scene wires to them.
 */
#include "framework/components/trigger_sources.h"

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/colliders.h"
#include "framework/helpers/helper.h"
#include "framework/logging/dlog.h"

namespace rimshot {
namespace {

constexpr std::string_view kCollisionFilter = "COLLISION (TL)";

bool Holds(TriggerOnButton::PressType press, Key key) {
  using enum TriggerOnButton::PressType;
  if (press == OnPress) return Input::KeyDown(key);
  if (press == OnRelease) return Input::KeyUp(key);
  // Serves the two remaining kinds: OnHold compares with true and OnNotHold with false, so a key
  // that is up satisfies OnNotHold.
  return Input::KeyHeld(key) == (press == OnHold);
}

}  // namespace

void TriggerRaiser::Describe(Type<TriggerRaiser>& type) {
  type.Field("triggers", &TriggerRaiser::triggers, Required);
  type.Action("Activate", &TriggerRaiser::Activate);
}

void ButtonToTrigger::Describe(Type<ButtonToTrigger>& type) {
  type.Field("trig", &ButtonToTrigger::trig, Required);
  type.Action("GoTrigger", &ButtonToTrigger::GoTrigger);
}

void TriggerOnButton::Describe(Type<TriggerOnButton>& type) {
  type.Field("pTypes", &TriggerOnButton::pTypes);
  type.Field("triggers", &TriggerOnButton::triggers);
  type.Field("buttons", &TriggerOnButton::buttons);
}

void TriggerOnButton::Update() {
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    // The key list sets the number of turns. A shorter list of press types makes `at` throw, and a
    // shorter list of triggers does so once the key's condition holds; surplus entries are
    // ignored.
    if (Holds(pTypes.at(index), buttons[index])) triggers.at(index)->Raise(this);
  }
}

void TriggerOnCollision::Describe(Type<TriggerOnCollision>& type) {
  type.Field("collisionLayer", &TriggerOnCollision::collisionLayer);
  type.Field("lookForName", &TriggerOnCollision::lookForName);
  type.Field("lookForComponent", &TriggerOnCollision::lookForComponent);
  type.Field("onEnter", &TriggerOnCollision::onEnter);
  type.Field("onExit", &TriggerOnCollision::onExit);
  type.Field("onStay", &TriggerOnCollision::onStay);
}

void TriggerOnCollision::Start() {
  using enum PhysicsType;
  const Collider* collider = object().Get<Collider>();
  // This leaves physicsType at None. Contacts do not depend on it, as OnContact takes the kind
  // from the contact itself.
  if (!collider) return DLog::Error("No colliders in " + name() + "!", {.filter = kCollisionFilter});
  if (collider->Planar()) {
    physicsType = collider->trigger ? Trigger2D : Collision2D;
  } else {
    physicsType = collider->trigger ? Trigger3D : Collision3D;
  }
}

void TriggerOnCollision::OnContact(const Contact& contact) {
  using enum Contact::Phase;
  // Any phase other than Enter and Stay counts as an exit. The slot may be empty, but Passes still
  // runs first below, so the contact is logged even when there is nothing to raise.
  CollisionTrigger* trigger = contact.phase == Enter ? onEnter : contact.phase == Stay ? onStay : onExit;
  if (!Passes(contact.other) || !trigger) return;
  const Vec3 offset = contact.other.transform().Position() - transform().Position();
  // Trigger contacts send the way from this object to the other: from (1, 0, 0) to (4, 0, 0) that
  // is (3, 0, 0). Solid contacts send their impulse.
  trigger->Raise(this, &contact.other, contact.trigger ? offset : contact.impulse);
}

// Tests layer, name and component in that order, and the first failure supplies the log text. A
// null `fault` therefore means that the contact passed.
bool TriggerOnCollision::Passes(const GameObject& other) const {
  const auto wanted = [this](const auto& component) { return component->type().Is(lookForComponent); };
  const char* fault = nullptr;
  if (!LayerExtensions::Contains(collisionLayer, other.layer)) {
    fault = ", but it has a wrong layer";
  } else if (!lookForName.empty() && lookForName != other.name) {
    fault = ", but it has a wrong name";
  } else if (!lookForComponent.empty() && std::ranges::none_of(other.Components(), wanted)) {
    fault = ", but it has a wrong tags";
  }
  DLog::Log(name() + " collided with " + other.name + (fault ? fault : "!"),
            {.level = DLog::Level::UltraVerbose, .filter = kCollisionFilter});
  return !fault;
}

void TriggerOnTimer::Describe(Type<TriggerOnTimer>& type) {
  type.Field("trigger", &TriggerOnTimer::trigger, Required);
  type.Field("activated", &TriggerOnTimer::activated);
  type.Field("loop", &TriggerOnTimer::loop);
  type.Field("time", &TriggerOnTimer::time);
  type.Field("timer", &TriggerOnTimer::timer);
  type.Action("ResetTimer", &TriggerOnTimer::ResetTimer);
}

// Puts the timer on a new object of its own, called "TA_Door" for a trigger called "Door".
// `activated` keeps its default, so it counts without a call to ResetTimer.
TriggerOnTimer& TriggerOnTimer::CreateNew(SimpleTrigger& ST, float time, bool loop) {
  return GameObject::Create("TA_" + ST.name).Add<TriggerOnTimer>([&](TriggerOnTimer& made) {
    made.trigger = &ST;
    made.time = time;
    made.loop = loop;
  });
}

// Also revives a timer without `loop` that has ended, since Update does nothing until `activated`
// is set again.
void TriggerOnTimer::ResetTimer() {
  activated = true;
  timer = 0;
}

void TriggerOnTimer::Update() {
  if (!activated) return;
  timer = timer + Time::Delta();
  // Reaching the time exactly is not enough: with a time of 1 and steps of 0.5, the timer passes
  // 0.5 and 1.0 and raises at 1.5.
  if (timer <= time) return;
  trigger->Raise(this);
  DLog::Log("TriggerOnTimer (" + name() + (loop ? ") has looped" : ") has ended"),
            {.level = DLog::Level::Verbose, .filter = "TIMER (TL)"});
  // The overshoot is dropped rather than carried into the next lap, and one update raises at most
  // once, however long the step was.
  timer = 0;
  if (!loop) activated = false;
}

void TriggerToTriggers::Describe(Type<TriggerToTriggers>& type) {
  type.Field("input", &TriggerToTriggers::input, Required);
  type.Field("output", &TriggerToTriggers::output);
}

void TriggerToTriggers::PassOn() {
  for (const auto& trigger : output) trigger->Raise(this);
}

void TriggersToTrigger::Describe(Type<TriggersToTrigger>& type) {
  type.Field("input", &TriggersToTrigger::input);
  type.Field("output", &TriggersToTrigger::output, Required);
}

void TriggersToTrigger::Start() {
  // All inputs share one callback, so a raise of any one of them raises the output; it does not
  // wait for the others.
  for (const auto& trigger : input) trigger->AddCallback(*this, &TriggersToTrigger::PassOn);
}

}  // namespace rimshot
