#pragma once

#include "engine/core/component.h"

namespace rimshot {

/// The kinds of the first event store, which knew only Christmas.
enum class EventPrefsType { Christmas, Test1, Test2 };

/// The first store of the running event, kept for the keys that older installs have.
class EventsPrefs : public Behaviour {
 public:
  static constexpr char hasActiveEvent[] = "has_active_event";
  static constexpr char activeEvent[] = "active_event";  // -1: none

  static bool HasActiveEvent();
  static int GetCurrentEventType();
  static EventPrefsType ActivateEvent(EventPrefsType type);
  static void SetActiveHasEventPref(bool active);
  static void DeactivateEvents();
  static void ClearEventPrefs();

 private:
  void Awake() override;
};

}  // namespace rimshot
