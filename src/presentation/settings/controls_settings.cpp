/*
 * Runs the sheet that compares two control schemes on two cards, one of them highlighted.
 * butChosen is only a preview that a press on a card moves; the setting itself changes in Select,
 * which stores it and closes the sheet after a short delay. Trying a scheme restarts the game in a
 * practice round and leaves the setting alone. Appear has to run before the other steps, since it
 * records the animation speeds and makes the buttons respond again.
 */
#include "presentation/settings/controls_settings.h"

#include "engine/animation/animator.h"
#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "framework/timers/singleton_timer.h"
#include "match/game_manager.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/ui_button.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

constexpr float kSheetHeight = 0.72f;
constexpr float kCardSeconds = 0.6f;
constexpr float kCloseDelay = 0.5f;

// Brings one card and its try button to their chosen or unchosen look. Whatever is still moving
// from an earlier press is ended first, so quick presses do not leave two tweens pulling at one
// card.
void ShowCard(RectTransform& card, float scale, UIButton& tryButton, bool chosen, bool instant) {
  KillTweens(card);
  CompleteTweens(tryButton.transform());
  // A pop cut short could have left the button at another size, so it starts from full scale.
  tryButton.transform().SetLocalScale(1);
  tryButton.SetActive(chosen);
  TweenScale(card, scale, kCardSeconds).Elastic(1, 1);
  if (chosen) PopIn(tryButton.object(), {.seconds = kCardSeconds});
  if (!instant) return;
  // For an instant change the tweens are started as usual and then completed, so both ways end in
  // the same state.
  CompleteTweens(card);
  CompleteTweens(tryButton.transform());
}

}  // namespace

void ControlsSettings::Describe(Type<ControlsSettings>& type) {
  using Self = ControlsSettings;
  type.Field("mainRT", &Self::mainRT, Required);
  type.Field("mainBGImg", &Self::mainBGImg, Required);
  type.Field("bgColor", &Self::bgColor);
  type.Field("alpha", &Self::alpha);
  type.Field("scale", &Self::scale);
  type.Field("greyColor", &Self::greyColor);
  type.Field("logosEnabled", &Self::logosEnabled);
  type.Field("but1", &Self::but1, Required);
  type.Field("but2", &Self::but2, Required);
  type.Field("try1", &Self::try1, Required);
  type.Field("try2", &Self::try2, Required);
  type.Field("grey1", &Self::grey1, Required);
  type.Field("grey2", &Self::grey2, Required);
  type.Field("btnBorders1", &Self::btnBorders1, Required);
  type.Field("btnBorders2", &Self::btnBorders2, Required);
  type.Field("good1", &Self::good1, Required);
  type.Field("good2", &Self::good2, Required);
  type.Field("notify1", &Self::notify1, Required);
  type.Field("notify2", &Self::notify2, Required);
  type.Field("anim1", &Self::anim1, Required);
  type.Field("anim2", &Self::anim2, Required);
  type.Field("hoop1a", &Self::hoop1a, Required);
  type.Field("hoop1b", &Self::hoop1b, Required);
  type.Field("hoop1c", &Self::hoop1c, Required);
  type.Field("hoop2", &Self::hoop2, Required);
  type.Field("matGreen1", &Self::matGreen1, Required);
  type.Field("matGreen2", &Self::matGreen2, Required);
  type.Field("matGrey1", &Self::matGrey1, Required);
  type.Field("matGrey2", &Self::matGrey2, Required);
  type.Action("Appear", &Self::Appear);
  type.Action("PressDirection", &Self::PressDirection);
  type.Action("PressTry", &Self::PressTry);
  type.Action("Select", &Self::Select);
  type.Action("Close", &Self::Close);
}

