#pragma once

#include "engine/render/sprite.h"

namespace rimshot {

/// An icon that is a picture of a prefab, taken when it is first shown, so that the two always match.
/// In data: `{ModelSprite: {model: "prefab:hoop_model", rotation: [-34, 0, -8], span: 1.7}}`.
class ModelSprite : public Sprite {
 public:
  static void Describe(Type<ModelSprite>& type);

  ModelSprite();

  const Texture& GetTexture(float density) const override;

  Ref<GameObject> model;
  Quat rotation;   // how the model is turned for the picture
  Vec2 center;     // what is in the middle of the picture, once it is turned
  float span = 2;  // the picture's width and height, in the model's units

 private:
  mutable std::shared_ptr<Texture> picture_, outgrown_;
};

}  // namespace rimshot
