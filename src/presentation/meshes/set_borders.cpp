/*
 * Lays child objects along the edges of what the camera sees of a surface. `Awake` casts a ray
 * through each corner of the view, collects the points hit, and stretches one child between each
 * point and the next. It happens once, so later moves of the camera are not followed.
 */
#include "presentation/meshes/set_borders.h"

#include <array>

#include "engine/core/type.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "framework/helpers/helper.h"

namespace rimshot {
namespace {

// Listed round the edge of the view, so that neighbours in the list share a side.
constexpr std::array kViewportCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
constexpr float kNearDepth = 1, kFarDepth = 100;
constexpr float kTilt = 30;
constexpr Color kCyan = Color::Hex(0x00FFFF), kRed = Color::Hex(0xFF0000);

void LayAlong(Transform& border, Vec3 from, Vec3 to) {
  border.SetPosition((from + to) / 2.f);
  border.SetRotation(Helper::RotToTar(from, to) * AngleAxis(kTilt, {1, 0, 0}));
  // Twice the length of the side, with the child's own y and z scale kept.
  border.SetLocalScale({2 * glm::distance(from, to), border.LocalScale().y, border.LocalScale().z});
  // Has to come last: the half unit down is in the border's own space, so it depends on the
  // rotation and scale set above.
  border.SetPosition(border.TransformPoint({0, -0.5f, 0}));
}

}  // namespace

void SetBorders::Describe(Type<SetBorders>& type) { type.Field("planeMask", &SetBorders::planeMask); }

Vec3 SetBorders::GetPosOnPlane(Vec3 start, Vec3 end) const {
  DebugLines::Add(start, end, kCyan);
  const auto hit = Physics::Raycast(start, end - start, glm::distance(start, end), planeMask);
  // A ray that meets nothing in `planeMask` gives the origin.
  return hit ? hit->point : Vec3();
}

void SetBorders::Awake() {
  const Ref<Camera> camera = Camera::Main();
  std::vector<Vec3> points;
  for (const Vec2& corner : kViewportCorners) {
    const Vec3 near = camera->ViewportToWorldPoint({corner, kNearDepth});
    const Vec3 far = camera->ViewportToWorldPoint({corner, kFarDepth});
    DebugLines::Add(near, far, kCyan, 1);
    Helper::DrawPointZ(points.emplace_back(GetPosOnPlane(near, far)), kRed, 2);
  }
  const auto& borders = object().Children();
  // Children beyond the fourth are left alone, and with fewer some sides get none. The remainder
  // closes the loop: side 3 runs from point 3 back to point 0.
  for (std::size_t side = 0; side < std::min(borders.size(), points.size()); ++side) {
    LayAlong(borders[side]->transform(), points[side], points[(side + 1) % points.size()]);
  }
}

}  // namespace rimshot
