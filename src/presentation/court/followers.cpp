/*
 * Three components that recompute their object's look from scratch on each LateUpdate, so nothing
 * builds up from frame to frame. They tilt a ring to the camera, lay a shadow under its parent and
 * fit a backing to a nickname.
 */
#include "presentation/court/followers.h"

#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "engine/render/net.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/text_mesh.h"

namespace rimshot {
namespace {

// Below the real floor, as is the near side of a tipped ring that lies on it.
constexpr float kNetFloor = -0.4f;
constexpr float kHighShadowScale = 0.45f;

}  // namespace

void RingTilt::Describe(Type<RingTilt>& type) { type.Field("degrees", &RingTilt::degrees); }

void RingTilt::LateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Quat facing(Vec3(0, 0, 1), Normalized(transform().Position() - camera->transform().Position()));
  for (const auto& model : object().Children()) {
    if (!model->Find("Player")) continue;
    // Read from the right: the model is tipped, turned with the body, and then swung from the z
    // axis to the line of sight.
    model->transform().SetRotation(facing * transform().Rotation() * Euler({-degrees, 0, 0}));
    if (Cloth* cloth = model->GetInChildren<Cloth>()) cloth->floorHeight = kNetFloor;
  }
}

void BlobShadow::Describe(Type<BlobShadow>& type) { type.Field("fadeHeight", &BlobShadow::fadeHeight); }

void BlobShadow::Awake() {
  blob_ = object().Get<SpriteRenderer>();
  // Kept because LateUpdate overwrites the sprite's alpha.
  fullAlpha_ = blob_->color.a;
}

void BlobShadow::LateUpdate() {
  const Vec3 caster = transform().Parent()->Position();
  // With a fadeHeight of 11.5, a caster at 5.75 gives 0.5: a scale of 0.725 and 0.75 of the full
  // alpha.
  const float height = Clamp01(caster.y / fadeHeight);
  transform().SetPosition({caster.x, 0, caster.z});
  transform().SetRotation(Euler({90, 0, 0}));
  transform().SetLocalScale(Lerp(1.f, kHighShadowScale, height));
  blob_->color.a = caster.y < -1 ? 0 : fullAlpha_ * (1 - height * height);
}

void PlateBacking::Describe(Type<PlateBacking>& type) {
  type.Field("nickname", &PlateBacking::nickname, Required);
  type.Field("markers", &PlateBacking::markers, Required);
  type.Field("padding", &PlateBacking::padding);
}

void PlateBacking::LateUpdate() {
  const Ref backing = object().Get<SpriteRenderer>();
  backing->SetEnabled(nickname->ActiveSelf() && !Ref(nickname->Get<TextMesh>())->text.empty());
  // The row is centred, so its start gives half its width: a nickname at x = -1 with a padding of
  // 0.17 makes 2.34.
  backing->size = Vec2(2 * (padding - nickname->transform().LocalPosition().x), backing->LocalSize().y);
  markers->SetLocalPosition({0, backing->Enabled() ? backing->LocalSize().y : 0, 0});
}

}  // namespace rimshot
