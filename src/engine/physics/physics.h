#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/contacts.h"

namespace rimshot {

class RigidBody;
class Simulation;
class TypeRegistry;

struct RaycastHit {
  Ref<GameObject> object;
  Vec3 point;
  Vec3 normal;
  float distance;
};

inline constexpr unsigned kAllLayers = ~0u;
inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// The physical world of the loaded scenes. The same scenes and calls give the same motion, whatever was
/// loaded before.
class Physics {
 public:
  Physics();
  ~Physics();

  static Vec3 Gravity();

  /// The nearest solid along the ray whose object's layer is a bit of `layerMask`.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                           unsigned layerMask = kAllLayers);
  /// All of them, each once, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                            unsigned layerMask = kAllLayers);
  /// The same among the planar solids, which the two above do not see.
  static std::vector<RaycastHit> RaycastAll2D(Vec2 origin, Vec2 direction, float maxDistance = kNoLimit,
                                              unsigned layerMask = kAllLayers);

  // The engine's steps: around a frame's fixed steps, and at the end of each.
  void BeginSteps() { ShowBodies(1); }
  void Step();
  void EndSteps();

 private:
  friend class Collider;
  friend class RigidBody;

  static std::vector<RaycastHit> Cast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                      bool planar);

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  /// Notes that the object's body or colliders have come or gone.
  void Refresh(GameObject& object);
  void ApplyChanges();
  void ShowBodies(float fraction);

  Vec3 gravity_{0, -9.81f, 0};
  std::vector<RigidBody*> bodies_;  // the enabled ones, ancestors first
  std::vector<Ref<GameObject>> changed_;
  std::unique_ptr<Simulation> simulation_;  // none while there is nothing in it
  ContactTracker contacts_;
};

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace rimshot
