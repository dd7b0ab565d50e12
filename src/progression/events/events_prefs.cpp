/*
 * Keeps the older record of a running event in two Prefs keys, a flag and a kind, which
 * ActivateEvent and DeactivateEvents change together.
 */
#include "progression/events/events_prefs.h"

#include "engine/platform/prefs.h"

namespace rimshot {

namespace {
// The enum's kinds start at 0, so -1 can't clash with Christmas.
constexpr int kNoEvent = -1;
}  // namespace

void EventsPrefs::Awake() {
  // Fills in missing keys only; a stored event is kept.
  if (!Prefs::HasKey(hasActiveEvent)) Prefs::SetInt(hasActiveEvent, 0);
  if (!Prefs::HasKey(activeEvent)) Prefs::SetInt(activeEvent, kNoEvent);
}

bool EventsPrefs::HasActiveEvent() { return Prefs::GetInt(hasActiveEvent) == 1; }

int EventsPrefs::GetCurrentEventType() { return Prefs::GetInt(activeEvent, kNoEvent); }

EventPrefsType EventsPrefs::ActivateEvent(EventPrefsType type) {
  SetActiveHasEventPref(true);
  Prefs::SetInt(activeEvent, static_cast<int>(type));
  return type;
}

void EventsPrefs::SetActiveHasEventPref(bool active) { Prefs::SetInt(hasActiveEvent, active ? 1 : 0); }

void EventsPrefs::DeactivateEvents() {
  SetActiveHasEventPref(false);
  Prefs::SetInt(activeEvent, kNoEvent);
}

void EventsPrefs::ClearEventPrefs() {
  Prefs::DeleteKey(hasActiveEvent);
  Prefs::DeleteKey(activeEvent);
}

}  // namespace rimshot
