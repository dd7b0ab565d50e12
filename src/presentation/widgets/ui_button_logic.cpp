/*
 * A button driven by triggers instead of pointer events. A press trigger pushes it down, and an
 * out trigger raises the action if it is still down. Moving too far in between cancels the press,
 * so that no action follows.
 */
#include "presentation/widgets/ui_button_logic.h"

#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "framework/triggers/trigger.h"

namespace rimshot {

void UIButtonLogic::Describe(Type<UIButtonLogic>& type) {
  type.Field("style", &UIButtonLogic::style);
  type.Field("buttonTop", &UIButtonLogic::buttonTop);
  type.Field("buttonSide", &UIButtonLogic::buttonSide);
  type.Field("pressDepth", &UIButtonLogic::pressDepth);
  type.Field("pressedTrig", &UIButtonLogic::pressedTrig, Required);
  type.Field("outtedTrig", &UIButtonLogic::outtedTrig, Required);
  type.Field("outtedGeneralTrig", &UIButtonLogic::outtedGeneralTrig, Required);
  type.Field("actionTrig", &UIButtonLogic::actionTrig, Required);
  type.Field("ignoreIfSwiped", &UIButtonLogic::ignoreIfSwiped);
  type.Field("maxSwiped", &UIButtonLogic::maxSwiped);
}

void UIButtonLogic::Start() {
  pressedTrig->AddCallback(*this, &UIButtonLogic::OnPressed);
  outtedTrig->AddCallback(*this, &UIButtonLogic::OnOutted);
  outtedGeneralTrig->AddCallback(*this, &UIButtonLogic::OnOuttedMissed);
  if (buttonTop) topRT = &buttonTop->rect();
  if (buttonSide) sidesRT = &buttonSide->rect();
}

void UIButtonLogic::Update() {
  // Measures how far the button itself has moved since the press, not the finger, as when it
  // scrolls along with a list.
  if (ignoreIfSwiped && pressed && glm::distance(transform().Position(), oldPos) > maxSwiped)
    SetPressed(false);
}

void UIButtonLogic::OnPressed() {
  oldPos = transform().Position();
  SetPressed(true);
}

void UIButtonLogic::OnOutted() {
  // Also reached after a swipe has cancelled the press, which must not raise the action.
  if (!pressed) return;
  actionTrig->Raise(this);
  SetPressed(false);
}

void UIButtonLogic::SetPressed(bool down) {
  // The shifts below are relative, so a repeated press must not apply them twice. The state is
  // recorded even without a top part to move.
  if (std::exchange(pressed, down) == down || !topRT) return;
  const float change = down ? -pressDepth : pressDepth;
  if (style == PressedStyle::PushRadial) {
    topRT->SetSizeDelta(topRT->SizeDelta() + change);
    return;
  }
  // With a `pressDepth` of 8, a press lowers the top by 4 and shortens the side by 2; the release
  // adds the same amounts back.
  topRT->SetPosition(topRT->Position() + Vec3(0, change / 2, 0));
  if (sidesRT) sidesRT->SetSizeDelta(sidesRT->SizeDelta() + Vec2(0, change / 4));
}

}  // namespace rimshot
