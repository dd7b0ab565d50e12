#pragma once

#include <vector>

#include "engine/render/mesh/geometry.h"

namespace rimshot {

/// A prism along z, centred on an outline in the xy plane, with its rims rounded by `bevel`. With no depth it
/// is one flat face that looks towards -z.
Geometry Extrude(std::vector<Vec3> outline, float depth, float bevel, const Pigment& face,
                 const Pigment& side);

}  // namespace rimshot
