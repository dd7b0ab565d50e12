/*
 * Keeps a balance in a preference and a number on screen that may lag behind it. A change goes
 * through `Store`, which writes, flushes and emits `UICurrencyChanged` before the count-up starts.
 * `TextUpdate` then walks the number from old to new. What is stored but still to fly in sits in
 * `held_` and is taken off whatever is shown. While enabled, the bank also spends when the unlock
 * button is pressed.
 */
#include "presentation/currency/ui_currency_node.h"

#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/currency/coin_flight.h"
#include "presentation/currency/counting.h"
#include "presentation/currency/ui_controller.h"
#include "presentation/widgets/moves.h"
#include "progression/skins/unlock_random_btn.h"

namespace rimshot {
namespace {

constexpr Vec2 kShownAt{-120, -120}, kHiddenAt{-120, 200};
constexpr float kSlideSeconds = 0.6f;
constexpr float kCountSeconds = 1;

struct BankEvents {
  Signal<> changed;
};

}  // namespace

void UICurrencyNode::Describe(Type<UICurrencyNode>& type) {
  type.Field("withAppearence", &UICurrencyNode::withAppearence);
  type.Field("rt", &UICurrencyNode::rt, Required);
  type.Field("iconSprite", &UICurrencyNode::iconSprite, Required);
  type.Field("iconImg", &UICurrencyNode::iconImg, Required);
  type.Field("currencyCountText", &UICurrencyNode::currencyCountText, Required);
  type.Field("currencyPlayerPref", &UICurrencyNode::currencyPlayerPref, Required);
}

Signal<>& UICurrencyNode::UICurrencyChanged() { return Global<BankEvents>().changed; }

int UICurrencyNode::Balance() { return StoredAmount(kBalanceKey); }

void UICurrencyNode::OnEnable() {
  UnlockRandomBtn::UnlockRandomBtnPressed().Subscribe(*this, [this](int cost) { Spend(cost); });
  // A count-up cut short never lowers the counter, and a leftover would keep `TextUpdate` from
  // settling the number. `held_` is not reset, so a prize still waiting for its show stays out of
  // the number.
  counting_ = 0;  // they ended when it was hidden
  ShowAmount(Shown(StoredAmount(currencyPlayerPref)));
  if (withAppearence) Appear();
}

void UICurrencyNode::Start() { iconImg->sprite = UIController::ForCurrency(iconSprite); }

void UICurrencyNode::OnDisable() { UnlockRandomBtn::UnlockRandomBtnPressed().Unsubscribe(*this); }

void UICurrencyNode::Add(int count) { Change(std::max(0, count), CoinFlight::kSeconds); }

void UICurrencyNode::Add2(int count) { Change(std::max(0, count), 0); }

void UICurrencyNode::Spend(int count) { Change(-std::max(0, count), 0); }

// Holds what was really stored: if the upper limit cuts 100 down to 30, just 30 is held.
void UICurrencyNode::Hold(int count) { held_ += Store(std::max(0, count)); }

void UICurrencyNode::ShowHeld(int count) {
  const int stored = StoredAmount(currencyPlayerPref);
  const int shownBefore = Shown(stored);
  // Releases no more than is held, and nothing for a negative count. With 150 stored and 50 held
  // the number shows 100; `ShowHeld(50)` counts it from 100 to 150.
  held_ -= std::clamp(count, 0, held_);
  StartRoutine(TextUpdate(shownBefore, Shown(stored), CoinFlight::kSeconds));
}

// Gives the change as it was stored.
int UICurrencyNode::Store(std::int64_t by) {
  // `by` is 64 bits wide, so the sum cannot overflow before `StoreAmount` limits it. Spending 50
  // from a balance of 30 stores 0 and returns -30.
  const int before = StoredAmount(currencyPlayerPref);
  const int after = StoreAmount(currencyPlayerPref, before + by);
  Prefs::Flush();
  UICurrencyChanged().Emit();
  return after - before;
}

void UICurrencyNode::Change(std::int64_t by, float countDelay) {
  // Must be read before `Store` replaces the old amount. Held coins are left out at both ends:
  // with 200 stored and 50 held, adding 100 counts from 150 to 250.
  const int before = Shown(StoredAmount(currencyPlayerPref));
  Store(by);
  StartRoutine(TextUpdate(before, Shown(StoredAmount(currencyPlayerPref)), countDelay));
}

Routine UICurrencyNode::TextUpdate(int from, int to, float delay) {
  // Count-ups can overlap and write the same text, so the last to finish sets the true number.
  // From 100, add 50 and then spend 30: if the first ends last, it leaves 150, which is then put
  // right to 120.
  ++counting_;
  const std::function<void(int)> show = [this](int amount) { ShowAmount(amount); };
  co_await CountUp(from, to, delay, kCountSeconds, show);
  // A purchase can overtake a credit whose coins are still in the air.
  if (--counting_ == 0) ShowAmount(Shown(StoredAmount(currencyPlayerPref)));
}

void UICurrencyNode::ShowAmount(int amount) { currencyCountText->text = std::to_string(amount); }

void UICurrencyNode::Flew() { Bump(iconImg->transform(), 0.1f); }

void UICurrencyNode::Appear() {
  KillTweens(*rt);
  rt->SetAnchoredPosition(kHiddenAt);
  TweenAnchoredPosition(*rt, kShownAt, kSlideSeconds).Elastic(1, 1);
}

Vec3 UICurrencyNode::RestingPosition() const {
  // The part of the slide still to come, turned into a world point by the panel's own transform.
  // At the start of the slide it is (0, -320); a panel that does not slide in has none.
  const Vec2 wayLeft = withAppearence ? kShownAt - rt->AnchoredPosition() : Vec2();
  return rt->TransformPoint({wayLeft, 0});
}

void UICurrencyNode::Hide() {
  KillTweens(*rt);
  TweenAnchoredPosition(*rt, {rt->AnchoredPosition().x, kHiddenAt.y}, kSlideSeconds).Eased(Ease::OutSine);
}

}  // namespace rimshot
