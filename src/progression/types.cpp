/*
 * Hands the progression types to the registry in one call, group by group: skins, missions,
 * challenges, events, cities, then chests and the judge. They are passed as template arguments, so
 * no object of them is made here. A type added to this area joins the registration once it is
 * named in one of these lists.
 */
#include "progression/types.h"

#include "engine/core/type.h"
#include "progression/challenges/challenge_node.h"
#include "progression/chests/chest_room.h"
#include "progression/cities/city_manager.h"
#include "progression/events/events_manager.h"
#include "progression/events/events_node.h"
#include "progression/events/events_prefs.h"
#include "progression/events/ui_event_popup.h"
#include "progression/judge/judge_processor.h"
#include "progression/judge/ui_judge.h"
#include "progression/missions/mission_processor.h"
#include "progression/missions/mission_settings.h"
#include "progression/missions/missions_match.h"
#include "progression/skins/customize_node.h"
#include "progression/skins/customize_widgets.h"
#include "progression/skins/game_customization.h"
#include "progression/skins/unlock_random_btn.h"

namespace rimshot {

void RegisterProgressionTypes(TypeRegistry& types) {
  types.Add<CustomizeSettings, CustomizeNode, GameCustomization, UnlockRandomBtn, NotifyUpdater>();
  // The names must match the class declarations letter for letter, CustomizeLebel included.
  types.Add<CustomizeScrollNode, CustomizeBtn, CustomizeMark, CustomizeLebel, WornSkinIcon>();
  types.Add<Mission, Rank, MissionSettings, MissionsMatch, MissionProcessor>();
  types.Add<ChallengeNode, ChallengeBtn>();
  types.Add<EventsManager, EventsPrefs, UIEventPopup, EventRewardItem, LocalizeKeysByDescription>();
  types.Add<EventsSettings, EventItem, EventsNode>();
  types.Add<CityObjectSO, CitySlot, CityCard, CityManager>();
  types.Add<ChestRoom, ChestRoomBtn, JudgeProcessor, UIJudge>();
}

}  // namespace rimshot
