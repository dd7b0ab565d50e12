#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/singletons/singleton_mono.h"
#include "progression/events/qx_event_type.h"

namespace rimshot {

class CustomizeNode;
class GameCustomization;
class GameplayManager;
struct CustomizeSkin;
struct EventGiftSetting;

/// The seasonal event that the remote settings switch on: its gift of skins, whether it was claimed, and the
/// count of finished rounds after which its popup opens by itself, once.
class EventsManager : public SingletonMono<EventsManager> {
 public:
  static void Describe(Type<EventsManager>& type);
  /// "event_" and "autoEventShowPopup" are followed by the kind's number.
  static std::string ClaimKey(QXEventType kind);
  static std::string CounterKey(QXEventType kind);

  void SetActiveEvent(QXEventType indexEnum);
  bool isActivatedCurrentEvent() const;
  /// The counter has just reached the rounds after which the popup opens by itself.
  bool IsAutoShowPopup() const;
  /// One more finished round, from the fifth step of the ladder on.
  void IncreaseShowPopupPref();
  /// The popup never opens by itself again for this event.
  void BlockedCounter();
  void ActiveCurrentEventPref();
  void UnlockEventCustomize();
  void InitGiftSetting();

  Ref<CustomizeNode> customizeNode;
  QXEventType remoteConfEvent = QXEventType::None;
  const EventGiftSetting* currentGiftSetting = nullptr;  // of the catalogue, which lasts the whole run
  std::map<int, std::vector<const CustomizeSkin*>> EventSkinsT;  // by mark: 0 hoops, 1 balls
  Ref<GameCustomization> gameCustomization;
  Ref<GameplayManager> gameplayManager;

 private:
  void Awake() override { InitPrefs(); }
  void Start() override;
  void InitPrefs();
};

}  // namespace rimshot
