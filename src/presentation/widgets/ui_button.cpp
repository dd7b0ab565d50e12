/*
 * Runs the game's button and the popup that answers for features still to come. Pointer events
 * lead to `Press` and `Release`, which tween the scale of the button's parts; the idle pulse calls
 * the same two from a routine, so `btnPressed` is shared between finger and pulse. A coming-soon
 * button swaps its click actions for one that asks the shared manager to show a popup.
 */
#include "presentation/widgets/ui_button.h"

#include "engine/animation/tweens.h"
#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "presentation/widgets/small_widgets.h"

namespace rimshot {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;
constexpr float kReleaseSeconds = 0.6f;
constexpr Vec3 kShake{8, 0, 0};
constexpr int kShakeVibrations = 4;

constexpr float kFirstPulseDelay = 1;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulsePause = 2;

constexpr float kPopupSeconds = 3;
constexpr float kScreenMargin = 48;
constexpr float kClearance = 24;  // between a popup and what it keeps clear of

// Where `rect` lies in the space of `space`.
Rect SpreadIn(const Transform& space, const RectTransform& rect) {
  const Vec3 low = space.InverseTransformPoint(rect.TransformPoint(Vec3(rect.LocalRect().min, 0)));
  const Vec3 high = space.InverseTransformPoint(rect.TransformPoint(Vec3(rect.LocalRect().max, 0)));
  // A rotation or a negative scale can swap the corners, so they are sorted again into a lowest
  // and a highest.
  return {glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))};
}

}  // namespace

void UIButtonManager::Describe(Type<UIButtonManager>& type) {
  type.Field("animationComingSoon", &UIButtonManager::animationComingSoon, Required);
  type.Field("comingSoonShift", &UIButtonManager::comingSoonShift);
  type.Field("keepClearOf", &UIButtonManager::keepClearOf);
}

Ref<UIButtonManager>& UIButtonManager::instance() { return Global<Ref<UIButtonManager>>(); }

void UIButtonManager::Awake() {
  // The first manager to wake keeps the place; a later one does not replace it.
  if (!instance()) instance() = this;
}

void UIButtonManager::ShowComingSoon(const std::string& words, Vec3 place) const {
  GameObject& popup = Instantiate(*animationComingSoon, animationComingSoon->Parent());
  RectTransform& frame = popup.rect();
  frame.SetPosition(place + comingSoonShift);
  frame.SetRotation({});
  // Over a button at the side, the popup would reach past the edge of the screen.
  const float room = std::max((Canvas::kWidth - frame.Size().x) / 2 - kScreenMargin, 0.f);
  // On a canvas 1000 wide, a popup 600 wide may shift by up to 152 either way. One too wide for
  // its margins gets no room and is held at 0.
  frame.SetAnchoredPosition(
      {std::clamp(frame.AnchoredPosition().x, -room, room), frame.AnchoredPosition().y});
  // Its own rect as it will stand, grown to its full size.
  const auto spread = [&frame] {
    // Worked out anew for each neighbour, because a lift moves the frame.
    const Vec2 at(frame.LocalPosition());
    return Rect{frame.LocalRect().min + at, frame.LocalRect().max + at};
  };
  for (const auto& other : keepClearOf) {
    if (!other || !other->object().ActiveInHierarchy()) continue;
    const Rect mine = spread(), theirs = SpreadIn(*frame.Parent(), *other);
    // With a neighbour from 0 to 100 and the popup's bottom at 90, the lift is 100 + 24 - 90 = 34,
    // which puts the bottom at 124. There the test no longer holds, so a gap of exactly the
    // clearance is left alone.
    if (mine.min.x < theirs.max.x && theirs.min.x < mine.max.x && mine.min.y < theirs.max.y + kClearance &&
        theirs.min.y < mine.max.y)
      frame.SetAnchoredPosition(frame.AnchoredPosition() + Vec2(0, theirs.max.y + kClearance - mine.min.y));
  }
  popup.GetInChildren<Text>()->text = words;
  popup.SetActive(true);
  Destroy(&popup, kPopupSeconds);
}

