/*
 * Tests every frame, so an effect that something else switches on during scheme 0 goes off again
 * at the next update; nothing here switches it back on.
 */
#include "presentation/schemes/scheme_additional.h"

#include "engine/core/type.h"
#include "engine/render/particle_system.h"
#include "match/gameplay_manager.h"

namespace rimshot {

void SchemeAdditional::Describe(Type<SchemeAdditional>& type) {
  type.Field("toDisable", &SchemeAdditional::toDisable);
  type.Field("initted", &SchemeAdditional::initted);
}

void SchemeAdditional::Update() {
  if (initted || GameplayManager::Instance()->schemeN != 0) return;
  for (const auto& effect : toDisable) effect->SetActive(false);
}

}  // namespace rimshot
