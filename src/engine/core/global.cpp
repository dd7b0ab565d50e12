/*
 * Keeps one instance per type for the running engine: a type's slot number leads to a raw pointer,
 * while a second list owns the instances in order of creation.
 */
#include "engine/core/global.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace rimshot {

Globals::Globals() {
  if (current_) throw std::logic_error("only one engine can run at a time");
  current_ = this;
}

Globals::~Globals() {
  // The slot is cleared before `instance` dies at the end of the turn, so a destructor can still
  // reach older entries but no longer finds itself.
  while (!owned_.empty()) {
    const auto [slot, instance] = std::move(owned_.back());
    owned_.pop_back();
    slots_[slot] = nullptr;
  }
  current_ = nullptr;
}

void* Globals::Store(std::size_t slot, std::shared_ptr<void> instance) {
  if (!current_) throw std::logic_error("no engine is running");
  if (slot >= current_->slots_.size()) current_->slots_.resize(slot + 1);
  current_->slots_[slot] = instance.get();
  return current_->owned_.emplace_back(slot, std::move(instance)).second.get();
}

void Globals::ThrowMissing(const std::type_info& type) {
  throw std::logic_error("the engine was given no " + TypeName(type));
}

}  // namespace rimshot
