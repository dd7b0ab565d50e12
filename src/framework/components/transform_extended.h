#pragma once

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

/// Keeps its object's pose and three shared vectors in step, in either direction, every frame.
class TransformExtended : public Behaviour {
 public:
  enum class UpdaterStyle { DoNothing, SetGlobal, SetLocal, ReadGlobal, ReadLocal };

  static void Describe(Type<TransformExtended>& type);

  UpdaterStyle updPosition = UpdaterStyle::DoNothing;
  UpdaterStyle updRotation = UpdaterStyle::DoNothing;
  UpdaterStyle updScale = UpdaterStyle::DoNothing;
  Vector3Reference position, rotation, scale;  // the rotation in Euler degrees

 private:
  void Update() override;
  void SetWorldScale(Vec3 wanted);
};

}  // namespace rimshot
