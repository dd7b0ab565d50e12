/*
 * Keeps one Bullet body in step with a game object's components. The constructor gathers the
 * enabled colliders of one kind and builds the body; from then on a step runs `Place`,
 * `PushMotion`, Bullet's own step, then `Pull`. `Place` has to come first, because it may replace
 * the body and with it the motion already pushed. `built_` records what the present body was made
 * from, and its mass decides whether motion is pushed and pulled at all.
 */
#include "engine/physics/mirror.h"

namespace rimshot {
namespace {

// Keeps flattened objects from giving Bullet shapes of no size: a scale of (0, -2, 1) becomes
// (0.001, 2, 1).
constexpr float kSmallestScale = 1e-3f;

btTransform ToBullet(Vec3 position, const Quat& rotation) {
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, rimshot::ToBullet(position));
}

std::unique_ptr<btCollisionShape> MakePrimitive(const Shape& shape) {
  switch (shape.kind) {
    case Shape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.size.x);
    case Shape::Kind::Capsule: return std::make_unique<btCapsuleShape>(shape.size.x, shape.size.y);
    // Bullet takes half extents: size (2, 4, 6) gives (1, 2, 3).
    case Shape::Kind::Box: return std::make_unique<btBoxShape>(rimshot::ToBullet(shape.size / 2.f));
    case Shape::Kind::Plane: break;
  }
  return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
}

/// Bullet's damping is the fraction of speed lost in a second.
float Damping(float drag) { return 1 - std::exp(-drag); }

}  // namespace

Mirror::Mirror(btDynamicsWorld& world, GameObject& object, bool trigger)
    : world_(world), object_(&object), spring_(object.Get<SpringJoint>()), trigger_(trigger) {
  if (RigidBody* body = object.Get<RigidBody>(); body && body->Enabled()) body_ = body;
  for (const auto& component : object.Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->Enabled() && collider->trigger == trigger) colliders_.push_back(collider);
    // Counts colliders of both kinds, so that an object's solid and trigger mirrors agree.
    if (collider && collider->Planar()) planar_ = true;
  }
  Rebuild();
}

// The world holds a bare pointer, so the body has to leave it before it is destroyed.
Mirror::~Mirror() { world_.removeRigidBody(&*bullet_); }

bool Mirror::Meets(const Mirror& other) const {
  if (object_ == other.object_ || planar_ != other.planar_ || !HasShapes() || !other.HasShapes())
    return false;
  // A trigger meets solids even if neither moves, but never another trigger.
  if (trigger_ || other.trigger_) return trigger_ != other.trigger_;
  if (body_ && other.body_ && (body_->Ignores(*other.body_) || other.body_->Ignores(*body_))) return false;
  return Dynamic() || other.Dynamic();
}

void Mirror::Place() {
  // Catches a changed scale or mass, and a switch to or from kinematic.
  if (Wanted() != built_) Rebuild();
  const Transform& transform = object_->transform();
  const btTransform pose = body_ ? InBullet(body_->pose_.position, body_->pose_.rotation)
                                 : InBullet(transform.Position(), transform.Rotation());
  bullet_->setCenterOfMassTransform(pose);
  // Bullet takes a kinematic body's speed from this.
  bullet_->setInterpolationWorldTransform(
      body_ && !Dynamic() ? InBullet(body_->previous_.position, body_->previous_.rotation) : pose);
}

void Mirror::PushMotion(Vec3 gravity) {
  if (!Dynamic()) return;
  const RigidBody& body = *body_;
  const Vec3 moves = planar_ ? body.moves * Vec3(1, 1, 0) : body.moves;
  const Vec3 turns = planar_ ? body.turns * Vec3(0, 0, 1) : body.turns;
  bullet_->setLinearFactor(ToBullet(moves));
  bullet_->setAngularFactor(ToBullet(turns));
  // Bullet's factors hold back forces and impulses, not speed that is already there, so locked
  // axes are cleared here too: a planar body's velocity (3, 4, 5) goes in as (3, 4, 0).
  bullet_->setLinearVelocity(ToBullet(body.velocity * moves));
  bullet_->setAngularVelocity(ToBullet(body.angularVelocity * turns));
  bullet_->setDamping(Damping(body.drag), Damping(body.angularDrag));
  if (body.useGravity) bullet_->applyCentralForce(ToBullet(gravity * body.mass));
  if (spring_) bullet_->applyCentralForce(ToBullet(spring_->ForceOn(body)));
}

void Mirror::Pull() {
  if (!Dynamic()) return;
  const btQuaternion rotation = bullet_->getOrientation();
  // Planar bodies are simulated at z = 0, so their own depth is put back: z = 3 goes in as 0 and
  // returns as 3.
  const Vec3 depth(0, 0, planar_ ? body_->pose_.position.z : 0);
  body_->pose_ = {FromBullet(bullet_->getCenterOfMassPosition()) + depth,
                  Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
  body_->velocity = FromBullet(bullet_->getLinearVelocity());
  body_->angularVelocity = FromBullet(bullet_->getAngularVelocity());
}

btTransform Mirror::InBullet(Vec3 position, const Quat& rotation) const {
  return ToBullet({position.x, position.y, planar_ ? 0 : position.z}, rotation);
}

Mirror::Build Mirror::Wanted() const {
  const Vec3 scale = glm::max(glm::abs(object_->transform().WorldScale()), kSmallestScale);
  if (trigger_ || !body_ || body_->IsKinematic()) return {scale};
  return {scale, body_->mass, body_->inertia};
}

void Mirror::Rebuild() {
  if (bullet_) world_.removeRigidBody(&*bullet_);
  // Comes before `MakeShape` and `Dynamic`, which read it.
  built_ = Wanted();
  btCollisionShape* shape = MakeShape();
  btVector3 inertia = ToBullet(built_.inertia);
  if (Dynamic() && HasShapes() && inertia.isZero()) shape->calculateLocalInertia(built_.mass, inertia);

  btRigidBody& bullet = bullet_.emplace(built_.mass, nullptr, shape, inertia);
  bullet.setUserPointer(this);
  // A body asleep would ignore the velocity pushed into it.
  bullet.setActivationState(DISABLE_DEACTIVATION);
  int flags = bullet.getCollisionFlags();
  if (body_ && !Dynamic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  bullet.setCollisionFlags(flags);
  if (HasShapes()) {
    bullet.setFriction(colliders_.front()->friction);
    bullet.setRestitution(colliders_.front()->restitution);
  }
  // Bullet's default filters keep static bodies apart, so triggers would miss static solids;
  // `Meets` does the choosing instead.
  world_.addRigidBody(&bullet, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

btCollisionShape* Mirror::MakeShape() {
  shapes_.clear();
  bulletShapes_.clear();
  for (const auto& collider : colliders_) collider->AddShapes(shapes_, built_.scale);
  for (const Shape& shape : shapes_) bulletShapes_.push_back(MakePrimitive(shape));
  if (shapes_.size() == 1 && shapes_[0].center == Vec3() && shapes_[0].rotation == Quat()) {
    return bulletShapes_[0].get();
  }
  auto compound = std::make_unique<btCompoundShape>();
  for (std::size_t index = 0; index < shapes_.size(); ++index) {
    // The compound refers to its children without owning them; `bulletShapes_` keeps both alive
    // until the next rebuild.
    compound->addChildShape(ToBullet(shapes_[index].center, shapes_[index].rotation),
                            bulletShapes_[index].get());
  }
  return bulletShapes_.emplace_back(std::move(compound)).get();
}

}  // namespace rimshot
