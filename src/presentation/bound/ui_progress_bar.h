#pragma once

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class Image;
class SpriteRenderer;

/// Shows a shared number as the fill or length of an image, or the length of a sprite.
class UIProgressBar : public Behaviour {
 public:
  static void Describe(Type<UIProgressBar>& type);

  /// 0 for an empty range.
  float GetPercentage() const;
  /// False when `current` is a smart variable, which has a range of its own.
  bool UseSeperateMinMax() const;
  void UpdateImage(float percentage);

  bool vertical = false;
  bool centered = false;  // the sprite is scaled about its middle, so it is moved to keep its start in place
  bool dynamic = false;   // the range grows to take in any value
  NumberReference current, min, max;
  Ref<GameObject> target;  // its own object unless set

 private:
  void OnEnable() override { Update(); }
  void Start() override;
  void Update() override;

  int Axis() const { return vertical ? 1 : 0; }

  Ref<Image> _imageUI;
  Ref<SpriteRenderer> _imageSR;
  float imageWidth0 = -1;  // the full length
  float percentageBefore = 0;
};

}  // namespace rimshot
