/*
 * Adds the debug types to the registry that the caller passes in, and keeps no state of its own.
 */
#include "debug/types.h"

#include "debug/drawing/ddraw.h"
#include "debug/markers.h"
#include "debug/menu/debug_menu.h"
#include "debug/menu/three_fingers_enabler.h"
#include "debug/validation/scene_validator.h"
#include "engine/core/type.h"

namespace rimshot {

void RegisterDebugTypes(TypeRegistry& types) {
  types.Add<DDraw, DebugMenu, ThreeFingersEnabler, SceneValidator>();
  types.Add<AutoDebugMenu, PhotoCamera, SliceHandler, TemplateConnectionRecovery>();
}

}  // namespace rimshot
