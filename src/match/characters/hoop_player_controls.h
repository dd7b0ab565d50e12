#pragma once

#include "engine/core/component.h"

namespace rimshot {

class SimpleTrigger;

/// Turns taps, clicks and the space key into the player's jump triggers. A side without a trigger is switched
/// off.
class HoopPlayerControls : public Behaviour {
 public:
  static void Describe(Type<HoopPlayerControls>& type);

  Ref<SimpleTrigger> jump;
  Ref<SimpleTrigger> jumpB;  // the left half of the screen, under directional controls

 private:
  void Update() override;
};

}  // namespace rimshot
