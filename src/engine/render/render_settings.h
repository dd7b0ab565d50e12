#pragma once

#include "engine/core/color.h"

namespace rimshot {

/// The light and air that all meshes share: `Global<RenderSettings>()`.
struct RenderSettings {
  // Lit surfaces are multiplied by these, according to whether they face up, sideways or down.
  Color ambientSkyColor = kWhite;
  Color ambientEquatorColor = kWhite;
  Color ambientGroundColor = kWhite;

  // Fog grows evenly between two distances from the camera, from nothing to its density (0..1).
  Color fogColor = kWhite;
  float fogDensity = 0;
  float fogStartDistance = 0;
  float fogEndDistance = 100;
};

}  // namespace rimshot
