#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

/// Lets physics move its object, with the colliders on that same object. Within fixed steps the transform
/// holds the simulated pose; for the rest of the frame, one between the last two steps. Moving the transform
/// or an ancestor, by hand or by tween, puts the body there and keeps its velocity.
class RigidBody : public Behaviour {
 public:
  static void Describe(Type<RigidBody>& type);

  /// The simulated position, which is up to one step ahead of the transform's.
  Vec3 Position();

  /// A kinematic body pushes others but moves only when told to. Becoming one stops it.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  /// Takes a kinematic body there over the next step, so that it has a speed when it meets others.
  void MovePosition(Vec3 position) { moveTo_ = position; }

  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

  /// While either of two bodies ignores the other, they pass through each other.
  void SetIgnoring(RigidBody& other, bool ignoring);
  bool Ignores(const RigidBody& other) const;

  Vec3 velocity;
  Vec3 angularVelocity;  // radians per second
  float mass = 1;
  Vec3 inertia;    // about the local axes; zero: from the colliders
  float drag = 0;  // speed falls as e^(-drag x seconds)
  float angularDrag = 0.05f;
  Vec3 moves{1};  // 1 for each world axis that it may move along, else 0
  Vec3 turns{1};  // the same for turning about them
  bool useGravity = true;
  bool interpolate = true;

 private:
  friend class Physics;
  friend class SpringJoint;
  friend class Mirror;

  struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
  };

  void OnEnable() override;
  void OnDisable() override;

  /// Takes over whatever moved the transform since `Show`.
  void PickUp();
  void BeginStep();
  /// Writes the pose at `fraction` of the last step to the transform.
  void Show(float fraction);

  bool kinematic_ = false;
  Pose previous_, pose_, shown_;
  std::optional<Vec3> moveTo_;
  std::vector<Ref<RigidBody>> ignored_;
};

/// Pulls its object's body towards a rest point that travels with `connected`.
class SpringJoint : public Component {
 public:
  static void Describe(Type<SpringJoint>& type);

  /// Makes the place that `worldPoint` has now, relative to `connected`, the rest point.
  void SetAnchor(Vec3 worldPoint);

  /// During a step.
  Vec3 ForceOn(const RigidBody& body) const;

  Ref<RigidBody> connected;
  float stiffness = 10;  // force per unit of stretch
  float damping = 0.2f;  // force per unit of speed relative to `connected`

 private:
  Vec3 restOffset_;
};

}  // namespace rimshot
