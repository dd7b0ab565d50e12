#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rimshot {

class ParticleSystem;

/// The root of a skin's model.
class SkinObject : public Component {
 public:
  /// Destroys `worn` at once and puts a copy of this model on `wearer`, in line with its body.
  SkinObject& PutOn(GameObject& wearer, SkinObject* worn) const;
};

/// A ring model. Its child "Player" is the part that takes another material.
class HoopSkin : public SkinObject {};

class BasketSkin : public SkinObject {
 public:
  static void Describe(Type<BasketSkin>& type);

  Ref<ParticleSystem> BasketEffect;  // the burst at a goal
  Color textColor = kWhite;          // of the ball's value label
};

}  // namespace rimshot
