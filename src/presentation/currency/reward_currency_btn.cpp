/*
 * Offers a rewarded ad and, when the ad reports success, emits the amount and the icon's world
 * position on one signal that every such button shares. Nothing is credited here: whoever
 * subscribes adds the amount and flies the coins. The label is rewritten on each enable, while the
 * icon is picked once, in `Start`.
 */
#include "presentation/currency/reward_currency_btn.h"

#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/currency/ui_controller.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

struct RewardEvents {
  Signal<int, Vec3> earned;
};

}  // namespace

void RewardCurrencyBtn::Describe(Type<RewardCurrencyBtn>& type) {
  type.Field("currencyCount", &RewardCurrencyBtn::currencyCount);
  type.Field("typeSpr", &RewardCurrencyBtn::typeSpr, Required);
  type.Field("typeImg", &RewardCurrencyBtn::typeImg, Required);
  type.Field("currencyCountText", &RewardCurrencyBtn::currencyCountText, Required);
  type.Action("WatchRewardADS", &RewardCurrencyBtn::WatchRewardADS);
}

Signal<int, Vec3>& RewardCurrencyBtn::AddRewardCurrency() { return Global<RewardEvents>().earned; }

void RewardCurrencyBtn::OnEnable() {
  currencyCountText->text = "+" + std::to_string(std::max(0, currencyCount));
}

void RewardCurrencyBtn::Start() { typeImg->sprite = UIController::ForCurrency(typeSpr); }

void RewardCurrencyBtn::WatchRewardADS() {
  // Count and position are read when the result arrives, not at the press, so the coins leave from
  // where the icon is by then.
  const auto pay = [this](bool earned) {
    if (earned) AddRewardCurrency().Emit(currencyCount, typeImg->transform().Position());
  };
  KitWrapper::ShowRewarded("ad_rewarded_moregems", {*this, pay});
}

}  // namespace rimshot
