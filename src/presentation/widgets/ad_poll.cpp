/*
 * Polls the publisher kit for a rewarded ad and shows the answer on a button. The frame-step
 * functions are called every frame and thin out the queries themselves, asking only when the frame
 * number divides by `everyFrames`, which must therefore not be zero.
 */
#include "presentation/widgets/ad_poll.h"

#include "engine/core/time.h"
#include "presentation/widgets/moves.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {

bool FindAd(const std::string& place, int everyFrames, bool& found) {
  if (found || Time::Frame() % everyFrames != 0) return false;
  found = KitWrapper::isRewardedAvailable(place);
  return found;
}

void AdButton::Show(bool available, bool answers) const {
  button->interactable = available && answers;
  ready->SetActive(available);
  loading->SetActive(!available);
  // Pulsing needs a routine, so an inactive button only gets `autoScale` set here; its `OnEnable`
  // then starts the pulse.
  if (!pulse || !available) return;
  button->autoScale = true;
  if (button->object().ActiveInHierarchy()) button->UpdateButton();
}

bool AdButton::Poll(const std::string& place, int everyFrames) const {
  if (Time::Frame() % everyFrames != 0) return false;
  const bool available = KitWrapper::isRewardedAvailable(place);
  Show(available);
  return available;
}

void AdButton::PollUntilFound(const std::string& place, int everyFrames, bool& found) const {
  if (!found) found = Poll(place, everyFrames);
}

// The parts and the place are taken by value, because the routine outlives the call that started
// it.
Routine WaitForAd(AdButton parts, std::string place, float seconds) {
  while (!parts.Poll(place, 1)) co_await Seconds{seconds};
}

Routine OfferNoThanks(Ref<UIButton> noThanks, float seconds, std::function<bool()> still) {
  co_await Seconds{seconds};
  if (noThanks->interactable && (!still || still())) PopIn(noThanks->object(), {.from = 0.4f});
}

}  // namespace rimshot
