/*
 * Adds the camera, effect, scheme and scenery types to the registry it is given, with one Add call
 * for each of these groups.
 */
#include "presentation/court_types.h"

#include "engine/core/type.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/camera_mover.h"
#include "presentation/camera/shake_transform.h"
#include "presentation/court/followers.h"
#include "presentation/court/scheme_switch.h"
#include "presentation/court/score_board_layout.h"
#include "presentation/court/skyline.h"
#include "presentation/effects/decorations.h"
#include "presentation/effects/fly_tweener.h"
#include "presentation/schemes/color_scheme.h"
#include "presentation/schemes/scheme_additional.h"

namespace rimshot {

// CameraMover is not listed: it has no Describe of its own, and the class derived from it,
// CameraThirdPerson, is added instead.
void RegisterCourtTypes(TypeRegistry& types) {
  types.Add<CameraController, CameraThirdPerson, ShakeTransform, ShakeTransformEventData>();
  types.Add<AlwaysRotate, FlyTweener, SinRotator, TextPosChanger, TweenAnim>();
  types.Add<ColorSchemePattern, ColorSchemeSO, RefConnector, SchemeAdditional>();
  types.Add<BlobShadow, PlateBacking, RingTilt, SchemeSwitch, ScoreBoardLayout, Skyline>();
}

}  // namespace rimshot
