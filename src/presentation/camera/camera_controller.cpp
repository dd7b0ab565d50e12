/*
 * Keeps the camera near its starting point while leaning towards the player, then blends it to a
 * fixed final view. SetCamFinish records where that blend starts, and Update runs it once the
 * manager reports the end.
 */
#include "presentation/camera/camera_controller.h"

#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "match/gameplay_manager.h"

namespace rimshot {
namespace {

// How much the rest point outweighs the player: the higher the player, the less the camera follows.
constexpr float kRestWeight = 5, kRestWeightPerHeight = 0.5f;
constexpr float kFinishSeconds = 0.6f;

}  // namespace

void CameraController::Describe(Type<CameraController>& type) {
  type.Field("player", &CameraController::player, Required);
  type.Field("basket", &CameraController::basket);
  type.Field("posTar", &CameraController::posTar);
  type.Field("angTar", &CameraController::angTar);
  type.Field("fovTar", &CameraController::fovTar);
}

void CameraController::Start() {
  const Vec3 position = transform().Position();
  zeroPos = target = {position.x, position.y, 0};
  // Target has the camera's x and y but a z of 0, so the shift holds just the camera's z.
  shift = position - target;
  _manager = GameplayManager::Instance();
  _camera = Camera::Main();
}

void CameraController::Update() {
  const Vec3 followed = player->transform().Position();
  const float weight = followed.y * kRestWeightPerHeight + kRestWeight;
  // A weighted mean with the player counting as 1. From a rest height of 0, a player at 2 gives 2
  // / 7, and one at 10 gives 10 / 11.
  target = (Vec3(zeroPos.x, followed.y, followed.z) + weight * zeroPos) / (weight + 1);
  SetToTar();
  // Comes after SetToTar so that the finishing position replaces the following one.
  if (camChanges && _manager->ended) MoveToFinish(_manager->endTimer / kFinishSeconds);
}

void CameraController::SetToTar() { transform().SetPosition(target + shift); }

void CameraController::SetCamFinish() {
  pos0 = transform().Position();
  ang0 = transform().Rotation();
  angTarQ = Euler(angTar);
  fov0 = _camera->fieldOfView;
  camChanges = true;
}

void CameraController::MoveToFinish(float share) {
  transform().SetPosition(Lerp(pos0, posTar, share));
  transform().SetRotation(Lerp(ang0, angTarQ, share));
  _camera->fieldOfView = Lerp(fov0, fovTar, share);
}

}  // namespace rimshot
