#pragma once

#include "engine/render/renderer.h"

namespace rimshot {

/// Scenery that never moves. What is beneath it is drawn once, by `order` alone, as seen from `eye` through a
/// window in this object's xy plane; after that the window shows the picture. It is kept by the object's
/// name, across scene loads, and drawn anew only when something in it, or the screen's size, changes.
class KeptPicture : public RenderGroup {
 public:
  static void Describe(Type<KeptPicture>& type);

  void Draw(DrawContext& context) override;
  bool IsOpaque() const override { return true; }

  Vec2 size{1};
  Vec3 eye;                // in world space
  float fieldOfView = 60;  // of the camera that will look at it, for the picture to match the screen's pixels
  Ref<Material> material;  // its shader reads `picture`
};

}  // namespace rimshot
