/*
 * Turns screen touches into points in the world through the main camera, which `Start` looks up.
 * The base class offers the cursor as a source that its variable can call, and raises triggers
 * from its own `Update`. The subclasses decide how a touch becomes a 2D point: one at a fixed
 * depth, the other by a ray against colliders.
 */
#include "presentation/widgets/projection_clicker.h"

#include "engine/core/type.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "framework/input/input_helper.h"
#include "framework/triggers/trigger.h"
#include "framework/variables/instant_variable.h"

namespace rimshot {
namespace {

constexpr Color kBeforeHit = Color::Hex(0xFF0000);
constexpr Color kPastHit = Color::Hex(0x00FFFF);

}  // namespace

void TouchProjector::Describe(Type<TouchProjector>& type) {
  type.Field("onBegan", &TouchProjector::onBegan);
  type.Field("onEnded", &TouchProjector::onEnded);
  type.Field("cursorTarget", &TouchProjector::cursorTarget, Required);
}

void TouchProjector::Start() {
  _camera = Camera::Main();
  // The variable gets a function rather than a value, so `Update` has no need to push the cursor
  // into it.
  cursorTarget->instant.SetSource(*this, [this] { return GetCursorPos(); });
}

void TouchProjector::Update() {
  for (const Touch& touch : InputHelper::GetTouches()) {
    // Moves and holds raise nothing; they show only through the cursor.
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Ended) continue;
    const Vec2 point = Locate(touch);
    // Either trigger may be left unset, and its phase is then skipped.
    if (Vector2Trigger* trigger = touch.phase == TouchPhase::Began ? onBegan : onEnded)
      trigger->Raise(this, point);
  }
}

Vec3 TouchProjector::Project(const Touch& touch, float depth) const {
  return _camera->ScreenToWorldPoint({touch.position, depth});
}

Vec3 TouchProjector::GetCursorWorldPos(float depth) const {
  const std::vector<Touch> touches = InputHelper::GetTouches();
  return touches.empty() ? Vec3() : Project(touches.front(), depth);
}

void ProjectionClicker::Describe(Type<ProjectionClicker>& type) {
  type.Extends<TouchProjector>();
  type.Field("distance", &ProjectionClicker::distance);
}

Vec2 ProjectionClicker::Locate(const Touch& touch) const {
  const Vec3 point = Project(touch, distance);
  DebugLines::Add(transform().Position(), point);
  return {point.x, point.z};
}

void ProjectionClicker2::Describe(Type<ProjectionClicker2>& type) {
  type.Extends<TouchProjector>();
  type.Field("axis", &ProjectionClicker2::axis);
  type.Field("planeMask", &ProjectionClicker2::planeMask);
  type.Field("distance0", &ProjectionClicker2::distance0);
  type.Field("distanceMax", &ProjectionClicker2::distanceMax);
}

Vec2 ProjectionClicker2::GetCursorPos() const {
  const Vec3 near = GetCursorWorldPos(distance0);
  const Vec3 far = GetCursorWorldPos(distanceMax);
  // Both points lie under the same touch, so the line between them is the line of sight through
  // the finger.
  const auto hit = Physics::Raycast(near, far - near, distanceMax - distance0, planeMask);
  DebugLines::Add(hit ? hit->point : near, far, kPastHit);
  // A miss gives (0, 0), the same as a hit at the origin, so a reader cannot tell the two apart.
  if (!hit) return {};
  DebugLines::Add(near, hit->point, kBeforeHit);
  // A hit at (3, 1, 7) gives (3, 7) for XZ and (3, 1) for XY.
  return {hit->point.x, axis == Axis::XZ ? hit->point.z : hit->point.y};
}

}  // namespace rimshot
