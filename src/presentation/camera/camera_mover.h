#pragma once

#include "framework/singletons/singleton_mono.h"

namespace rimshot {

class Camera;

/// Whatever moves the scene's camera.
class CameraMover : public SingletonMono<CameraMover> {
 public:
  static rimshot::Transform& Transform() { return Instance()->transform(); }
  static Vec3 Position() { return Transform().Position(); }
  static Quat Rotation() { return Transform().Rotation(); }
  static void SetPosition(Vec3 position) { Transform().SetPosition(position); }
  static void SetRotation(const Quat& rotation) { Transform().SetRotation(rotation); }
};

/// Looks at its target from behind, at a fixed pitch and distance.
class CameraThirdPerson : public CameraMover {
 public:
  static void Describe(Type<CameraThirdPerson>& type);

  void GetPositionAndRotation(Vec3& pos, Quat& rot) const;

  Ref<rimshot::Transform> target;
  float angX = 0;
  float distance = 0;
  float fov = 60;
  Vec2 planeShift;  // its y raises the view by that share of the height that is visible at the target
  bool xFixed = false, yFixed = false, zFixed = false;  // axes along which it does not follow

 private:
  void Awake() override;
  void LateUpdate() override;

  Ref<Camera> _camera;
};

}  // namespace rimshot
