/*
 * Draws an object's mesh with its material, passing on the nearest settings that `GetInParents`
 * finds for overriding it.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/type.h"
#include "engine/render/draw_context.h"

namespace rimshot {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Extends<Renderer>();
  type.Field("mesh", &MeshRenderer::mesh);
  type.Field("material", &MeshRenderer::material, Required);
  type.Field("color", &MeshRenderer::color);
}

Mesh& MeshRenderer::OwnMesh() {
  // Made once and then reused; each call points `mesh` back to it.
  if (!ownMesh_) ownMesh_ = std::make_unique<Mesh>();
  mesh = ownMesh_.get();
  return *ownMesh_;
}

void MeshRenderer::Draw(DrawContext& context) {
  if (!mesh || !material) return;
  context.DrawMesh(
      {*mesh, *material, transform().Matrix(), color, object().GetInParents<MaterialOverride>()});
}

std::size_t MeshRenderer::Fingerprint() const {
  // Includes the material's version, so a change inside the same material alters the result too.
  return HashOf(mesh.get(), material.get(), material ? material->Version() : 0, color);
}

}  // namespace rimshot
