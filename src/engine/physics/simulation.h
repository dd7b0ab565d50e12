#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/physics.h"

// Private to engine/physics.
namespace rimshot {

class Mirror;

/// One Bullet world, with a mirror of each physical object.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void Add(GameObject& object);
  /// Forgets these objects, and all that have been destroyed.
  void Drop(std::span<const Ref<GameObject>> objects);
  bool Empty() const { return mirrors_.empty(); }

  void Step(Vec3 gravity, ContactTracker& contacts);
  std::vector<RaycastHit> Cast(Vec3 from, Vec3 to, unsigned layerMask, bool planar);

 private:
  struct Bullet;

  void Report(ContactTracker& contacts);

  std::unique_ptr<Bullet> bullet_;
  std::vector<std::unique_ptr<Mirror>> mirrors_;
};

}  // namespace rimshot
