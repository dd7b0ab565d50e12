/*
 * Makes the first controller to wake the global one, and a later one leaves it in place.
 * `ForCurrency` goes through it without a check, so `Awake` must have run before anyone asks.
 */
#include "presentation/currency/ui_controller.h"

#include "engine/core/global.h"
#include "engine/core/type.h"
#include "presentation/currency/ui_currency_node.h"

namespace rimshot {
namespace {

struct FirstController {
  Ref<UIController> controller;
};

}  // namespace

void UIController::Describe(Type<UIController>& type) {
  type.Field("currencyNode", &UIController::currencyNode);
  type.Field("gameCurrency", &UIController::gameCurrency);
}

Ref<UIController>& UIController::instance() { return Global<FirstController>().controller; }

void UIController::Awake() {
  if (!instance()) instance() = this;
}

}  // namespace rimshot
