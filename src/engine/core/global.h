#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace rimshot {

/// The storage behind `Global<T>()`. The running engine owns the only one, so a new engine is a new launch.
/// Entries are destroyed in the reverse order of their creation.
class Globals {
 public:
  Globals();
  Globals(const Globals&) = delete;
  ~Globals();

  template <class T>
  static T* Find() {
    const std::size_t slot = SlotOf<T>();
    return current_ && slot < current_->slots_.size() ? static_cast<T*>(current_->slots_[slot]) : nullptr;
  }

  /// Hands in the instance that `Global<T>()` gives from now on.
  template <class T>
  static T& Provide(std::shared_ptr<T> instance) {
    return *static_cast<T*>(Store(SlotOf<T>(), std::move(instance)));
  }

  [[noreturn]] static void ThrowMissing(const std::type_info& type);

 private:
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = slotCount_++;
    return slot;
  }
  static void* Store(std::size_t slot, std::shared_ptr<void> instance);

  static inline Globals* current_ = nullptr;
  static inline std::size_t slotCount_ = 0;
  std::vector<void*> slots_;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> owned_;
};

/// The running engine's one `T`: made on first use, or handed in by `Globals::Provide` when it cannot be made
/// without arguments. All class-wide state lives here, never in a static variable.
template <class T>
T& Global() {
  if (T* found = Globals::Find<T>()) return *found;
  if constexpr (std::is_default_constructible_v<T>) {
    return Globals::Provide(std::make_shared<T>());
  } else {
    Globals::ThrowMissing(typeid(T));
  }
}

}  // namespace rimshot
