/*
 * Shows the rating request in place of the start screen and ends it the same way for both answers.
 * `RateUs` opens the store page and then goes through `NoRate`, which marks the request as shown,
 * brings the start screen back, saves, and tells the game manager last.
 */
#include "presentation/screens/ui_rate_us_screen.h"

#include "engine/core/type.h"
#include "engine/platform/web.h"
#include "match/game_manager.h"
#include "presentation/screens/ui_main_menu_text.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {

void UIRateUsScreen::Describe(Type<UIRateUsScreen>& type) {
  type.Field("gemsObj", &UIRateUsScreen::gemsObj, Required);
  type.Field("startScreen", &UIRateUsScreen::startScreen, Required);
  type.Field("rateShowed", &UIRateUsScreen::rateShowed, Required);
  type.Field("mainMenuText", &UIRateUsScreen::mainMenuText, Required);
  type.Action("RateUs", &UIRateUsScreen::RateUs);
  type.Action("NoRate", &UIRateUsScreen::NoRate);
}

void UIRateUsScreen::ShowRatePopup() {
  KitWrapper::ShowCustomRateApp();
  SetShown(true);
}

void UIRateUsScreen::RateUs() {
  const PublisherSettings& settings = Global<PublisherSettings>();
  OpenUrl(settings.StorePageUrl(settings.bundle));
  NoRate();
}

void UIRateUsScreen::NoRate() {
  rateShowed = true;
  SetShown(false);
  GameManager::Instance()->ShowMissions();
  SingletonPlayerprefs::Save();
  GameManager::Instance()->RateUsEnded();
}

// The request and the start screen with its banner and gems are opposites, so one flag drives all
// four and no caller has to keep them in step.
void UIRateUsScreen::SetShown(bool shown) {
  startScreen->SetActive(!shown);
  mainMenuText->FinalTextActivate(!shown);
  gemsObj->SetActive(!shown);
  SetActive(shown);
}

}  // namespace rimshot
