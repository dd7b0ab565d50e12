#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

/// Lays its first four children (bottom, right, top, left) along the lines where the edges of the camera's
/// view meet a surface. That surface must come earlier in the scene, so that it is there when this wakes.
class SetBorders : public Behaviour {
 public:
  static void Describe(Type<SetBorders>& type);

  /// Where the segment meets the surface; the world's origin when it does not.
  Vec3 GetPosOnPlane(Vec3 start, Vec3 end) const;

  unsigned planeMask = 0;  // the layers of the surface

 private:
  void Awake() override;
};

}  // namespace rimshot
