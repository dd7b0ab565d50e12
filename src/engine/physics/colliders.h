#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

/// One primitive in the space of its object, with the object's scale applied.
struct Shape {
  enum class Kind { Sphere, Capsule, Box, Plane };

  Kind kind;
  Vec3 center;
  Quat rotation;
  Vec3 size;  // sphere: x is the radius; capsule along y: x the radius, y the straight length; box: its edges
};

/// A solid or a trigger volume. The colliders of one object act as one; without a `RigidBody` on that object
/// they stand still. They follow the object's scale, but their fields are read only when they are enabled.
class Collider : public Behaviour {
 public:
  static void Describe(Type<Collider>& type);

  virtual void AddShapes(std::vector<Shape>& shapes, Vec3 scale) const = 0;
  /// Planar objects lie in the xy plane whatever their z, stay in it, and meet only each other.
  virtual bool Planar() const { return false; }

  Vec3 center;
  bool trigger = false;  // reports the solids that overlap it, and pushes nothing

  // Those of two touching objects multiply. An object has the values of its first solid collider.
  float friction = 0.5f;
  float restitution = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);
  void AddShapes(std::vector<Shape>& shapes, Vec3 scale) const override;

  float radius = 0.5f;
};

/// Along the local y axis.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  void AddShapes(std::vector<Shape>& shapes, Vec3 scale) const override;

  float radius = 0.5f;
  float length = 1;  // between the two caps
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  void AddShapes(std::vector<Shape>& shapes, Vec3 scale) const override;

  Vec3 size{1};
};

class CircleCollider2D : public SphereCollider {
 public:
  bool Planar() const override { return true; }
};

class BoxCollider2D : public BoxCollider {
 public:
  void AddShapes(std::vector<Shape>& shapes, Vec3 scale) const override;
  bool Planar() const override { return true; }
};

/// Everything below the object's local xz plane. It needs an object of its own, which never moves.
class PlaneCollider : public Collider {
 public:
  void AddShapes(std::vector<Shape>& shapes, Vec3 scale) const override;
};

/// A closed chain of capsules around the local y axis. Two chains of spheres would lock together.
class RingCollider : public Collider {
 public:
  static void Describe(Type<RingCollider>& type);
  void AddShapes(std::vector<Shape>& shapes, Vec3 scale) const override;

  float radius = 0.5f;  // to the middle of each capsule
  float tube = 0.1f;    // the capsules' radius
  int segments = 12;
};

}  // namespace rimshot
