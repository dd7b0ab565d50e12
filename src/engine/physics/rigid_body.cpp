/*
 * Keeps a body's simulated pose and its transform in agreement. `previous_` and `pose_` are the
 * two ends of the last step, and `shown_` is what `Show` last wrote; a transform that differs from
 * it has been moved from outside, which `PickUp` takes over. `BeginStep` opens a step, the
 * simulation then moves `pose_`, and `Show` writes the result out. `SpringJoint` reads the same
 * poses during the step.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/physics.h"

namespace rimshot {

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Field("kinematic", &RigidBody::kinematic_);
  type.Field("velocity", &RigidBody::velocity);
  type.Field("mass", &RigidBody::mass);
  type.Field("inertia", &RigidBody::inertia);
  type.Field("drag", &RigidBody::drag);
  type.Field("angularDrag", &RigidBody::angularDrag);
  type.Field("moves", &RigidBody::moves);
  type.Field("turns", &RigidBody::turns);
  type.Field("useGravity", &RigidBody::useGravity);
  type.Field("interpolate", &RigidBody::interpolate);
}

Vec3 RigidBody::Position() {
  PickUp();
  return pose_.position;
}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic && !kinematic_) velocity = angularVelocity = {};
  kinematic_ = kinematic;
}

void RigidBody::SetIgnoring(RigidBody& other, bool ignoring) {
  std::erase_if(ignored_, [&](const RigidBody* each) { return !each || each == &other; });
  if (ignoring) ignored_.push_back(&other);
}

bool RigidBody::Ignores(const RigidBody& other) const {
  return std::ranges::any_of(ignored_, [&](const RigidBody* each) { return each == &other; });
}

void RigidBody::OnEnable() { Global<Physics>().Add(*this); }

void RigidBody::OnDisable() { Global<Physics>().Remove(*this); }

void RigidBody::PickUp() {
  if (const Vec3 position = transform().Position(); position != shown_.position) {
    // Setting all three makes it a jump, with no blending from the old place and no speed for a
    // kinematic body.
    previous_.position = pose_.position = shown_.position = position;
  }
  if (const Quat rotation = transform().Rotation(); rotation != shown_.rotation) {
    previous_.rotation = pose_.rotation = shown_.rotation = rotation;
  }
}

void RigidBody::BeginStep() {
  PickUp();
  previous_ = pose_;
  // The target counts for one step: in the next, `previous_` catches up and a kinematic body's
  // speed is zero again.
  if (moveTo_) pose_.position = *std::exchange(moveTo_, {});
}

void RigidBody::Show(float fraction) {
  // At rest, a kinematic body belongs to its transform and so follows its parent.
  if (kinematic_ && previous_ == pose_ && shown_ == pose_) return;
  const bool between = interpolate && fraction < 1;
  transform().SetPosition(between ? Lerp(previous_.position, pose_.position, fraction) : pose_.position);
  transform().SetRotation(between ? Lerp(previous_.rotation, pose_.rotation, fraction) : pose_.rotation);
  // Read back rather than copied, so that rounding in the transform does not look like a move.
  shown_ = {transform().Position(), transform().Rotation()};
}

void SpringJoint::Describe(Type<SpringJoint>& type) {
  type.Field("connected", &SpringJoint::connected, Required);
  type.Field("stiffness", &SpringJoint::stiffness);
  type.Field("damping", &SpringJoint::damping);
}

void SpringJoint::SetAnchor(Vec3 worldPoint) {
  // The conjugate undoes the rotation, giving the offset in the axes of `connected`; `ForceOn`
  // turns it back.
  restOffset_ = glm::conjugate(connected->transform().Rotation()) * (worldPoint - connected->Position());
}

Vec3 SpringJoint::ForceOn(const RigidBody& body) const {
  if (!connected) return {};
  const RigidBody::Pose& anchor = connected->pose_;
  // `MovePosition` leaves `velocity` alone, so a kinematic anchor's speed comes from its last two
  // poses.
  const Vec3 anchorVelocity = connected->kinematic_
                                  ? (anchor.position - connected->previous_.position) / Time::kFixedDelta
                                  : connected->velocity;
  const Vec3 stretch = body.pose_.position - (anchor.position + anchor.rotation * restOffset_);
  // Along one axis, stiffness 10, stretch 0.5, damping 0.2 and a relative speed of 1 give -5 - 0.2
  // = -5.2.
  return -stiffness * stretch - damping * (body.velocity - anchorVelocity);
}

}  // namespace rimshot
