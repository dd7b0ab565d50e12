#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace rimshot {

/// A `T` on a new root object that outlives every scene.
template <class T>
T& CreatePersistent(std::string name) {
  GameObject& object = GameObject::Create(std::move(name));
  object.keepAcrossLoads = true;
  return object.Add<T>();
}

/// Takes the first root object with a `T`, active or not, out of its scene's hands and renames it.
template <class T>
T* AdoptRoot(std::string name) {
  for (const auto& root : Stage().Children()) {
    if (T* found = root->Get<T>()) {
      root->name = std::move(name);
      root->keepAcrossLoads = true;
      return found;
    }
  }
  return nullptr;
}

}  // namespace rimshot