void UIButton::Describe(Type<UIButton>& type) {
  type.Extends<Button>();
  type.Field("scaleObjects", &UIButton::scaleObjects);
  type.Field("comingSoon", &UIButton::comingSoon);
  type.Field("clickOnce", &UIButton::clickOnce);
  type.Field("scaleIfDisabled", &UIButton::scaleIfDisabled);
  type.Field("soundIfDisabled", &UIButton::soundIfDisabled);
  type.Field("autoScale", &UIButton::autoScale);
  type.Field("soundType", &UIButton::soundType);
  type.Field("comingSoonText", &UIButton::comingSoonText);
  type.Field("eventPrev", &UIButton::eventPrev);
  type.Action("ShowComingSoon", &UIButton::ShowComingSoon);
}

void UIButton::OnEnable() {
  // A press cut short by hiding must not count when the button shows again.
  btnPressed = false;
  autoScaleChecking = false;
  if (autoScale) UpdateButton();
}

void UIButton::Start() {
  ComingSoonUpdate();
  // The resting places, in the order of `scaleObjects`; `ScaleDisabledObjects` relies on the
  // matching indices. Before this has run, the list is empty and a shake does nothing.
  for (const auto& part : scaleObjects) objectsPos.push_back(part->AnchoredPosition());
}

void UIButton::Update() {
  // Repeated every frame, so that other code which enables the button again does not bring a used
  // one back.
  if (clickedOnce) interactable = false;
}

void UIButton::OnPointerUp(const PointerEvent&) {
  // Must come before `Release`, which clears `btnPressed`. A finger that slid off has already
  // released the button, so lifting it elsewhere does not use up the click.
  clickedOnce |= btnPressed && clickOnce;
  Release();
}

void UIButton::ComingSoonUpdate() {
  if (!comingSoon) return;
  // The old actions go first, so that a click does nothing but show the popup.
  onClick.Clear();
  onClick.Bind(*this, "ShowComingSoon");
}

void UIButton::ShowComingSoon() {
  UIButtonManager::instance()->ShowComingSoon(
      comingSoonText.empty() ? Localized("coming_soon") : comingSoonText, transform().Position());
}

void UIButton::Press() {
  if (!interactable) {
    if (scaleIfDisabled) ScaleDisabledObjects();
    return;
  }
  for (const auto& part : scaleObjects) {
    // Finishes a spring still running from the last release, so that it does not pull against the
    // shrink.
    CompleteTweens(*part);
    TweenScale(*part, kPressedScale, kPressSeconds);
  }
  btnPressed = true;
}

void UIButton::Release() {
  for (const auto& part : scaleObjects) TweenScale(*part, 1, kReleaseSeconds).Elastic();
  btnPressed = false;
}

void UIButton::ScaleDisabledObjects() {
  for (std::size_t index = 0; index < objectsPos.size(); ++index) {
    RectTransform& part = *scaleObjects[index];
    CompleteTweens(part);
    // Back to rest before each shake, so that quick presses cannot make the part drift.
    part.SetAnchoredPosition(objectsPos[index]);
    PunchPosition(part, kShake, 1, kShakeVibrations);
  }
}

// Brings the pulse in line with `autoScale`. Switching it off only clears the flag that the
// routine checks; `pulse_` keeps a second routine from starting beside the first.
void UIButton::UpdateButton() {
  for (const auto& part : scaleObjects) part->SetLocalScale(1);
  autoScaleChecking = autoScale;
  if (!autoScale) {
    Release();
  } else if (!pulse_) {
    pulse_ = StartRoutine(Pulse());
  }
}

Routine UIButton::Pulse() {
  co_await Seconds{kFirstPulseDelay};
  while (autoScaleChecking) {
    // While a finger holds the button, this turn is skipped, so the pulse does not release it
    // under the finger.
    if (!btnPressed) {
      Press();
      co_await Seconds{kPulseSeconds};
      Release();
    }
    // Presses begin at 1 second, then 3.2, then 5.4. The flag is read only between turns, so a
    // pulse switched off may take one more pause to end.
    co_await Seconds{kPulsePause};
  }
}

}  // namespace rimshot
