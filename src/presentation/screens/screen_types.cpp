/*
 * Enters the component classes of the menu, settings, result, chest, mission and rank screens in
 * the registry it is given, a call for each group. It keeps no state of its own and works only
 * through that registry. A class has to be declared before it can be named as a template argument,
 * which is what the long list of includes is for.
 */
#include "presentation/screens/screen_types.h"

#include "engine/core/type.h"
#include "presentation/currency/reward_currency_btn.h"
#include "presentation/currency/ui_controller.h"
#include "presentation/currency/ui_currency_adder.h"
#include "presentation/currency/ui_currency_node.h"
#include "presentation/currency/ui_currency_node2.h"
#include "presentation/screens/mission_handler.h"
#include "presentation/screens/mission_popup.h"
#include "presentation/screens/ui_challenge_result_screen.h"
#include "presentation/screens/ui_chest_screen.h"
#include "presentation/screens/ui_locked_button.h"
#include "presentation/screens/ui_main_menu_text.h"
#include "presentation/screens/ui_menu_icon_changer.h"
#include "presentation/screens/ui_player_name_field.h"
#include "presentation/screens/ui_rank.h"
#include "presentation/screens/ui_rate_us_screen.h"
#include "presentation/screens/ui_tourn_result_screen.h"
#include "presentation/settings/controls_settings.h"
#include "presentation/settings/ui_settings.h"
#include "presentation/settings/ui_watch_video.h"

namespace rimshot {

void RegisterScreenTypes(TypeRegistry& types) {
  types.Add<UIController, UICurrencyNode, UICurrencyAdder, RewardCurrencyBtn>();
  types.Add<UICurrencyNode2, UICurrencyAdder2>();
  types.Add<UIMainMenuText, UITournamentLabel, UILockedButton, UIMenuIconChanger, UIPlayerNameField>();
  types.Add<UISettings, ControlsSettings>();
  types.Add<UIWatchVideo>();
  types.Add<UIRateUsScreen, UIWinScreen, UITournResultScreen>();
  types.Add<UIChallengeResultScreen, UIChestScreen>();
  // MissionStateAbstract, the base of Locked, Active and Completed, is absent from the list: its
  // UpdateUI is pure virtual, so no object of that class alone can exist.
  types.Add<MissionHandler, MissionPopup, MissionItem, Locked, Active, Completed, Timer>();
  types.Add<UIRank, UIRankImage, MissionFlyTweener, UIMenuRank, MissionBtnNotifyUpdater>();
}

}  // namespace rimshot
