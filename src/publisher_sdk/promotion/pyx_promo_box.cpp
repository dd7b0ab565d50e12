/*
 * Plays a promoted app's video in a menu box, which takes the place of another object while it
 * shows. Show only hands the player and the texts to PyxPromo; the box becomes visible later, one
 * frame after the player signals prepared. Hide and OnVideoPlayerError undo this and bring the
 * replaced object back.
 */
#include "publisher_sdk/promotion/pyx_promo_box.h"

#include "engine/core/game_object.h"
#include "engine/core/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/video_player.h"
#include "publisher_sdk/promotion/pyx_promo.h"
#include "publisher_sdk/pyx_kit.h"

namespace rimshot {

void PyxPromoBox::Describe(Type<PyxPromoBox>& type) {
  type.Field("box", &PyxPromoBox::box, Required);
  type.Field("replaces", &PyxPromoBox::replaces);
  type.Field("titleText", &PyxPromoBox::titleText, Required);
  type.Field("buttonText", &PyxPromoBox::buttonText, Required);
  type.Action("Click", &PyxPromoBox::Click);
  type.Action("Hide", &PyxPromoBox::Hide);
}

// A found player marks the set-up as done, so the handlers below are bound once. With no player
// the box stays hidden and the next Show looks again.
void PyxPromoBox::init() {
  if (videoPlayer) return;  // `Show` can come before `Awake`
  SetShown(false);
  videoPlayer = object().Get<VideoPlayer>();
  if (!videoPlayer) return;
  if (auto* button = object().Get<Button>()) button->onClick.Bind(*this, "Click");
  videoPlayer->prepared.Subscribe(*this, [this] { StartRoutine(ShowNextFrame()); });
  videoPlayer->failed.Subscribe(*this, [](const std::string& path) { PyxPromo::dropCreative(path); });
}

void PyxPromoBox::Show() {
  init();
  if (videoPlayer) PyxPromo::show(*videoPlayer, *titleText, *buttonText);
}

void PyxPromoBox::Hide() {
  // Cancels a ShowNextFrame that is still waiting, which would otherwise bring the box back after
  // it was hidden.
  StopRoutines();
  if (videoPlayer) videoPlayer->Stop();
  SetShown(false);
}

void PyxPromoBox::Click() {
  if (box->ActiveSelf()) PyxPromo::click();
}

void PyxPromoBox::OnVideoPlayerError(VideoPlayer&, const std::string& message) {
  Hide();
  PyxKit::trackEvent("cross_error", message);
}

void PyxPromoBox::SetShown(bool shown) {
  box->SetActive(shown);
  if (replaces) replaces->SetActive(!shown);
  // An unseen button would swallow the tap that starts the round.
  if (auto* button = object().Get<Button>()) button->SetEnabled(shown);
}

Routine PyxPromoBox::ShowNextFrame() {
  co_await NextFrame{};
  SetShown(true);
}

}  // namespace rimshot
