#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "progression/events/qx_event_type.h"
#include "progression/skins/customize_settings.h"

namespace rimshot {

class GameCustomization;
class GameManager;
class GameplayManager;
class Image;
class UIScroll;

/// One event of the events panel, with the skins it gives.
struct EventDataSetting {
  static void Describe(Type<EventDataSetting>& type);

  std::string Name;
  QXEventType EventType = QXEventType::None;
  CustomizeSkin HoopSkin, BallSkin;
};

class EventsSettings : public Asset {
 public:
  static void Describe(Type<EventsSettings>& type);

  std::vector<EventDataSetting> EventSettings;
  std::string SelectBTNName, UnselectBTNName;
  Color backgroundColor = kWhite;
};

/// A page of the events panel.
class EventItem : public Component {
 public:
  static void Describe(Type<EventItem>& type);

  Ref<Image> backgroundImg;
};

/// The panel of events, a page each, that springs up from the bottom.
class EventsNode : public Behaviour {
 public:
  static void Describe(Type<EventsNode>& type);

  void Close();
  void InitBgColor() { bgColor = eventsSettings->backgroundColor.WithAlpha(0); }

  Ref<EventsSettings> eventsSettings;
  Ref<RectTransform> mainRT;
  Ref<UIScroll> uIScroll;
  std::vector<Ref<EventItem>> eventItems;
  Ref<Image> bgImg;

 private:
  void Start() override;
  void OnEnable() override;

  bool isInitNodes = false;
  int currentEventPage = 0;
  Color bgColor;
  Ref<GameManager> gameManager;
  Ref<GameplayManager> gameplayManager;
  Ref<GameCustomization> gameCustomization;
};

}  // namespace rimshot
