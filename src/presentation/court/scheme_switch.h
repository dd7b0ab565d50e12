#pragma once

#include <string>

#include "engine/core/component.h"

namespace rimshot {

class Material;

/// Shows only the child whose index an integer property of a material holds. That is how a colour scheme,
/// which outlives the scenes, picks a piece of scenery.
class SchemeSwitch : public Behaviour {
 public:
  static void Describe(Type<SchemeSwitch>& type);

  Ref<Material> material;
  std::string property;

 private:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace rimshot
