#pragma once

#include "engine/core/component.h"

namespace rimshot {

class SpriteRenderer;

/// Tips the ring model on its object towards the camera, by the same angle wherever it flies. The body turns
/// about z only, and a level ring would be seen as a line. Its net is made to lie on the floor.
class RingTilt : public Behaviour {
 public:
  static void Describe(Type<RingTilt>& type);

  float degrees = 22;

 private:
  void LateUpdate() override;
};

/// Lays its object's sprite on the floor under its parent, smaller and fainter the higher that is.
class BlobShadow : public Behaviour {
 public:
  static void Describe(Type<BlobShadow>& type);

  float fadeHeight = 11.5f;  // at which it is gone

 private:
  void Awake() override;
  void LateUpdate() override;

  Ref<SpriteRenderer> blob_;
  float fullAlpha_ = 1;
};

/// Stretches its object's sprite to lie behind a name plate's nickname and flag, and hides it when there is
/// no name.
class PlateBacking : public Behaviour {
 public:
  static void Describe(Type<PlateBacking>& type);

  Ref<GameObject> nickname;  // starts the row, which is centred on the plate
  Ref<Transform> markers;    // raised to make room for the row
  float padding = 0.17f;

 private:
  void LateUpdate() override;
};

}  // namespace rimshot
