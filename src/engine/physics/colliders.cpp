/*
 * Turns the fields of colliders into `Shape` primitives for the physics. Switching a collider on
 * or off refreshes its whole object, and `AddShapes` appends what the collider contributes, with
 * its center and any dimensions already scaled. `Describe` names the fields, the derived types
 * building on those of `Collider`.
 */
#include "engine/physics/colliders.h"

#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/physics/physics.h"

namespace rimshot {
namespace {

// A sphere or ring cannot stretch unevenly, so it grows by the largest factor: scale (1, 2, 3)
// triples it.
float Largest(Vec3 scale) { return std::max({scale.x, scale.y, scale.z}); }

}  // namespace

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::center);
  type.Field("trigger", &Collider::trigger);
  type.Field("friction", &Collider::friction);
  type.Field("restitution", &Collider::restitution);
}

void Collider::OnEnable() { Global<Physics>().Refresh(object()); }

void Collider::OnDisable() { Global<Physics>().Refresh(object()); }

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Extends<Collider>();
  type.Field("radius", &SphereCollider::radius);
}

void SphereCollider::AddShapes(std::vector<Shape>& shapes, Vec3 scale) const {
  shapes.push_back({Shape::Kind::Sphere, center * scale, {}, Vec3(radius * Largest(scale))});
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Extends<Collider>();
  type.Field("radius", &CapsuleCollider::radius);
  type.Field("length", &CapsuleCollider::length);
}

void CapsuleCollider::AddShapes(std::vector<Shape>& shapes, Vec3 scale) const {
  // Radius 0.5 and length 1 under scale (1, 2, 3) give radius 1.5 and length 2. The length leaves
  // out the caps, which grow with the radius alone.
  const Vec3 size(radius * std::max(scale.x, scale.z), length * scale.y, 0);
  shapes.push_back({Shape::Kind::Capsule, center * scale, {}, size});
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Extends<Collider>();
  type.Field("size", &BoxCollider::size);
}

void BoxCollider::AddShapes(std::vector<Shape>& shapes, Vec3 scale) const {
  shapes.push_back({Shape::Kind::Box, center * scale, {}, size * scale});
}

void BoxCollider2D::AddShapes(std::vector<Shape>& shapes, Vec3 scale) const {
  constexpr float kDepth = 100;  // so that the shortest way out of another box is never along z
  shapes.push_back({Shape::Kind::Box, center * scale, {}, {Vec2(size * scale), kDepth}});
}

void PlaneCollider::AddShapes(std::vector<Shape>& shapes, Vec3 scale) const {
  shapes.push_back({Shape::Kind::Plane, center * scale});
}

void RingCollider::Describe(Type<RingCollider>& type) {
  type.Extends<Collider>();
  type.Field("radius", &RingCollider::radius);
  type.Field("tube", &RingCollider::tube);
  type.Field("segments", &RingCollider::segments);
}

void RingCollider::AddShapes(std::vector<Shape>& shapes, Vec3 scale) const {
  const float factor = Largest(scale);
  // The length is the side of a polygon drawn around the circle, so neighbouring capsules meet at
  // its corners. With radius 0.5 and 12 segments it is 2 * 0.5 * tan(15°), about 0.27.
  const Vec3 size = Vec3(tube, 2 * radius * std::tan(kPi / segments), 0) * factor;
  // Capsules run along y. Tipped onto z, one is tangent to the ring at its starting point on the x
  // axis, and `turn` then carries position and direction round together.
  const Quat laidAlongZ = AngleAxis(90, {1, 0, 0});
  for (int segment = 0; segment < segments; ++segment) {
    const Quat turn = AngleAxis(360.f * segment / segments, {0, 1, 0});
    const Vec3 middle = center * scale + turn * Vec3(radius * factor, 0, 0);
    shapes.push_back({Shape::Kind::Capsule, middle, turn * laidAlongZ, size});
  }
}

}  // namespace rimshot
