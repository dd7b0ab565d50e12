#include "presentation/widgets/ad_poll.h"

#include "engine/core/time.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {

void AdButton::Show(bool available) const {
  button->interactable = available;
  ready->SetActive(available);
  loading->SetActive(!available);
}

bool AdButton::Poll(const std::string& place, int everyFrames) const {
  if (Time::Frame() % everyFrames != 0) return false;
  const bool available = KitWrapper::isRewardedAvailable(place);
  Show(available);
  return available;
}

Routine WaitForAd(AdButton parts, std::string place, float seconds) {
  while (!parts.Poll(place, 1)) co_await Seconds{seconds};
}

}  // namespace rimshot
