#pragma once

#include "engine/core/component.h"

namespace rimshot {

/// The one object that the native library may look up by this very name.
class PyxKitBridje : public Behaviour {
 public:
  static void Initialize();

 private:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rimshot
