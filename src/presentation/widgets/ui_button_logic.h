#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class Image;
class SimpleTrigger;

/// A push button that is worked by triggers, such as those of a `UIClickerReciever`.
class UIButtonLogic : public Behaviour {
 public:
  enum class PressedStyle { PushDown, PushRadial };

  static void Describe(Type<UIButtonLogic>& type);

  PressedStyle style = PressedStyle::PushDown;
  Ref<Image> buttonTop;
  Ref<Image> buttonSide;
  float pressDepth = 0;  // canvas units
  Ref<SimpleTrigger> pressedTrig;
  Ref<SimpleTrigger> outtedTrig;         // released on the button
  Ref<SimpleTrigger> outtedGeneralTrig;  // released anywhere
  Ref<SimpleTrigger> actionTrig;
  bool ignoreIfSwiped = false;
  float maxSwiped = 0;  // world units that the button may move during a press

 private:
  void Start() override;
  void Update() override;

  void OnPressed();
  void OnOutted();
  void OnOuttedMissed() { SetPressed(false); }
  void SetPressed(bool down);

  bool pressed = false;
  Ref<RectTransform> topRT, sidesRT;
  Vec3 oldPos;
};

}  // namespace rimshot
