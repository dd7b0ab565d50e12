/*
 * Passes beginning and ending touches to the receivers under them. Each frame the host's `Update`
 * resets its results and sends such touches through `Offer`, which raycasts the canvas and calls
 * `React` on the receivers it hits. A receiver raises its press or release trigger and answers
 * whether it had one, and that answer decides whether the host raises a missed trigger of its own.
 */
#include "presentation/widgets/ui_clicker.h"

#include "engine/core/type.h"
#include "engine/ui/canvas.h"
#include "framework/input/input_helper.h"
#include "framework/logging/dlog.h"
#include "framework/triggers/trigger.h"

namespace rimshot {
namespace {

constexpr std::string_view kLogFilter = "INPUT (TL)";

// Returns whether a trigger was set, which `Offer` takes to mean that the touch was handled.
bool RaiseIfSet(SimpleTrigger* trigger, const Behaviour& author) {
  if (trigger) trigger->Raise(&author);
  return trigger;
}

}  // namespace

void UIClickerReciever::Describe(Type<UIClickerReciever>& type) {
  type.Extends<Control>();
  type.Field("reactOnPress", &UIClickerReciever::reactOnPress);
  type.Field("reactOnOut", &UIClickerReciever::reactOnOut);
}

bool UIClickerReciever::React(bool began) {
  DLog::Log("Catched - " + name(), {.level = DLog::Level::Verbose, .filter = kLogFilter});
  return RaiseIfSet(began ? reactOnPress : reactOnOut, *this);
}

void UIClickerHost::Describe(Type<UIClickerHost>& type) {
  type.Field("onClick", &UIClickerHost::onClick);
  type.Field("onRaise", &UIClickerHost::onRaise);
  type.Field("onClickMissed", &UIClickerHost::onClickMissed);
  type.Field("onRaiseMissed", &UIClickerHost::onRaiseMissed);
}

void UIClickerHost::Start() { GR = object().GetInParents<Canvas>(); }

void UIClickerHost::Update() {
  touched = nullptr;
  clicked = false;
  for (const Touch& touch : InputHelper::GetTouches()) {
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) Offer(touch);
  }
}

void UIClickerHost::Offer(const Touch& touch) {
  DLog::Log("Clicked", {.level = DLog::Level::UltraVerbose, .filter = kLogFilter});
  const bool began = touch.phase == TouchPhase::Began;
  for (Control* hit : GR->Raycast(touch.position)) {
    // Other controls in the raycast are passed over. The loop goes on after a match, so
    // overlapping receivers all react and `touched` keeps the last.
    if (auto* receiver = dynamic_cast<UIClickerReciever*>(hit)) {
      touched = receiver;
      clicked |= receiver->React(began);
    }
  }
  if (began) RaiseIfSet(onClick, *this);
  if (!clicked) RaiseIfSet(began ? onClickMissed : onRaiseMissed, *this);
}

}  // namespace rimshot
