#pragma once

#include <memory>

#include "engine/core/object.h"

namespace rimshot {

class GameObject;

/// Copies trees of objects by their described fields. Scene loads and `Instantiate` both come down to this.
class Copier {
 public:
  static std::unique_ptr<GameObject> CopyTree(const GameObject& original);

  /// The copy of `object` if it is part of the tree being copied, else `object`.
  template <class T>
  static T* Redirect(T* object) {
    Object* twin = object ? static_cast<const Object*>(object)->twin_ : nullptr;
    return twin ? static_cast<T*>(twin) : object;
  }

 private:
  static std::unique_ptr<GameObject> MakeTwins(const GameObject& original);
  static void CopyFields(const GameObject& original);
  static void ForgetTwins(const GameObject& original);
};

}  // namespace rimshot
