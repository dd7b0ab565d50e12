#pragma once

#include "engine/core/component.h"
#include "publisher_sdk/analytics/telemetry.h"

namespace rimshot {

class Text;

/// Shows the frame time at the top of the screen, in the middle, on a canvas of its own.
class FPSCounter : public Behaviour {
 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  SmoothedFrameTime frameTime_;
  Ref<Text> label_;
};

}  // namespace rimshot
