#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"

// Private to engine/physics.
namespace rimshot {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// Bullet's copy of an object's solid colliders, or of its triggers. The components own the state: it is
/// pushed before each step and pulled after, so a mirror can be rebuilt at any time.
class Mirror {
 public:
  Mirror(btDynamicsWorld& world, GameObject& object, bool trigger);
  Mirror(const Mirror&) = delete;
  ~Mirror();

  static const Mirror& Of(const btCollisionObject* object) {
    return *static_cast<const Mirror*>(object->getUserPointer());
  }

  GameObject* object() const { return object_; }
  bool trigger() const { return trigger_; }
  bool planar() const { return planar_; }
  bool HasShapes() const { return !shapes_.empty(); }
  bool Meets(const Mirror& other) const;

  /// Brings shape and pose up to date.
  void Place();
  void PushMotion(Vec3 gravity);
  void Pull();

 private:
  /// What cannot change without making the Bullet body anew.
  struct Build {
    Vec3 scale;
    float mass = 0;  // 0 unless dynamic
    Vec3 inertia;
    bool operator==(const Build&) const = default;
  };

  btTransform InBullet(Vec3 position, const Quat& rotation) const;
  Build Wanted() const;
  void Rebuild();
  btCollisionShape* MakeShape();
  bool Dynamic() const { return built_.mass > 0; }

  btDynamicsWorld& world_;
  Ref<GameObject> object_;
  Ref<RigidBody> body_;
  Ref<SpringJoint> spring_;
  bool trigger_;
  bool planar_ = false;
  std::vector<Ref<Collider>> colliders_;
  Build built_;
  std::vector<Shape> shapes_;
  std::vector<std::unique_ptr<btCollisionShape>> bulletShapes_;
  std::optional<btRigidBody> bullet_;
};

}  // namespace rimshot
