/*
 * Puts a yes-or-no question on a panel of the consent popup and passes the answer to a callback
 * once. `Show` finds the panel by its layout name, fills in the texts, stores the callback and
 * fades the panel in; the two button actions then end in `Answer`, which hides it and reports the
 * choice.
 */
#include "publisher_sdk/consent/pyx_kit_idfa_ui.h"

#include "engine/animation/tweens.h"
#include "engine/core/game_object.h"
#include "engine/core/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "publisher_sdk/consent/pyx_kit_ui.h"

namespace rimshot {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void PyxKitIDFAUI::Describe(Type<PyxKitIDFAUI>& type) {
  type.Field("textTitle", &PyxKitIDFAUI::textTitle, Required);
  type.Field("textDescription", &PyxKitIDFAUI::textDescription, Required);
  type.Action("ClickOk", &PyxKitIDFAUI::ClickOk);
  type.Action("ClickCancel", &PyxKitIDFAUI::ClickCancel);
}

bool PyxKitIDFAUI::Show(std::string_view layout, std::string title, std::string description,
                        Callback<bool> onAnswer) {
  PyxKitUI* popup = PyxKitUI::getInstance();
  GameObject* panel = popup ? popup->object().Find(layout) : nullptr;
  PyxKitIDFAUI* prompt = panel ? panel->Get<PyxKitIDFAUI>() : nullptr;
  // Nothing has been touched up to here, so after a false return `onAnswer` is never called.
  if (!prompt) return false;

  prompt->textTitle->text = std::move(title);
  prompt->textDescription->text = std::move(description);
  prompt->onAnswer_ = std::move(onAnswer);
  popup->ShowPyxKitUI();
  panel->SetActive(true);
  // A panel without a canvas group still appears, only without the fade.
  if (auto* group = panel->Get<CanvasGroup>()) {
    group->alpha = 0;
    TweenAlpha(*group, 1, kFadeSeconds);
  }
  return true;
}

void PyxKitIDFAUI::Answer(bool allowed) {
  SetActive(false);
  // The member is emptied before the call, so the callback may open the same prompt again without
  // its new callback being wiped.
  std::exchange(onAnswer_, {})(allowed);
}

}  // namespace rimshot
