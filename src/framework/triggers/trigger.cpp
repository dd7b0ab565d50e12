/*
 * Calls the subscribers of an event asset and keeps the event's details for them to read. The
 * raises that carry values store them first and then call _Raise, which records the author in
 * TriggerExtended before the loop in Trigger runs. The details stay until the next raise, and a
 * nested raise of the same trigger overwrites them.
 */
#include "framework/triggers/trigger.h"

#include <fmt/core.h>

#include "engine/core/game_object.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace rimshot {

// Dead entries are left alone during a raise, since erasing them would shift the list under its
// index: with [dead, A, B] and A being called, B would move into A's place and be skipped.
void Trigger::AddCallback(const Behaviour& mono, RaiseFunction raiseFunc) {
  // The asset outlives every scene, so those of earlier scenes would pile up here.
  if (raising_ == 0) std::erase_if(subscribers_, [](const auto& subscriber) { return !subscriber->mono; });
  subscribers_.push_back(std::make_shared<Subscriber>(Subscriber{&mono, std::move(raiseFunc)}));
}

void Trigger::_Raise(const Behaviour*) {
  const NestingGuard nesting(raising_);
  for (std::size_t index = 0; index < subscribers_.size(); ++index) {
    // The copy keeps the subscriber alive if its callback clears or grows the list.
    const std::shared_ptr<Subscriber> subscriber = subscribers_[index];
    if (subscriber->mono && subscriber->mono->ActiveAndEnabled()) subscriber->callback();
  }
}

void TriggerExtended::_Raise(const Behaviour* mono) {
  author_ = mono;
  Trigger::_Raise(mono);
}

std::string TriggerExtended::StateToString() const {
  return fmt::format("{:g}   {}", Time::Now(), author_ ? author_->name() : "name=null");
}

void SimpleTrigger::Raise(const Behaviour* author) {
  if (CouldBeRaised(author)) _Raise(author);
}

void CollisionTrigger::Raise(const Behaviour* author, GameObject* target, Vec3 normal) {
  target_ = target;
  normal_ = normal;
  _Raise(author);
}

std::string CollisionTrigger::StateToString() const {
  return fmt::format("{}  {}  ({:.1f}, {:.1f}, {:.1f})", TriggerExtended::StateToString(),
                     target_ ? target_->name : "", normal_.x, normal_.y, normal_.z);
}

void Vector2Trigger::Raise(const Behaviour* author, Vec2 pos) {
  position_ = pos;
  _Raise(author);
}

std::string Vector2Trigger::StateToString() const {
  return fmt::format("{}  ({:.1f}, {:.1f})", TriggerExtended::StateToString(), position_.x, position_.y);
}

}  // namespace rimshot
