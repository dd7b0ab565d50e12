#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace rimshot {

class Image;
class Sprite;

class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  void OnPointerClick(const PointerEvent& event) override;

  Event onClick;
  /// With both set, `face` shows `disabledSprite` while the button is not `interactable`.
  Ref<Image> face;
  Ref<Sprite> disabledSprite;

 private:
  void LateUpdate() override;
};

}  // namespace rimshot
