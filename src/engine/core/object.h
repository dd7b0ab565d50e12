#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace rimshot {

/// Thrown on going through a `Ref` that is empty or whose target is gone.
class NullReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Identifies one object for as long as it lives. Stamps are kept in cells that are reused but never freed,
/// so a handle can always be tested, and costs nothing to copy.
struct Handle {
  const std::uint64_t* cell = nullptr;
  std::uint64_t stamp = 0;

  bool Alive() const { return cell && *cell == stamp; }
};

/// Anything that a `Ref` can point at, and that can own a timer, tween, request or subscription. Scene
/// objects, components and assets are objects; a plain class may derive from this, or hold one, to be an
/// owner too.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle handle() const { return handle_; }
  bool Alive() const { return handle_.Alive(); }

 protected:
  /// Makes every `Ref` to this read as null, ahead of the memory being freed.
  void Expire();

 private:
  friend class Copier;

  Handle handle_;
  mutable Object* twin_ = nullptr;  // its copy, while a tree that holds it is being copied
};

[[noreturn]] void ThrowNullReference(const std::type_info& refType);

/// A pointer that reads as null once its target is destroyed. `T` may be incomplete wherever one is only
/// held, copied, tested or dereferenced.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), handle_(target ? target->handle() : Handle{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return handle_.Alive() ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!handle_.Alive()) ThrowNullReference(typeid(Ref));
    return target_;
  }

 private:
  T* target_ = nullptr;
  Handle handle_;
};

}  // namespace rimshot
