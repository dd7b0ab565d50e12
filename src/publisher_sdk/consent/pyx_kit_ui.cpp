/*
 * Runs the consent popup: finds it in the boot scene, fills in its localized texts and tracks the
 * tick that unlocks OK. `ShowPopup` goes through `getInstance`, which wires up the buttons once,
 * and each showing starts unticked. `wasAccepted` is the state behind the look, and `Refresh` has
 * to follow each change to it. OK grants the consent and hides the popup.
 */
#include "publisher_sdk/consent/pyx_kit_ui.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/platform/web.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/startup/persistent_objects.h"

namespace rimshot {
namespace {

// Works for a text itself as well as for a button with its label below it; a holder without any
// text is skipped.
void Localize(const Component& holder, std::string_view key) {
  if (Text* label = holder.object().GetInChildren<Text>()) label->text = PyxKit::getLocalizedString(key);
}

}  // namespace

void PyxKitUI::Describe(Type<PyxKitUI>& type) {
  type.Field("checkedOn", &PyxKitUI::checkedOn, Required);
  type.Field("checkedOff", &PyxKitUI::checkedOff, Required);
  type.Field("textTitle", &PyxKitUI::textTitle, Required);
  type.Field("textTop", &PyxKitUI::textTop, Required);
  type.Field("textBottom", &PyxKitUI::textBottom, Required);
  type.Field("buttonAccept", &PyxKitUI::buttonAccept, Required);
  type.Field("buttonOk", &PyxKitUI::buttonOk, Required);
  type.Field("gdprPanel", &PyxKitUI::gdprPanel, Required);
  // The action names must match the strings that `getInstance` binds to the buttons.
  type.Action("ClickAccept", &PyxKitUI::ClickAccept);
  type.Action("ClickOk", &PyxKitUI::ClickOk);
  type.Action("ClickTerms", &PyxKitUI::ClickTerms);
}

PyxKitUI* PyxKitUI::getInstance() {
  auto& instance = Global<Ref<PyxKitUI>>();
  // The early return keeps the clicks from being bound twice. While no popup has been found the
  // reference stays empty, so the next call looks again.
  if (instance) return instance;
  instance = AdoptRoot<PyxKitUI>("[PyxKitUI]");
  if (!instance) return nullptr;
  instance->buttonAccept->onClick.Bind(*instance, "ClickAccept");
  instance->buttonOk->onClick.Bind(*instance, "ClickOk");
  // The bottom text opens the policy only if its object also carries a button.
  if (auto* link = instance->textBottom->object().Get<Button>()) link->onClick.Bind(*instance, "ClickTerms");
  return instance;
}

void PyxKitUI::ShowPopup() {
  if (PyxKitUI* popup = getInstance()) return popup->ShowPopupInternal();
  Log::Error("consent cannot be asked for: the boot scene has no PyxKitUI");
}

void PyxKitUI::ShowPopupInternal() {
  IsPopupShowed = true;
  ShowPyxKitUI();
  gdprPanel->SetActive(true);
  // A tick from an earlier showing must not count, so the player has to accept again before OK
  // responds. `Refresh` below brings the buttons in line.
  wasAccepted = false;
  Localize(*textTitle, gdpr_popup_title);
  Localize(*textTop, gdpr_popup_text_top);
  Localize(*textBottom, gdpr_popup_text_bottom);
  Localize(*buttonOk, gdpr_popup_button_ok);
  Localize(*buttonAccept, gdpr_popup_button_accept);
  Refresh();
}

void PyxKitUI::Refresh() {
  buttonOk->interactable = wasAccepted;
  // Relies on the order of the images, background first and check mark second; `at` throws if the
  // button has fewer than two.
  const std::vector<Image*> images = buttonAccept->object().GetAllInChildren<Image>();
  images.at(0)->color = wasAccepted ? colorAccepted : colorNotAccepted;
  images.at(1)->sprite = wasAccepted ? checkedOn : checkedOff;
}

void PyxKitUI::ClickAccept() {
  wasAccepted = !wasAccepted;
  Refresh();
}

// Does not test `wasAccepted` itself: `Refresh` leaves the button interactable only while the box
// is ticked.
void PyxKitUI::ClickOk() {
  IsPopupShowed = false;
  PyxKit::grantGdprConsent();
  gdprPanel->SetActive(false);
  HidePyxKitUI();
}

void PyxKitUI::ClickTerms() {
  PyxKit::trackEvent("gdpr_privacy_click");
  // The address is a message like the texts, so it can differ by language.
  OpenUrl(PyxKit::getLocalizedString(gdpr_privacy_url));
}

}  // namespace rimshot
