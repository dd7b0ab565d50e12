/*
 * Pairs each change of the bank with a show. The amount goes to `currencyBank` first, then a
 * routine either flies the pooled coins or pops the icon. A landing coin only bumps the icon
 * through `Flew`; the number counts on the bank's own timer. While enabled, this also takes the
 * rewards that the ad button emits. The pool is filled in `Start`, so a flight before that has no
 * coins.
 */
#include "presentation/currency/ui_currency_adder.h"

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "presentation/currency/coin_flight.h"
#include "presentation/currency/reward_currency_btn.h"
#include "presentation/currency/ui_controller.h"
#include "presentation/currency/ui_currency_node.h"
#include "shell/haptics.h"

namespace rimshot {
namespace {

constexpr Vec3 kDepthShift{0, 0, 0.2f};
constexpr float kBulgeDepth = -2;
constexpr int kMostSpin = 720;

}  // namespace

void UICurrencyAdder::Describe(Type<UICurrencyAdder>& type) {
  type.Field("gameCurrency", &UICurrencyAdder::gameCurrency, Required);
  type.Field("currencyBank", &UICurrencyAdder::currencyBank, Required);
}

void UICurrencyAdder::OnEnable() {
  RewardCurrencyBtn::AddRewardCurrency().Subscribe(
      *this, [this](int count, Vec3 from) { AddCurrency(count, from); });
}

void UICurrencyAdder::Start() {
  currencyPool = CoinFlight::MakePool(*UIController::ForCurrency(gameCurrency), object());
}

void UICurrencyAdder::OnDisable() { RewardCurrencyBtn::AddRewardCurrency().Unsubscribe(*this); }

void UICurrencyAdder::AddCurrency(int count, Vec3 position) {
  currencyBank->Add(count);
  StartRoutine(FlyCoins(position));
}

void UICurrencyAdder::AddCurrency2(int count, Vec3 /*position*/) {
  currencyBank->Add2(count);
  StartRoutine(PopIcon());
}

void UICurrencyAdder::Credit(int count) { currencyBank->Hold(count); }

// Stores nothing, since `Credit` already did: the bank only lets go of what it held back.
void UICurrencyAdder::FlyCredited(int count, Vec3 position) {
  currencyBank->ShowHeld(count);
  StartRoutine(FlyCoins(position));
}

void UICurrencyAdder::SpendCurrency(int count) {
  currencyBank->Spend(count);
  StartRoutine(PopIcon());
}

Routine UICurrencyAdder::FlyCoins(Vec3 position) {
  for (const Ref<GameObject>& coin : currencyPool) {
    // The target is where the bank will rest, not where it is now, so coins sent while it slides
    // in still meet it. Bulge and spin are drawn anew for each coin, which spreads the paths.
    const CoinFlight flight{.start = position,
                            .from = position - kDepthShift,
                            .to = currencyBank->RestingPosition() + kDepthShift,
                            .bulge = Vec3(Random::Range(-2, 2), 0, kBulgeDepth),
                            .spin = static_cast<float>(Random::Range(-kMostSpin, kMostSpin))};
    // The callback holds its own reference to the bank and does not reach back into the adder.
    flight.Launch(*coin, *currencyBank, [bank = currencyBank] {
      bank->Flew();
      SingletonHaptic::ForceHaptic(HapticFeedback::LightImpact);
    });
    co_await Seconds{CoinFlight::kInterval};
  }
}

Routine UICurrencyAdder::PopIcon() {
  // Same number and spacing as the coins of `FlyCoins`, but the first pop comes at once, as there
  // is no flight to wait for.
  for (int pop = 0; pop < CoinFlight::kPoolSize; ++pop) {
    currencyBank->Flew();
    co_await Seconds{CoinFlight::kInterval};
  }
}

}  // namespace rimshot
