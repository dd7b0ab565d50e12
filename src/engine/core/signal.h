#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace rimshot {

/// Counts one more level in `depth` for as long as it lives, so that a call which may come back into itself
/// knows whether it is the outermost.
class NestingGuard {
 public:
  explicit NestingGuard(int& depth) : depth_(++depth) {}
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  int& depth_;
};

/// A function that is dropped with its owner: calling it does nothing once the owner is gone.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(const Object& owner, std::function<void(Args...)> function)
      : owner_(&owner), function_(std::move(function)) {}

  explicit operator bool() const { return owner_ && function_; }
  const Object* owner() const { return owner_; }
  void operator()(Args... args) const {
    if (*this) function_(args...);
  }

 private:
  Ref<const Object> owner_;
  std::function<void(Args...)> function_;
};

/// An event with any number of subscribers, called in the order they subscribed. A subscription ends with its
/// owner. A subscriber may subscribe, unsubscribe or emit; one added during an emit first hears the next.
template <class... Args>
class Signal {
 public:
  void Subscribe(const Object& owner, std::function<void(Args...)> function) {
    if (emitting_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->Live(); });
    entries_.push_back(std::make_unique<Entry>(Entry{{owner, std::move(function)}}));
  }

  void Unsubscribe(const Object& owner) {
    for (auto& entry : entries_) entry->removed |= entry->callback.owner() == &owner;
  }

  void Emit(Args... args) {
    const NestingGuard nesting(emitting_);
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
      if (!entries_[index]->removed) entries_[index]->callback(args...);
    }
  }

 private:
  struct Entry {
    Callback<Args...> callback;
    bool removed = false;
    bool Live() const { return !removed && callback; }
  };

  std::vector<std::unique_ptr<Entry>> entries_;  // boxed, so that a running function never moves
  int emitting_ = 0;
};

}  // namespace rimshot
