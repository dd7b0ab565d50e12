#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class AlwaysRotate : public Behaviour {
 public:
  static void Describe(Type<AlwaysRotate>& type);

  Vec3 axis{0, 0, 1};
  float rotSpeed = 0;  // degrees a second

 private:
  void Update() override;
};

/// Rocks its object from side to side, about y.
class SinRotator : public Behaviour {
 public:
  static void Describe(Type<SinRotator>& type);

  float sin = 0;      // the phase
  float offset = 10;  // degrees to either side
  float speed = 5;    // radians of phase a second
  Vec3 rot;

 private:
  void Update() override;
};

/// Bobs its object up and down; a crown spins too.
class TweenAnim : public Behaviour {
 public:
  enum class AnimType { crown, triangle };

  static void Describe(Type<TweenAnim>& type);

  AnimType animType = AnimType::crown;
  float ampl = 0;
  float freq = 0;      // radians a second
  float rotSpeed = 0;  // degrees a second

 private:
  void Awake() override;
  void Update() override;

  float timer = 0;
  float y0 = 0;
};

/// Puts a text where it suits the shape of the screen.
class TextPosChanger : public Behaviour {
 public:
  static void Describe(Type<TextPosChanger>& type);

  Vec3 nomalPos{-100, 0.3f, 9.5f};
  Vec3 highPos{-100, 0.27f, 9.5f};

 private:
  void Start() override;
};

}  // namespace rimshot
