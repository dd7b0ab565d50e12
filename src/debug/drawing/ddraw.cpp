/*
 * Keeps a list of timed shapes and redraws them as debug lines each frame until their life runs
 * out. The static draw calls settle colour and life and end in DrawSomething, which stores the
 * shape on the singleton, and LateUpdate ages, draws and removes the stored shapes. Cast shows a
 * ray query through the same calls, while ControlNumber keeps histories of numbers apart from the
 * shapes.
 */
#include "debug/drawing/ddraw.h"

#include "engine/core/time.h"
#include "engine/render/debug_lines.h"
#include "framework/helpers/framework_extensions.h"

namespace rimshot {
namespace {

using DType = DDraw::DebugObject::DType;

constexpr float kCurveStep = 0.01f;

/// Draws one shape's lines for one frame.
struct Strokes {
  void Line(Vec3 from, Vec3 to) const { DebugLines::Add(from, to, color, seconds); }

  /// An octahedron with its axes.
  void Point(Vec3 at) const {
    // Three axes, eight edges from the poles to the ring and four edges round the ring make 15
    // lines, with each tip `pointSize` from the centre.
    const Vec3 x(DDraw::pointSize, 0, 0), y(0, DDraw::pointSize, 0), z(0, 0, DDraw::pointSize);
    for (Vec3 axis : {x, y, z}) Line(at - axis, at + axis);
    for (Vec3 pole : {y, -y}) {
      for (Vec3 tip : {-x, x, z, -z}) Line(at + pole, at + tip);
    }
    for (Vec3 side : {-x, x}) {
      for (Vec3 tip : {z, -z}) Line(at + side, at + tip);
    }
  }

  void Arrow(Vec3 from, Vec3 to, float headLength, float cavity, float halfWidth) const {
    Line(from, to);
    const Vec3 along = Normalized(to - from);
    const Vec3 level = Normalized(glm::cross(Vec3(0, 1, 0), along));
    // For an arrow straight up or down the cross product is zero. Without the x axis in its place,
    // `up` would be zero as well and the head would collapse onto the shaft.
    const Vec3 right = level == Vec3(0) ? Vec3(1, 0, 0) : level;
    const Vec3 up = glm::cross(along, right);
    // The head has four barbs, each joined to the tip and to a second apex on the shaft. With
    // length 1, cavity 0.8 and half width 0.3, the barbs end 1 behind the tip and 0.3 off the
    // shaft, and the inner apex lies 0.8 behind the tip.
    for (Vec3 apex : {to, to - along * cavity}) {
      for (Vec3 side : {up, right, -up, -right}) Line(apex, to - along * headLength + side * halfWidth);
    }
  }

