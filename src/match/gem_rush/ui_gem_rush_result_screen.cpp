/*
 * Pays out a gem rush and plays its end screen. PushParams credits the gems, Appear tops them up
 * with late goals and shows the buttons, and either button leads through ClaimRoutine or
 * ContinueRoutine to Pay, which animates the sum and closes the screen through ToTheEnd. Crediting
 * is kept apart from the animation, and credited_ records how much of the base sum has been paid.
 */
#include "match/gem_rush/ui_gem_rush_result_screen.h"

#include "engine/animation/tweens.h"
#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "presentation/currency/ui_currency_adder.h"
#include "presentation/widgets/ad_poll.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/ui_button.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

constexpr char kAdPlace[] = "ad_rewarded_multiplyclaim";
constexpr int kClaimFactor = 5;
constexpr float kClaimPop = 1.3f;

}  // namespace

void UIGemRushResultScreen::Describe(Type<UIGemRushResultScreen>& type) {
  type.Field("scoreMy", &UIGemRushResultScreen::scoreMy, Required);
  type.Field("noTutorial", &UIGemRushResultScreen::noTutorial, Required);
  type.Field("gemsFinished", &UIGemRushResultScreen::gemsFinished, Required);
  type.Field("claimx5Btn", &UIGemRushResultScreen::claimx5Btn, Required);
  type.Field("nothxBtn", &UIGemRushResultScreen::nothxBtn, Required);
  type.Field("gemsNumber", &UIGemRushResultScreen::gemsNumber, Required);
  type.Field("gemsTarget", &UIGemRushResultScreen::gemsTarget, Required);
  type.Field("gemsFinal", &UIGemRushResultScreen::gemsFinal, Required);
  type.Field("currencyAdder", &UIGemRushResultScreen::currencyAdder, Required);
  type.Field("loadingImg", &UIGemRushResultScreen::loadingImg, Required);
  type.Field("adImg", &UIGemRushResultScreen::adImg, Required);
  type.Field("gemsObj", &UIGemRushResultScreen::gemsObj, Required);
  type.Action("TapToEndx5GemRush", &UIGemRushResultScreen::TapToEndx5GemRush);
  type.Action("TapNoThanksGemRush", &UIGemRushResultScreen::TapNoThanksGemRush);
}

// Read afresh from scoreMy, so the result can grow between calls. With a gemMultiply of 5, a score
// of 0 pays 5 and a score of 15 pays 15; without _gameplay there is no such minimum.
int UIGemRushResultScreen::GemsWon() const { return Gems(scoreMy, _gameplay ? _gameplay->gemMultiply : 0); }

// The gems are the player's from the frame that ends the rush; the buttons only choose how they fly in.
void UIGemRushResultScreen::PushParams() {
  // Has to come before GemsWon, which takes the minimum payout from _gameplay. The full sum is
  // credited without a look at credited_, so call this once per round.
  _gameplay = GameplayManager::Instance();
  gemsFinished = true;
  Credit(GemsWon());
}

void UIGemRushResultScreen::Credit(int gems) {
  currencyAdder->Credit(gems);
  credited_ += gems;
  SingletonPlayerprefs::Save();
}

// Pays the difference only, so calling it again is harmless. With a gemMultiply of 5, a scoreless
// round was already credited 5, and a first late goal adds nothing; a second one adds 5.
void UIGemRushResultScreen::CreditLate() {
  if (const int late = GemsWon() - credited_; late > 0) Credit(late);
}

void UIGemRushResultScreen::Appear() {
  _gameManager = GameManager::Instance();
  _gameplay = GameplayManager::Instance();
  CreditLate();
  gemsObj->SetActive(true);
  SetActive(true);
  StartRoutine(AppearRoutine());
}

Routine UIGemRushResultScreen::AppearRoutine() {
  gemsNumber->text = std::to_string(GemsWon());
  co_await Seconds{0.6f};
  PopIn(claimx5Btn->object(), {.from = 0.5f, .seconds = 0.5f});
  co_await OfferNoThanks(nothxBtn, 3);
}

void UIGemRushResultScreen::Update() {
  AdButton{.button = claimx5Btn, .ready = &adImg->object(), .loading = &loadingImg->object(), .pulse = true}
      .PollUntilFound(kAdPlace, 3, rewardedAvailable);
}

void UIGemRushResultScreen::TapToEndx5GemRush() {
  if (!KitWrapper::isRewardedAvailable(kAdPlace)) return;
  KitWrapper::ShowRewarded(kAdPlace, {*this, [this](bool earned) {
                                        // The base sum is already credited, so the ad adds four
                                        // times that: 10 gems won get 40 more, which matches the
                                        // 50 that ClaimRoutine shows. The extra stays out of
                                        // credited_, which CreditLate compares with the base sum.
                                        if (earned) currencyAdder->Credit(GemsWon() * (kClaimFactor - 1));
                                        StartRoutine(earned ? ClaimRoutine() : ContinueRoutine());
                                      }});
  SingletonPlayerprefs::Save();
}

void UIGemRushResultScreen::TapNoThanksGemRush() {
  SingletonPlayerprefs::Save();
  StartRoutine(ContinueRoutine());
  if (noTutorial) KitWrapper::ShowInterstitial("ad_interstitial_endround");
}

Routine UIGemRushResultScreen::ClaimRoutine() {
  // The buttons go off before the first wait, so that a second tap does not start another payout.
  GameManager::DisableAllButtons(object(), true);
  const int gems = GemsWon() * kClaimFactor;
  gemsNumber->text = std::to_string(gems);
  Transform& number = gemsNumber->transform();
  number.SetLocalScale(kClaimPop);
  TweenScale(number, 1, 0.3f);
  co_await Seconds{0.6f};
  co_await Pay(gems);
}

Routine UIGemRushResultScreen::ContinueRoutine() {
  GameManager::DisableAllButtons(object(), true);
  co_await Pay(GemsWon());
}

// Credits nothing: `gems` is the amount to animate, and must match what was credited before. The
// shrink of 0.5 s fits within the last wait of 2 s.
Routine UIGemRushResultScreen::Pay(int gems) {
  currencyAdder->FlyCredited(gems, gemsTarget->Position());
  SingletonPlayerprefs::Save();
  co_await Seconds{0.6f};
  TweenScale(*gemsFinal, 0, 0.5f);
  co_await Seconds{2};
  ToTheEnd();
}

void UIGemRushResultScreen::ToTheEnd() {
  gemsObj->SetActive(false);
  SetActive(false);
  // _gameManager is set in Appear, so this must not run before the screen has appeared.
  _gameManager->ResultContinue();
}

}  // namespace rimshot
