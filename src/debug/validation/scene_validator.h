#pragma once

#include "engine/core/component.h"

namespace rimshot {

/// Finds required fields that were left empty.
class SceneValidator : public Component {
 public:
  static void Describe(Type<SceneValidator>& type);

  /// Logs an error for each one in the loaded scenes and in every scene, prefab and asset that has been read
  /// so far. Gives their number.
  static int Validation();
};

}  // namespace rimshot
