/*
 * Runs the fixed steps and ray casts over a simulation that is built when first needed. Objects
 * whose bodies come or go are merely noted in `changed_`; the next step or cast applies the notes
 * before it looks at the world. A step then lets the bodies take over moves by hand, simulates,
 * writes the new poses to the transforms and only then delivers contacts, so that listeners see
 * where things ended up.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"

namespace rimshot {
namespace {

// Also makes the default limit finite: infinity times a zero component of the direction would be
// NaN.
constexpr float kLongestRay = 1e4f;

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

Vec3 Physics::Gravity() { return Global<Physics>().gravity_; }

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           unsigned layerMask) {
  const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            unsigned layerMask) {
  return Cast(origin, direction, maxDistance, layerMask, false);
}

std::vector<RaycastHit> Physics::RaycastAll2D(Vec2 origin, Vec2 direction, float maxDistance,
                                              unsigned layerMask) {
  return Cast({origin, 0}, {direction, 0}, maxDistance, layerMask, true);
}

std::vector<RaycastHit> Physics::Cast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layerMask,
                                      bool planar) {
  Physics& physics = Global<Physics>();
  physics.ApplyChanges();
  const Vec3 end = origin + Normalized(direction) * std::clamp(maxDistance, 0.f, kLongestRay);
  if (!physics.simulation_ || end == origin) return {};
  // A body whose transform was moved since the last `Show` would otherwise be hit at its old
  // place.
  for (RigidBody* body : physics.bodies_) body->PickUp();
  std::vector<RaycastHit> hits = physics.simulation_->Cast(origin, end, layerMask, planar);
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

void Physics::Step() {
  ApplyChanges();
  for (RigidBody* body : bodies_) body->BeginStep();
  if (simulation_) simulation_->Step(gravity_, contacts_);
  ShowBodies(1);
  contacts_.Deliver();
}

void Physics::EndSteps() { ShowBodies(Time::FixedFraction()); }

void Physics::Add(RigidBody& body) {
  // Goes in before its first descendant: a parent enabled after its child turns [child] into
  // [parent, child].
  const auto firstBelow = std::ranges::find_if(
      bodies_, [&](const RigidBody* other) { return other->object().IsUnder(body.object()); });
  bodies_.insert(firstBelow, &body);
  Refresh(body.object());
}

void Physics::Remove(RigidBody& body) {
  std::erase(bodies_, &body);
  Refresh(body.object());
}

void Physics::Refresh(GameObject& object) {
  // Spares only immediate repeats; others do no harm, as `Simulation::Add` passes over an object
  // that it already has.
  if (changed_.empty() || changed_.back() != &object) changed_.push_back(&object);
}

void Physics::ApplyChanges() {
  if (changed_.empty()) return;
  // Old mirrors go first, or `Simulation::Add` would keep them and miss the change.
  if (simulation_) simulation_->Drop(changed_);
  // Starting afresh keeps the last scene's leftovers out of the order in which contacts are solved.
  if (simulation_ && simulation_->Empty()) simulation_.reset();
  for (GameObject* object : changed_) {
    if (!object || !object->ActiveInHierarchy()) continue;
    if (!simulation_) simulation_ = std::make_unique<Simulation>();
    simulation_->Add(*object);
  }
  changed_.clear();
}

void Physics::ShowBodies(float fraction) {
  // All of them look before any is written, or a child would take its parent's motion for a move by hand.
  for (RigidBody* body : bodies_) body->PickUp();
  // Writing a parent carries its children's transforms along, so a child that moves by itself has
  // to be written later, as the order of `bodies_` ensures.
  for (RigidBody* body : bodies_) body->Show(fraction);
}

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<RigidBody, SpringJoint, SphereCollider, CapsuleCollider, BoxCollider, PlaneCollider, RingCollider,
            CircleCollider2D, BoxCollider2D>();
}

}  // namespace rimshot