void ControlsSettings::Appear(int n) {
  // Taken on the first opening only: ButtonsUpdate sets the speed of the unchosen card to 0, and a
  // later reading would record that 0 as the normal speed.
  if (!std::exchange(initted, true)) {
    spd1 = anim1->speed;
    spd2 = anim2->speed;
  }
  SetButtonsInteractable(true);
  GameManager& manager = *GameManager::Instance();
  manager.FadeMainScreen(false);

  const bool directional = manager.jumpDirectional;
  // For kCurrent, which is -1, the stored flag becomes the option: false gives 0, true gives 1.
  // Other values are taken as the option itself.
  butChosen = n == kCurrent ? directional : n;
  ButtonsUpdate(true);
  // The check mark shows the stored setting, not the previewed card: good2 if directional, else
  // good1. The scale is reset because MoveCheckMark shrinks a mark to 0.
  for (Image* mark : {good1, good2}) {
    mark->transform().SetLocalScale(1);
    mark->SetActive(directional == (mark == good2));
  }
  SlideSheetIn(*mainRT, kSheetHeight);
  FadeBackdropIn(*mainBGImg, bgColor.WithAlpha(alpha));
  // Has to follow ButtonsUpdate, which has just turned on the try button of the chosen card.
  if (n == kCurrent) {
    try1->SetActive(false);
    try2->SetActive(false);
  }
  // On the first opening the setting in force is recorded as selected, and a dot is put on the
  // card that is not highlighted. With butChosen 0, that is notify2.
  if (!manager.controlsSelected) {
    manager.controlsSelected = true;
    manager.jumpDirSelected = directional;
    notify1->SetActive(butChosen != 0);
    notify2->SetActive(butChosen != 1);
  }
  SingletonPlayerprefs::Save();
}

// Derives the whole look of both cards from butChosen, where 0 is the first card and anything else
// the second. The chosen card loses its dot, so a press on the other card clears the dot left
// there by Appear.
void ControlsSettings::ButtonsUpdate(bool instant) {
  const bool first = butChosen == 0;
  ShowCard(*but1, first ? 1 : scale, *try1, first, instant);
  ShowCard(*but2, first ? scale : 1, *try2, !first, instant);
  anim1->speed = first ? spd1 : 0;
  anim2->speed = first ? 0 : spd2;
  for (MeshRenderer* hoop : {hoop1a, hoop1b, hoop1c}) hoop->material = first ? matGreen1 : matGrey1;
  hoop2->material = first ? matGrey2 : matGreen2;
  grey1->SetActive(!first);
  grey2->SetActive(first);
  btnBorders1->color = first ? kWhite : greyColor;
  btnBorders2->color = first ? greyColor : kWhite;
  (first ? notify1 : notify2)->SetActive(false);
}

void ControlsSettings::PressDirection(int dir) {
  butChosen = dir;
  ButtonsUpdate(false);
}

// Sets up a practice round with the scheme of that card. It goes through fakeControls, so
// jumpDirectional keeps the player's real choice; the flags are saved before the restart.
void ControlsSettings::PressTry(int dir) {
  GameManager& manager = *GameManager::Instance();
  manager.noTutorial = false;
  manager.fakeTutor = true;
  manager.fakeTutorNoRepeats = true;
  manager.fakeControls = dir == 1;
  SingletonPlayerprefs::Save();
  manager.Restart();
}

void ControlsSettings::Select() {
  GameManager& manager = *GameManager::Instance();
  const bool directional = butChosen == 1;
  // Compared before the assignment below, so the mark moves and the event is sent only on a real
  // change. Confirming the current scheme just closes the sheet.
  if (manager.jumpDirectional != directional) {
    MoveCheckMark();
    KitWrapper::TrackEvent("controls_changed", butChosen);
  }
  manager.jumpDirectional = directional;
  manager.jumpDirSelected = directional;
  manager.controlsSelected = true;
  SingletonPlayerprefs::Save();
  // Blocks further presses during the half second before Close; the next Appear enables the
  // buttons again.
  SetButtonsInteractable(false);
  SingletonTimer::AddTimer(kCloseDelay, {*this, [this] { Close(); }});
}

void ControlsSettings::MoveCheckMark() {
  // With butChosen 1 the mark goes from good1 to good2. The references are copied into the
  // callback, which runs after these locals are gone.
  const Ref<Image> from = butChosen == 1 ? good1 : good2, to = butChosen == 1 ? good2 : good1;
  TweenScale(from->transform(), 0, 0.3f).Eased(Ease::OutSine).OnComplete(*this, [from, to] {
    from->SetActive(false);
    PopIn(to->object(), {.seconds = 0.3f, .period = 0.5f});
  });
}

void ControlsSettings::Close() {
  // Also needed when Close is called directly, so that the sheet takes no presses while it slides
  // out.
  SetButtonsInteractable(false);
  SlideSheetOut(*mainRT);
  FadeBackdropOut(*mainBGImg);
  GameManager::Instance()->FadeMainScreen(true);
}

void ControlsSettings::SetButtonsInteractable(bool interactable) const {
  for (UIButton* button : object().GetAllInChildren<UIButton>(Search::All))
    button->interactable = interactable;
}

}  // namespace rimshot
