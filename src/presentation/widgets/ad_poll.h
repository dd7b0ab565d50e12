#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "presentation/widgets/ui_button.h"

namespace rimshot {

/// For a frame step, until `found`: on every `everyFrames`th frame it asks whether the rewarded ad at `place`
/// is there, and sets `found` once it is. True in the frame that found it.
bool FindAd(const std::string& place, int everyFrames, bool& found);

/// A button that plays a rewarded ad: it wears a spinner until the ad has loaded, then the ad's icon.
struct AdButton {
  /// Shows one icon or the other; the button answers only when `available` and `answers`. With `pulse`, an
  /// available button pulses.
  void Show(bool available, bool answers = true) const;
  /// For a frame step. On every `everyFrames`th frame it asks for the ad and shows the answer. True when it
  /// asked and the ad was there.
  bool Poll(const std::string& place, int everyFrames) const;
  /// For a frame step, until `found`: polls, and sets `found` once the ad is there.
  void PollUntilFound(const std::string& place, int everyFrames, bool& found) const;

  Ref<UIButton> button;
  Ref<GameObject> ready;
  Ref<GameObject> loading;
  bool pulse = false;  // the idle pulse, once the ad is there
};

/// Asks at once and then every `seconds`, shows each answer, and ends when the ad is there.
Routine WaitForAd(AdButton parts, std::string place, float seconds);

/// The way out beside an ad button: after `seconds`, No thanks pops in from 0.4 of its scale, if it still
/// answers and `still`, where given, holds.
Routine OfferNoThanks(Ref<UIButton> noThanks, float seconds, std::function<bool()> still = {});

}  // namespace rimshot
