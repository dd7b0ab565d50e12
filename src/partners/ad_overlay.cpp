/*
 * Plays a full-screen ad from a single routine. Open pauses the world and starts Run, which
 * reports each stage, counts secondsLeft_ down in real time and then waits for Close to set
 * closeAsked_. Update only animates the picture and has no part in that sequence.
 */
#include "partners/ad_overlay.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace rimshot {
namespace {

using What = AdNotice::What;

constexpr float kRaysDegreesPerSecond = -12;
constexpr float kPulseRadiansPerSecond = 5;
constexpr float kPulseSize = 0.03f;

}  // namespace

void AdOverlay::Describe(Type<AdOverlay>& type) {
  type.Field("seconds", &AdOverlay::seconds);
  type.Field("countdown", &AdOverlay::countdown);
  type.Field("progress", &AdOverlay::progress);
  type.Field("whileCounting", &AdOverlay::whileCounting);
  type.Field("whenFinished", &AdOverlay::whenFinished);
  type.Field("rays", &AdOverlay::rays, Required);
  type.Field("hero", &AdOverlay::hero, Required);
  type.Action("Close", &AdOverlay::Close);
}

void AdOverlay::Open(Callback<What> report) {
  report_ = std::move(report);
  secondsLeft_ = seconds;
  // Set before the pause, so that the overlay's own countdown can go on while the world stands
  // still.
  object().runsWhilePaused = true;
  Global<World>().Pause();
  ShowCountdown();
  StartRoutine(Run());
}

void AdOverlay::Update() {
  const auto time = static_cast<float>(Time::RealNow());
  rays->SetLocalRotation(Euler({0, 0, time * kRaysDegreesPerSecond}));
  hero->SetLocalScale(1 + kPulseSize * std::sin(time * kPulseRadiansPerSecond));
}

// Routines run after the frame's updates, so the game never sees the tap that closes the ad.
Routine AdOverlay::Run() {
  co_await NextFrame{};
  report_(What::Displayed);
  // Closing early ends the loop with time left, so no reward is reported and the wait below passes
  // at once.
  while (!closeAsked_ && !Finished()) {
    co_await NextFrame{};
    secondsLeft_ -= Time::RealDelta();
    ShowCountdown();
  }
  if (Finished()) report_(What::RewardReceived);
  co_await Until([this] { return closeAsked_; });

  Destroy(&object());
  Global<World>().Resume();
  report_(What::Hidden);
}

void AdOverlay::ShowCountdown() {
  // Rounded up, so 4.2 seconds left shows 5, and 0 does not appear before the time is up.
  if (countdown) countdown->text = std::to_string(Truncate(std::ceil(secondsLeft_)));
  // Runs from 0 to 1 as time passes: with 5 seconds in all and 2 left it is 0.6.
  if (progress) progress->fillAmount = InverseLerp(seconds, 0, secondsLeft_);
  if (whileCounting) whileCounting->SetActive(!Finished());
  if (whenFinished) whenFinished->SetActive(Finished());
}

}  // namespace rimshot
