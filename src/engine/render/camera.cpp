/*
 * Derives the view from the camera's fields and transform, and converts points between world,
 * viewport and screen. The screen conversions go through the viewport ones and differ only by the
 * factor `Screen::Size()`. `SizeAt` serves both directions, which keeps them inverse to each
 * other.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/core/type.h"

namespace rimshot {
namespace {

struct MainCamera {
  Ref<Camera> camera;
};

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("nearClipPlane", &Camera::nearClipPlane);
  type.Field("farClipPlane", &Camera::farClipPlane);
  type.Field("depth", &Camera::depth);
  type.Field("cullingMask", &Camera::cullingMask);
  type.Field("background", &Camera::background);
  type.Field("handOvers", &Camera::handOvers);
}

Camera* Camera::Main() {
  Ref<Camera>& main = Global<MainCamera>().camera;
  // The last answer stands while it is active and enabled, so a camera that turns up later does
  // not displace it.
  if (main && main->ActiveAndEnabled()) return main;
  for (Camera* camera : FindAll<Camera>()) {
    if (camera->Enabled()) return main = camera;
  }
  return nullptr;
}

float Camera::Aspect() const { return Screen::Aspect(); }

View Camera::GetView() const {
  return View::Perspective(transform().Position(), transform().Rotation(), fieldOfView, Aspect(),
                           nearClipPlane, farClipPlane);
}

Vec2 Camera::SizeAt(float distance) const {
  // Height and width of the visible slice at that distance: at 60 degrees and distance 10, the
  // height is 2 * 10 * tan(30°), about 11.5.
  return Vec2(Aspect(), 1) * (2 * distance * std::tan(fieldOfView * kDegToRad / 2));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return transform().Position() +
         transform().Rotation() * Vec3((Vec2(point) - 0.5f) * SizeAt(point.z), point.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = glm::conjugate(transform().Rotation()) * (point - transform().Position());
  // At z 0 the slice has no size to divide by. Behind the camera z and the size are negative,
  // which mirrors the point, so check the sign of z before using x and y.
  return local.z == 0 ? Vec3() : Vec3(Vec2(local) / SizeAt(local.z) + 0.5f, local.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

}  // namespace rimshot