  Color color;
  float seconds;
};

// A pen without a life gets 0.95 of the frame time, so that one Update uses it up. At a steady
// 0.02 s a frame, 0.019 falls to -0.001 as the shape is drawn, and the next Update ends it.
void Queue(DType type, DebugEnd from, DebugEnd to, const DebugPen& pen, Color defaultColor) {
  DDraw::DrawSomething(type, from.anchor, from.point, to.anchor, to.point, pen.color.value_or(defaultColor),
                       pen.existTime.value_or(Time::Delta() * DDraw::dtRedux));
}

}  // namespace

void DDraw::DebugObject::Create(DType dtype, float existTime) {
  timeLeft = existTime;
  type = dtype;
}

bool DDraw::DebugObject::Update(float delta) {
  // The time is tested before it is reduced, so a shape with a life of 0 is still drawn at least
  // once. A shape that follows a transform ends early when that transform is gone, as its local
  // point can no longer be placed.
  if (timeLeft < 0 || (localFrom && !from) || (localTo && !to)) return false;
  timeLeft -= delta;
  const Vec3 start = localFrom ? from->TransformPoint(fromPos) : fromPos;
  const Vec3 end = localTo ? to->TransformPoint(toPos) : toPos;
  // The lines last only for this frame's delta, because a shape that lives on adds them again next
  // frame, from wherever its ends are by then.
  const Strokes strokes{color, delta};
  switch (type) {
    case DType::Point: strokes.Point(start); break;
    case DType::Line: strokes.Line(start, end); break;
    case DType::Arrow: strokes.Arrow(start, end, arrowLength, arrowCavity, arrowHeight); break;
    // Here `toPos` is a direction and not a point, so it is only rotated. TransformPoint would add
    // the transform's position to it.
    case DType::Direction:
      strokes.Arrow(start, start + (localTo ? to->Rotation() * toPos : toPos) * directionLength,
                    directionArrowLength, directionArrowCavity, directionArrowHeight);
      break;
  }
  return true;
}

void DDraw::DrawSomething(DebugObject::DType dtype, const Transform* from, Vec3 fromPos, const Transform* to,
                          Vec3 toPos, Color color, float existTime) {
  const Ref<DDraw> self = Instance();
  if (!self) return;
  auto shape = std::make_unique<DebugObject>(DebugObject{
      dtype, color, from && from->Alive(), to && to->Alive(), from, to, fromPos, toPos, existTime});
  self->objects = FrameworkExtensions::AddOrPopulate(std::move(self->objects), std::move(shape));
}

void DDraw::DrawLine(End from, End to, Pen pen) { Queue(DType::Line, from, to, pen, defaultColorLine); }
void DDraw::DrawArrow(End from, End to, Pen pen) { Queue(DType::Arrow, from, to, pen, defaultColorArrow); }
void DDraw::DrawPoint(End from, Pen pen) { Queue(DType::Point, from, Vec3(), pen, defaultColorPoint); }

void DDraw::DrawDirection(Vec3 direction, End from, Pen pen, bool local) {
  End heading = Normalized(direction);
  // The heading borrows the anchor for its rotation. Without it the arrow still starts from the
  // moving end, but points along world axes.
  if (local) heading.anchor = from.anchor;
  Queue(DType::Direction, from, heading, pen, defaultColorDirection);
}

DDraw::Hits DDraw::Cast(Ray ray, const RayPen& pen, Query query) {
  // `ray` is a copy, so flattening it leaves the caller's ray alone and puts the drawing in the
  // plane as well.
  if (query.planar) ray.origin.z = ray.direction.z = 0;
  Hits hits = query.planar ? Physics::RaycastAll2D(ray.origin, ray.direction, ray.maxDistance, ray.layerMask)
                           : Physics::RaycastAll(ray.origin, ray.direction, ray.maxDistance, ray.layerMask);
  // The split below is taken from the front hit, so both this cut and the drawing rely on the hits
  // coming nearest first.
  if (!query.all && !hits.empty()) hits.resize(1);

  const Color hit = pen.colorHit.value_or(defaultColorRaycast);
  const Color miss =
      pen.colorMiss.value_or(pen.colorHit ? FrameworkExtensions::Reverse(hit) : defaultColorRaycastMiss);
  // With an empty pen, a miss is opaque red, and a hit is cyan up to the split and red at alpha
  // 0.05 beyond it.
  const Color afterHit =
      pen.colorAfterHit.value_or(pen.colorMiss ? miss : miss.WithAlpha(defaultColorRaycastAfterHit.a));
  const Vec3 end = ray.origin + ray.direction * ray.maxDistance;
  if (hits.empty()) {
    DrawLine(ray.origin, end, {miss, pen.existTime});
    return hits;
  }
  // With a unit direction, a range of 10 and a first hit at 4, the hit colour covers 0 to 4 and
  // the fainter part 4 to 10.
  const Vec3 split = ray.origin + ray.direction * hits.front().distance;
  DrawLine(ray.origin, split, {hit, pen.existTime});
  DrawLine(split, end, {afterHit, pen.existTime});
  if (query.addHitPoint) {
    for (const RaycastHit& each : hits) DrawPoint(each.point, {pen.colorPoint, pen.existTime});
  }
  return hits;
}

int DDraw::GetNumberCurveID(const Component& mono) {
  const Ref<DDraw> self = Instance();
  for (int id = 0; self && id < std::ssize(self->curves); ++id) {
    if (self->curves[id] && self->curves[id]->mono == &mono) return id;
  }
  return -1;
}

void DDraw::ControlNumber(const Component& mono, float number, int index, bool timeSinceStartup) {
  const Ref<DDraw> self = Instance();
  if (!self) return;
  if (GetNumberCurveID(mono) < 0) {
    self->curves = FrameworkExtensions::AddOrPopulate(std::move(self->curves),
                                                      std::make_unique<NumberCurves>(NumberCurves{&mono}));
  }
  // Looked up again, because a new entry may have gone into an empty slot instead of the end.
  std::vector<Curve>& watched = self->curves[GetNumberCurveID(mono)]->curves;
  // One call adds at most one curve, so indexes must be introduced in order: with one curve
  // present, index 1 adds the second, but index 3 makes `at` throw. The new curve starts with one
  // key, which `back` below needs.
  if (index >= std::ssize(watched)) watched.push_back({{Curve::Key{}}});
  std::vector<Curve::Key>& keys = watched.at(index).keys;
  const float time = timeSinceStartup ? static_cast<float>(Time::RealNow()) : keys.back().time + kCurveStep;
  // Keeps the keys sorted by time, with a new key after those of the same time.
  keys.insert(std::ranges::upper_bound(keys, time, {}, &Curve::Key::time), {time, number});
}

void DDraw::LateUpdate() {
  const float delta = Time::Delta();
  // Runs from the back, so that an erase only shifts slots already visited. Empty slots are passed
  // over and stay.
  for (auto index = std::ssize(objects) - 1; index >= 0; --index) {
    if (objects[index] && !objects[index]->Update(delta)) objects.erase(objects.begin() + index);
  }
}

}  // namespace rimshot
