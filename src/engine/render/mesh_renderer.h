#pragma once

#include <memory>

#include "engine/render/mesh/mesh.h"
#include "engine/render/renderer.h"

namespace rimshot {

class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  /// An empty mesh that belongs to this renderer alone, which shows it from now on.
  Mesh& OwnMesh();

  void Draw(DrawContext& context) override;
  bool IsOpaque() const override { return material && material->blend == Blend::Opaque; }
  std::size_t Fingerprint() const override;

  Ref<Mesh> mesh;
  Ref<Material> material;
  Color color = kWhite;  // multiplies the material's `_Color`

 private:
  std::unique_ptr<Mesh> ownMesh_;
};

}  // namespace rimshot
