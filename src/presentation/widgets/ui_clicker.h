#pragma once

#include "engine/ui/control.h"

namespace rimshot {

class Canvas;
class SimpleTrigger;
struct Touch;

/// Raises its triggers when a `UIClickerHost` finds a touch beginning or ending on it.
class UIClickerReciever : public Control {
 public:
  static void Describe(Type<UIClickerReciever>& type);

  /// Whether it had a trigger to raise.
  bool React(bool began);

  Ref<SimpleTrigger> reactOnPress;
  Ref<SimpleTrigger> reactOnOut;
};

/// Offers each touch to all receivers of its canvas that lie under the finger, not only the topmost.
class UIClickerHost : public Behaviour {
 public:
  static void Describe(Type<UIClickerHost>& type);

  Ref<SimpleTrigger> onClick;
  Ref<SimpleTrigger> onRaise;
  Ref<SimpleTrigger> onClickMissed;
  Ref<SimpleTrigger> onRaiseMissed;

 private:
  void Start() override;
  void Update() override;
  void Offer(const Touch& touch);

  Ref<Canvas> GR;
  Ref<UIClickerReciever> touched;  // in this frame
  bool clicked = false;
};

}  // namespace rimshot
