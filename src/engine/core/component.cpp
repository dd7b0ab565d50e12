/*
 * Passes what concerns the whole object on to the `GameObject`, and enabling and routines on to
 * the global `World`.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/global.h"
#include "engine/core/world.h"

namespace rimshot {

Transform& Component::transform() const { return object_->transform(); }
RectTransform& Component::rect() const { return object_->rect(); }
const std::string& Component::name() const { return object_->name; }
void Component::SetActive(bool active) const { object_->SetActive(active); }

void Behaviour::SetEnabled(bool enabled) {
  // Syncs only on a real change and once `awake_` is set; until then the flag is merely stored.
  if (std::exchange(enabled_, enabled) != enabled && awake_) Global<World>().Sync(*this);
}

// `Alive` is tested before `object()`, so an expired component does not reach for its object.
bool Behaviour::ActiveAndEnabled() const { return enabled_ && Alive() && object().ActiveInHierarchy(); }

Ref<RunningRoutine> Behaviour::StartRoutine(Routine routine) {
  return Global<World>().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutines() { Global<World>().StopRoutines(*this); }

}  // namespace rimshot
