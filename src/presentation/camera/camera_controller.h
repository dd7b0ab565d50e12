#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class Camera;
class GameplayManager;

/// The match camera: it leans after the player's height, and closes in after a won round.
class CameraController : public Behaviour {
 public:
  static void Describe(Type<CameraController>& type);

  /// Arms the finishing move, which runs once the match has ended.
  void SetCamFinish();
  void SetToTar();

  Ref<GameObject> player, basket;

  // Where the finishing move ends.
  Vec3 posTar{0.6f, 3.13f, -11.03f};
  Vec3 angTar{-2.996f, -2.919f, -0.153f};
  float fovTar = 55;

  Vec3 target, shift, zeroPos;
  bool camChanges = false;

 private:
  void Start() override;
  void Update() override;
  void MoveToFinish(float share);

  Vec3 pos0;
  Quat ang0, angTarQ;
  float fov0 = 0;
  Ref<GameplayManager> _manager;
  Ref<Camera> _camera;
};

}  // namespace rimshot
