#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw_context.h"

namespace rimshot {

/// A perspective view along its object's z. Viewport points are fractions of the picture and screen points
/// its pixels, both from the bottom left; their z is the distance in front of the camera.
class Camera : public Behaviour {
 public:
  static void Describe(Type<Camera>& type);

  /// The first camera that is active and enabled; none when there is none.
  static Camera* Main();

  float Aspect() const;
  View GetView() const;

  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;

  float fieldOfView = 60;  // vertical, in degrees
  float nearClipPlane = 2;
  float farClipPlane = 200;
  int depth = 0;               // cameras are drawn from the least to the greatest
  unsigned cullingMask = ~0u;  // a bit for each layer that it sees
  /// Fills the picture first. A camera whose scene covers all of it does without.
  std::optional<Color> background;
  /// The renderer orders at which it hands what it has drawn so far to the rasteriser, whose threads fill
  /// that while the rest is being prepared: best where a large part of the picture is finished.
  std::vector<int> handOvers;

 private:
  Vec2 SizeAt(float distance) const;
};

}  // namespace rimshot
