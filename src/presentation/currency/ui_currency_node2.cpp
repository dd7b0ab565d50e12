/*
 * Shows a stored count on a panel that slides in and out, and flies the objects that raise it.
 * `UICurrencyAdder2` first has the node store the whole amount, then launches objects from its
 * pool, and each landing calls `Flew`. The number catches up in one of two ways: a step for each
 * landing when few are added, or a timed count-up. `amountVisual` is what the screen shows
 * meanwhile, and `StoreAmount` keeps the stored amount within its limits.
 */
#include "presentation/currency/ui_currency_node2.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/currency/coin_flight.h"
#include "presentation/currency/counting.h"
#include "presentation/widgets/moves.h"

namespace rimshot {
namespace {

constexpr float kHiddenX = 350;
constexpr float kSlideSeconds = 0.6f;
constexpr int kMostSpin = 200;

}  // namespace

void UICurrencyNode2::Describe(Type<UICurrencyNode2>& type) {
  type.Field("destination", &UICurrencyNode2::destination, Required);
  type.Field("iconImg", &UICurrencyNode2::iconImg, Required);
  type.Field("currencyCountText", &UICurrencyNode2::currencyCountText, Required);
  type.Field("prefName", &UICurrencyNode2::prefName, Required);
  type.Field("emptyCurrency", &UICurrencyNode2::emptyCurrency);
  type.Field("fullCurrency", &UICurrencyNode2::fullCurrency);
  type.Field("emptyAlpha", &UICurrencyNode2::emptyAlpha);
  type.Field("autohideTime", &UICurrencyNode2::autohideTime);
  type.Field("appear", &UICurrencyNode2::appear);
  type.Field("visual", &UICurrencyNode2::visual);
}

void UICurrencyNode2::OnEnable() {
  // `Autohide` matches neither case, so such a panel starts hidden and waits for `AddCurrency`.
  // Completing the tween puts the panel in place without a visible slide.
  const bool shown =
      appear == AppearTiming::Always || (appear == AppearTiming::WhenNonZero && GetCurrency() > 0);
  (shown ? Show() : Hide()).Complete();
  Display(GetCurrency());
}

void UICurrencyNode2::Update() {
  autohideTimer += Time::Delta();
  // `Show` and each landing restart the timer, so the panel leaves `autohideTime` seconds after
  // the last of them. `Hide` clears `appeared`, which keeps this from firing again on the next
  // frame.
  if (appeared && appear == AppearTiming::Autohide && autohideTimer > autohideTime) Hide();
}

Tween UICurrencyNode2::Show() {
  KillTweens(*destination);
  const float y = destination->AnchoredPosition().y;
  // Only a hidden panel is moved to the far side first; one in view goes on from where it is,
  // without a jump.
  if (!std::exchange(appeared, true)) destination->SetAnchoredPosition({kHiddenX, y});
  autohideTimer = 0;
  return TweenAnchoredPosition(*destination, {0, y}, kSlideSeconds).Elastic(1, 1);
}

Tween UICurrencyNode2::Hide() {
  KillTweens(*destination);
  // Cleared as the slide out begins, so a `Show` in the middle of it starts over from the hidden
  // place.
  appeared = false;
  return TweenAnchoredPosition(*destination, {kHiddenX, destination->AnchoredPosition().y}, kSlideSeconds)
      .Eased(Ease::InSine);
}

void UICurrencyNode2::Display(int amount) {
  amountVisual = amount;
  currencyCountText->SetActive(visual == Visual::Counter);
  currencyCountText->text = std::to_string(amount);
  ShowIcon(amount);
}

void UICurrencyNode2::ShowIcon(int amount) {
  if (visual != Visual::Singular) return;
  iconImg->sprite = amount > 0 ? fullCurrency : emptyCurrency;
  iconImg->color.a = amount != 0 ? 1 : emptyAlpha;
}

void UICurrencyNode2::CountTo(int from, int to, float delay, float seconds) {
  StartRoutine(CountUp(from, to, delay, seconds, [this](int amount) { Display(amount); }));
}

void UICurrencyNode2::AddCurrency(int count, int objectsN, float speedScale) {
  Show();
  // Goes by the count added, so the icon turns full right away and does not wait for a landing.
  ShowIcon(count);
  const int before = GetCurrency();
  const int after = StoreAmount(prefName, std::int64_t{before} + count);
  // With ten that can fly, adding 3 leaves the number to three landings, while 10 or more runs it
  // from `before` to `after`. The run waits for one flight time, and a speed of 2 halves both the
  // wait and the run.
  realCollection = count < objectsN;
  if (!realCollection) CountTo(before, after, CoinFlight::kSeconds / speedScale, 1 / speedScale);
}

void UICurrencyNode2::SpendCurrency(int count) {
  const int before = GetCurrency();
  // `before` has to be read ahead of the store. Spending more than there is counts down to zero.
  CountTo(before, StoreAmount(prefName, std::int64_t{before} - count), 0, 1);
}

void UICurrencyNode2::AddCurrencyInstant(int count) {
  Display(StoreAmount(prefName, std::int64_t{GetCurrency()} + count));
}

void UICurrencyNode2::SetCurrency(int amount) { Display(StoreAmount(prefName, amount)); }

int UICurrencyNode2::GetCurrency() const { return StoredAmount(prefName); }

void UICurrencyNode2::Flew() {
  autohideTimer = 0;
  Bump(iconImg->transform(), 0.1f);
  // The check against the stored amount keeps late landings from counting past it, as after a
  // spend or when the upper limit cut the sum.
  if (realCollection && amountVisual < GetCurrency()) Display(amountVisual + 1);
}

void UICurrencyAdder2::Describe(Type<UICurrencyAdder2>& type) {
  type.Field("flyingObj", &UICurrencyAdder2::flyingObj, Required);
  type.Field("currencyNode", &UICurrencyAdder2::currencyNode, Required);
}

void UICurrencyAdder2::Start() { currencyPool = CoinFlight::MakePool(*flyingObj, object()); }

void UICurrencyAdder2::AddCurrency(int count, Vec3 position, float speed) {
  currencyNode->AddCurrency(count, CoinFlight::kPoolSize, speed);
  // A negative count flies nothing, and one above ten flies ten.
  const int objects = std::clamp(count, 0, CoinFlight::kPoolSize);
  StartRoutine(Fly(i0, objects, position, speed));
  // The pool is used as a ring, so calls close together take different objects until it comes
  // round. From 8, five objects take 8, 9, 0, 1 and 2, and the next call starts at 3.
  i0 = (i0 + objects) % CoinFlight::kPoolSize;
}

Routine UICurrencyAdder2::Fly(int first, int objects, Vec3 position, float speed) {
  // `index` may run past the end of the pool; it is wrapped only where the object is looked up.
  for (int index = first; index < first + objects; ++index) {
    const CoinFlight flight{.start = position,
                            .from = position,
                            .to = currencyNode->destination->Position(),
                            .bulge = Vec3(Random::Range(-5.f, 2.5f), 0, -1),
                            .spin = static_cast<float>(Random::Range(-kMostSpin, kMostSpin)),
                            .seconds = CoinFlight::kSeconds / speed};
    flight.Launch(*currencyPool.at(index % CoinFlight::kPoolSize), *currencyNode,
                  [node = currencyNode] { node->Flew(); });
    co_await Seconds{CoinFlight::kInterval};
  }
}

}  // namespace rimshot
