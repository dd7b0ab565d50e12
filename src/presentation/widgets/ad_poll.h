#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "presentation/widgets/ui_button.h"

namespace rimshot {

/// A button that plays a rewarded ad: it wears a spinner until the ad has loaded, then the ad's icon.
struct AdButton {
  /// Shows one icon or the other; the button answers only when `available`.
  void Show(bool available) const;
  /// For a frame step. On every `everyFrames`th frame it asks for the ad and shows the answer. True when it
  /// asked and the ad was there.
  bool Poll(const std::string& place, int everyFrames) const;

  Ref<UIButton> button;
  Ref<GameObject> ready;
  Ref<GameObject> loading;
};

/// Asks at once and then every `seconds`, shows each answer, and ends when the ad is there.
Routine WaitForAd(AdButton parts, std::string place, float seconds);

}  // namespace rimshot
