/*
 * Places the camera behind its target at a set pitch, and writes rotation, position and field of
 * view on every LateUpdate. Without a target the position stays as it is, but pitch and field of
 * view still apply.
 */
#include "presentation/camera/camera_mover.h"

#include "engine/core/type.h"
#include "engine/render/camera.h"

namespace rimshot {

void CameraThirdPerson::Describe(Type<CameraThirdPerson>& type) {
  type.Field("target", &CameraThirdPerson::target);
  type.Field("angX", &CameraThirdPerson::angX);
  type.Field("distance", &CameraThirdPerson::distance);
  type.Field("fov", &CameraThirdPerson::fov);
  type.Field("planeShift", &CameraThirdPerson::planeShift);
  type.Field("xFixed", &CameraThirdPerson::xFixed);
  type.Field("yFixed", &CameraThirdPerson::yFixed);
  type.Field("zFixed", &CameraThirdPerson::zFixed);
}

void CameraThirdPerson::Awake() { _camera = Camera::Main(); }

void CameraThirdPerson::LateUpdate() {
  Vec3 position;
  Quat rotation;
  GetPositionAndRotation(position, rotation);
  transform().SetRotation(rotation);
  transform().SetPosition(position);
  _camera->fieldOfView = fov;
}

void CameraThirdPerson::GetPositionAndRotation(Vec3& pos, Quat& rot) const {
  rot = Euler({angX, 0, 0});
  pos = transform().Position();
  if (!target) return;
  const Vec3 aim = glm::mix(target->Position(), pos, glm::bvec3(xFixed, yFixed, zFixed));
  // At a distance of 10 and a field of view of 60 degrees this is about 11.5, so a planeShift.y of
  // 0.1 raises the camera by about 1.15 along the world's y.
  const float visibleHeight = 2 * distance * std::tan(_camera->fieldOfView * kDegToRad / 2);
  pos = aim + rot * Vec3(0, 0, -distance) + Vec3(0, planeShift.y * visibleHeight, 0);
}

}  // namespace rimshot
