#include "engine/physics/simulation.h"

#include <BulletCollision/BroadphaseCollision/btSimpleBroadphase.h>

#include <algorithm>
#include <memory_resource>

#include "engine/core/time.h"
#include "engine/physics/mirror.h"

namespace rimshot {
namespace {

constexpr int kMostMirrors = 2048;
constexpr int kPooledPairs = 128;  // more are allocated one by one
constexpr float kRestingGap =
    0.01f;  // solids this near still touch, so that a resting contact does not flicker

// Bullet allocates whenever two shapes come near each other. Its hooks are process-wide, and so is the pool
// that keeps those blocks off the heap. Each block starts with its size.
constexpr std::size_t kBlockHeader = 16;

std::pmr::memory_resource& Pool() {
  static auto* pool = new std::pmr::unsynchronized_pool_resource({.largest_required_pool_block = 1 << 14});
  return *pool;
}

void* AllocateBlock(std::size_t size) {
  auto* block = static_cast<std::byte*>(Pool().allocate(size + kBlockHeader));
  new (block) std::size_t(size + kBlockHeader);
  return block + kBlockHeader;
}

void FreeBlock(void* memory) {
  std::byte* block = static_cast<std::byte*>(memory) - kBlockHeader;
  Pool().deallocate(block, *reinterpret_cast<std::size_t*>(block));
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return info;
}

/// Runs Bullet's test on the pairs that may meet, and drops what the others have left from earlier steps.
void TestPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto mirror = [](const btBroadphaseProxy* proxy) -> const Mirror& {
    return Mirror::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
  };
  if (mirror(pair.m_pProxy0).Meets(mirror(pair.m_pProxy1))) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  } else if (btCollisionAlgorithm* algorithm = std::exchange(pair.m_algorithm, nullptr)) {
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
  }
}

}  // namespace

struct Simulation::Bullet {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  // The tree broadphase orders its nodes by address, which would make a round differ from run to run.
  btSimpleBroadphase broadphase{kMostMirrors};
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() {
  btAlignedAllocSetCustom(AllocateBlock, FreeBlock);
  bullet_ = std::make_unique<Bullet>();
  bullet_->world.setGravity({0, 0, 0});  // each body applies its own
  bullet_->dispatcher.setNearCallback(TestPair);
  // Triggers are static to Bullet, and are meant to meet static solids.
  bullet_->dispatcher.setDispatcherFlags(bullet_->dispatcher.getDispatcherFlags() |
                                         btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
}

Simulation::~Simulation() = default;

void Simulation::Add(GameObject& object) {
  if (std::ranges::any_of(mirrors_, [&](const auto& mirror) { return mirror->object() == &object; })) return;
  if (mirrors_.size() + 2 > kMostMirrors) throw std::length_error("too many physical objects");
  mirrors_.push_back(std::make_unique<Mirror>(bullet_->world, object, false));
  mirrors_.push_back(std::make_unique<Mirror>(bullet_->world, object, true));
  if (!mirrors_.back()->HasShapes()) mirrors_.pop_back();
}

void Simulation::Drop(std::span<const Ref<GameObject>> objects) {
  std::erase_if(mirrors_, [&](const auto& mirror) {
    return !mirror->object() || std::ranges::count(objects, mirror->object(), &Ref<GameObject>::get) > 0;
  });
}

void Simulation::Step(Vec3 gravity, ContactTracker& contacts) {
  for (const auto& mirror : mirrors_) {
    mirror->Place();
    mirror->PushMotion(gravity);
  }
  bullet_->world.stepSimulation(Time::kFixedDelta, 0);
  for (const auto& mirror : mirrors_) mirror->Pull();
  Report(contacts);
}

void Simulation::Report(ContactTracker& contacts) {
  for (int index = 0; index < bullet_->dispatcher.getNumManifolds(); ++index) {
    const btPersistentManifold& manifold = *bullet_->dispatcher.getManifoldByIndexInternal(index);
    const Mirror& first = Mirror::Of(manifold.getBody0());
    const Mirror& second = Mirror::Of(manifold.getBody1());
    const bool trigger = first.trigger() || second.trigger();
    for (int number = 0; number < manifold.getNumContacts(); ++number) {
      const btManifoldPoint& point = manifold.getContactPoint(number);
      if (point.getDistance() > (trigger ? 0 : kRestingGap)) continue;
      contacts.Touch(*first.object(), *second.object(), trigger,
                     FromBullet(point.m_normalWorldOnB) * point.getAppliedImpulse());
    }
  }
}

std::vector<RaycastHit> Simulation::Cast(Vec3 from, Vec3 to, unsigned layerMask, bool planar) {
  for (const auto& mirror : mirrors_) mirror->Place();
  const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
  const btTransform end(btQuaternion::getIdentity(), ToBullet(to));
  const btCollisionObjectArray& objects = bullet_->world.getCollisionObjectArray();
  std::vector<RaycastHit> hits;
  for (int index = 0; index < objects.size(); ++index) {
    btCollisionObject* object = objects[index];
    const Mirror& mirror = Mirror::Of(object);
    if (mirror.trigger() || mirror.planar() != planar || !(layerMask >> mirror.object()->layer & 1)) continue;
    btCollisionWorld::ClosestRayResultCallback nearest(start.getOrigin(), end.getOrigin());
    btCollisionWorld::rayTestSingle(start, end, object, object->getCollisionShape(),
                                    object->getWorldTransform(), nearest);
    if (!nearest.hasHit()) continue;
    const Vec3 point = FromBullet(nearest.m_hitPointWorld);
    hits.push_back(
        {mirror.object(), point, FromBullet(nearest.m_hitNormalWorld), glm::distance(from, point)});
  }
  return hits;
}

}  // namespace rimshot
