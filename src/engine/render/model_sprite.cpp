#include "engine/render/model_sprite.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/type.h"
#include "engine/render/draw_context.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace rimshot {
namespace {

constexpr int kCanvasSize = 256;
constexpr int kSmallestPicture = 128, kLargestPicture = 1024;
constexpr float kToleratedStretch = 1.15f;
constexpr float kFieldOfView = 12;  // narrow, for little perspective

// The meshes beneath `object` that are not in GL yet.
void FindNewMeshes(const GameObject& object, std::vector<const Mesh*>& meshes) {
  for (const auto& component : object.Components()) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
    if (renderer && renderer->mesh && !renderer->mesh->Uploaded()) meshes.push_back(renderer->mesh.get());
  }
  for (const auto& child : object.Children()) FindNewMeshes(*child, meshes);
}

}  // namespace

void ModelSprite::Describe(Type<ModelSprite>& type) {
  type.Field("model", &ModelSprite::model, Required);
  type.Field("rotation", &ModelSprite::rotation);
  type.Field("center", &ModelSprite::center);
  type.Field("span", &ModelSprite::span);
}

ModelSprite::ModelSprite() { size_ = Vec2(kCanvasSize); }

const Texture& ModelSprite::GetTexture(float density) const {
  int pixels = kSmallestPicture;
  while (pixels * kToleratedStretch < kCanvasSize * density && pixels < kLargestPicture) pixels *= 2;
  if (picture_ && picture_->Width() >= pixels) return *picture_;

  // The smaller picture may be in a batch that is not drawn yet.
  outgrown_ = std::exchange(picture_, std::make_shared<Texture>(pixels, pixels, Texture::Format::Rgba, true));
  // The view goes round the model, which is a prefab and so cannot be turned.
  const Quat facing = glm::conjugate(rotation);
  const float distance = span / 2 / std::tan(kFieldOfView * kDegToRad / 2);
  const View view = View::Perspective(facing * Vec3(center, -distance), facing, kFieldOfView, 1,
                                      distance - span, distance + span);
  // Most models are only ever seen in their pictures: the meshes that went into GL for this one leave it
  // again.
  std::vector<const Mesh*> newMeshes;
  FindNewMeshes(*model, newMeshes);
  picture_->Update(DrawContext::TakePicture(*model, view, {Vec2(pixels)}).pixels);
  for (const Mesh* mesh : newMeshes) mesh->Release();
  return *picture_;
}

}  // namespace rimshot
