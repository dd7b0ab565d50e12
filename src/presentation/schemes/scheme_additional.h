#pragma once

#include <vector>

#include "engine/core/component.h"

namespace rimshot {

class ParticleSystem;

/// Keeps some effects off for as long as the first level scheme is on.
class SchemeAdditional : public Behaviour {
 public:
  static void Describe(Type<SchemeAdditional>& type);

  std::vector<Ref<ParticleSystem>> toDisable;
  bool initted = false;  // when set, it does nothing

 private:
  void Update() override;
};

}  // namespace rimshot
