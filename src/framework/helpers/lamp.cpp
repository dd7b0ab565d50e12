/*
 * Stores a flash colour computed from a hue, together with its time.
 */
#include "framework/helpers/lamp.h"

#include "engine/core/time.h"

namespace rimshot {

void Lamp::Flash(float hue) {
  // Hue 0 gives (1, 0, 0) and hue 0.5 gives (0, 1, 1).
  const Vec3 rgb =
      glm::clamp(glm::abs(glm::fract(hue + Vec3(1, 2.f / 3, 1.f / 3)) * 6.f - 3.f) - 1.f, 0.f, 1.f);
  flash_ = {rgb.x, rgb.y, rgb.z, 1};
  flashedAt_ = Time::Now();
}

}  // namespace rimshot
