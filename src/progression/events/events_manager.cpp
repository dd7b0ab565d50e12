/*
 * Tracks one seasonal event at a time, chosen by remoteConfEvent, which also forms the Prefs keys
 * for its claim flag and its round counter. SetActiveEvent picks the event and loads its gift and
 * skins. The counter then rises with finished rounds until the popup is due, and BlockedCounter
 * parks it for good. Claiming takes two separate calls, one that unlocks the skins and one that
 * stores the flag.
 */
#include "progression/events/events_manager.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/core/type_name.h"
#include "engine/platform/prefs.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/modes/ladder.h"
#include "progression/skins/customize_node.h"
#include "progression/skins/game_customization.h"

namespace rimshot {
namespace {

constexpr int kRoundsBeforePopup = 5;
// Lies outside the counted range, which starts at 0, so a stopped counter can't be mistaken for a
// running one.
constexpr int kStopped = -1;

}  // namespace

void EventsManager::Describe(Type<EventsManager>& type) {
  type.Field("customizeNode", &EventsManager::customizeNode, Required);
}

std::string EventsManager::ClaimKey(QXEventType kind) {
  return "event_" + std::to_string(static_cast<int>(kind));
}

std::string EventsManager::CounterKey(QXEventType kind) {
  return "autoEventShowPopup" + std::to_string(static_cast<int>(kind));
}

void EventsManager::InitPrefs() {
  if (remoteConfEvent == QXEventType::None) return;
  // Existing keys are left alone, so a stopped counter or a claimed gift survives the next launch.
  if (!Prefs::HasKey(CounterKey(remoteConfEvent))) Prefs::SetInt(CounterKey(remoteConfEvent), 0);
  if (!Prefs::HasKey(ClaimKey(remoteConfEvent))) Prefs::SetInt(ClaimKey(remoteConfEvent), 0);
}

void EventsManager::Start() {
  gameCustomization = GameCustomization::Instance();
  gameplayManager = GameplayManager::Instance();
  Log::Info("event type: " + std::string(EnumName(remoteConfEvent)));
}

void EventsManager::SetActiveEvent(QXEventType indexEnum) {
  remoteConfEvent = indexEnum;
  if (indexEnum == QXEventType::None) {
    EventSkinsT.clear();
    return;
  }
  // Must follow the assignment of remoteConfEvent, which the search compares against.
  InitGiftSetting();
  EventSkinsT = GameCustomization::Instance()->GetEventSkins(indexEnum);
}

void EventsManager::InitGiftSetting() {
  for (const EventGiftSetting& gift : customizeNode->settings->EventGiftSetting) {
    if (gift.EventType == remoteConfEvent) {
      // The first matching entry wins. The pointer refers to the entry inside the settings list,
      // so that list must not be resized while it is in use.
      currentGiftSetting = &gift;
      return;
    }
  }
}

bool EventsManager::isActivatedCurrentEvent() const { return Prefs::GetInt(ClaimKey(remoteConfEvent)) == 1; }

bool EventsManager::IsAutoShowPopup() const {
  // An exact match, not "at least": the fifth counted round makes this true, and a sixth would
  // take the counter to 6 and make it false again.
  return remoteConfEvent != QXEventType::None &&
         Prefs::GetInt(CounterKey(remoteConfEvent)) == kRoundsBeforePopup;
}

void EventsManager::IncreaseShowPopupPref() {
  if (remoteConfEvent == QXEventType::None || GameManager::Instance()->levelN < Ladder::kSecondTournament)
    return;
  const int rounds = Prefs::GetInt(CounterKey(remoteConfEvent));
  // Without the check, a stopped counter would go from -1 to 0 and start counting towards the
  // popup again.
  if (rounds != kStopped) Prefs::SetInt(CounterKey(remoteConfEvent), rounds + 1);
}

void EventsManager::BlockedCounter() { Prefs::SetInt(CounterKey(remoteConfEvent), kStopped); }

void EventsManager::ActiveCurrentEventPref() { Prefs::SetInt(ClaimKey(remoteConfEvent), 1); }

void EventsManager::UnlockEventCustomize() {
  GameCustomization::Instance()->UnlockAndEquipEventCustomize(remoteConfEvent);
}

}  // namespace rimshot
