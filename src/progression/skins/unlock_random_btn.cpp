/*
 * Turns a press into a signal that carries the price, and neither takes currency nor gives a skin
 * itself. While the button is enabled it follows the currency signal and redraws its state,
 * background and price on each change; OnDisable drops that subscription.
 */
#include "progression/skins/unlock_random_btn.h"

#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/currency/ui_controller.h"
#include "presentation/currency/ui_currency_node.h"
#include "presentation/widgets/ui_button.h"

namespace rimshot {
namespace {

struct PurchaseEvents {
  Signal<int> pressed;
};

}  // namespace

void UnlockRandomBtn::Describe(Type<UnlockRandomBtn>& type) {
  type.Field("btn", &UnlockRandomBtn::btn, Required);
  type.Field("btnIconSprite", &UnlockRandomBtn::btnIconSprite, Required);
  type.Field("btnIconImg", &UnlockRandomBtn::btnIconImg, Required);
  type.Field("btnBgSprite", &UnlockRandomBtn::btnBgSprite, Required);
  type.Field("btnBgImg", &UnlockRandomBtn::btnBgImg, Required);
  type.Field("unlockCostText", &UnlockRandomBtn::unlockCostText, Required);
  type.Action("UnlockPressed", &UnlockRandomBtn::UnlockPressed);
}

// The signal sits in global state, so listeners subscribe without a button at hand.
Signal<int>& UnlockRandomBtn::UnlockRandomBtnPressed() { return Global<PurchaseEvents>().pressed; }

void UnlockRandomBtn::OnEnable() {
  UICurrencyNode::UICurrencyChanged().Subscribe(*this, [this] { UpdateBtn(); });
  // The balance may have changed while the button was disabled and not subscribed.
  UpdateBtn();
}

void UnlockRandomBtn::Start() { btnIconImg->sprite = UIController::ForCurrency(btnIconSprite); }

void UnlockRandomBtn::OnDisable() { UICurrencyNode::UICurrencyChanged().Unsubscribe(*this); }

bool UnlockRandomBtn::IsAffordable() const { return UICurrencyNode::Balance() >= unlockCost; }

void UnlockRandomBtn::UpdateBtn() {
  btn->interactable = IsAffordable();
  // The bool is the index, false 0 and true 1; at() throws if the list is shorter.
  btnBgImg->sprite = btnBgSprite.at(IsAffordable());
  unlockCostText->text = std::to_string(unlockCost);
}

void UnlockRandomBtn::UnlockPressed() {
  if (IsAffordable()) {
    UnlockRandomBtnPressed().Emit(unlockCost);
  } else {
    UpdateBtn();
  }
}

}  // namespace rimshot
