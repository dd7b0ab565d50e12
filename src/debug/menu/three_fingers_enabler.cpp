/*
 * Toggles the debug panel and what goes with it: the pause, the stored variables and the two
 * signals. GoChange is the one switch, reached from Start or as a described action, and it keeps
 * the private flag and the global one equal. Update only decides whether the opening button is
 * visible.
 */
#include "debug/menu/three_fingers_enabler.h"

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "match/gameplay_manager.h"
#include "shell/persistence/singleton_playerprefs.h"

namespace rimshot {
namespace {

struct DebugPanelState {
  bool shown = false;
};

}  // namespace

void ThreeFingersEnabler::Describe(Type<ThreeFingersEnabler>& type) {
  type.Field("pauseInMenu", &ThreeFingersEnabler::pauseInMenu);
  type.Field("saveStartEnd", &ThreeFingersEnabler::saveStartEnd);
  type.Field("menuOpenedStart", &ThreeFingersEnabler::menuOpenedStart);
  type.Field("opener", &ThreeFingersEnabler::opener);
  type.Action("GoChange", &ThreeFingersEnabler::GoChange);
}

bool& ThreeFingersEnabler::menuEnabled() { return Global<DebugPanelState>().shown; }

void ThreeFingersEnabler::Start() {
  menuEnabled() = false;
  if (menuOpenedStart) GoChange();
  menuOpenedStart = false;
}

void ThreeFingersEnabler::Update() {
  if (!opener) return;
  const GameplayManager* match = GameplayManager::Instance();
  opener->SetActive(active || (match && match->started && !match->ended));
}

void ThreeFingersEnabler::GoChange() {
  // The test applies to opening alone, so an open panel can be closed in any state of the round.
  if (!active && !GameplayManager::Instance()->started) return;
  menuEnabled() = active = !active;
  object().Children().at(0)->SetActive(active);
  // The scale is saved before it is set to 0, so a game running at 0.5 returns to 0.5 on closing.
  if (pauseInMenu && active) t0 = Time::Scale();
  if (pauseInMenu) Time::SetScale(active ? 0 : t0);
  (active ? onActivate : onDeactivate).Emit();
  if (saveStartEnd)
    active ? SingletonPlayerprefs::Instance()->LoadData() : SingletonPlayerprefs::Instance()->SaveData();
}

}  // namespace rimshot
