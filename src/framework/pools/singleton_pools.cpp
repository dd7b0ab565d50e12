/*
 * Routes creation and deletion of objects to the PoolWatcher of their kind, or straight to
 * instantiating and destroying when their CacheMe is missing or opts out. OnEnable builds the
 * watchers, and the static calls reach them through Instance(). The default parents are remembered
 * in a global, apart from the singleton, and are found or made again once destroyed.
 */
#include "framework/pools/singleton_pools.h"

namespace rimshot {
namespace {

constexpr char kRootName[] = "[GENERATED]";

struct PoolPlaces {
  bool parentTransfer = false;
  std::map<Pool, Ref<Transform>> parents;
};

GameObject& Root() { return SingletonPools::GetPoolDefaultParent(Pool::None).object(); }

}  // namespace

bool& SingletonPools::parentTransfer() { return Global<PoolPlaces>().parentTransfer; }

Transform& SingletonPools::GetPoolDefaultParent(Pool pool) {
  // This reference stays valid while Root() below adds its own entry, because std::map does not
  // move its elements on insertion.
  Ref<Transform>& remembered = Global<PoolPlaces>().parents[pool];
  if (remembered) return *remembered;
  const std::string name(pool == Pool::None ? kRootName : pool == Pool::Audio ? "Sounds" : EnumName(pool));
  GameObject* object = FindObject(name);
  if (!object) object = &GameObject::Create(name);
  if (pool != Pool::None) object->SetParent(&Root());
  return *(remembered = &object->transform());
}

GameObject& SingletonPools::CreateNew(const std::string& name) { return GameObject::Create(name, &Root()); }

void SingletonPools::OnEnable() {
  for (Pool id : {Pool::Projectiles, Pool::Entities, Pool::Decals, Pool::Audio}) AddPool(id, true);
}

// Enabling the singleton again keeps an existing watcher, and with it the instances asleep there.
void SingletonPools::AddPool(Pool id, bool reparent) {
  if (!reparent || pools[id]) return;
  GameObject& home =
      parentTransfer() ? CreateNew("Pool_" + std::string(EnumName(id))) : GetPoolDefaultParent(id).object();
  pools[id] = &home.Add<PoolWatcher>([&](PoolWatcher& watcher) {
    watcher.pool = id;
    watcher.parentForDead = &home.transform();
  });
}

PoolWatcher* SingletonPools::Watcher(Pool pool) {
  const Ref<SingletonPools> self = Instance();
  return self ? self->pools[pool].get() : nullptr;
}

GameObject* SingletonPools::Create(const GameObject* prototype, GameObject* owner, Vec3 position,
                                   const Quat& rotation) {
  if (!prototype) return nullptr;
  const CacheMe* mark = prototype->Get<CacheMe>();
  const bool hasKind = mark && mark->pool != Pool::None;
  PoolWatcher* watcher = hasKind ? Watcher(mark->pool) : nullptr;
  if (hasKind && !watcher) return nullptr;

  // A disabled CacheMe with a kind still puts the object under that kind's live parent, but as a
  // fresh instance each time.
  GameObject& made =
      hasKind && mark->Pooled()
          ? watcher->Spawn(*prototype, position, rotation)
          : InstantiateAt(*prototype, watcher ? watcher->AliveParent() : Root(), position, rotation);
  // A reused instance still carries its last owner, so this is written on every creation.
  if (auto* cache = made.Get<CacheMe>()) {
    cache->owner = owner;
    cache->prototype = prototype;
  }
  return &made;
}

void SingletonPools::Preload(const GameObject* prototype, int amount) {
  const CacheMe* mark = prototype ? prototype->Get<CacheMe>() : nullptr;
  PoolWatcher* watcher = mark && mark->Pooled() ? Watcher(mark->pool) : nullptr;
  for (int count = 0; watcher && count < amount; ++count) watcher->Preload(*prototype);
}

void SingletonPools::Delete(GameObject& go) {
  const CacheMe* mark = go.Get<CacheMe>();
  // Pooling is decided by the instance's own CacheMe, so disabling it there makes this call
  // destroy the object.
  if (!mark || !mark->Pooled()) return Destroy(&go);
  if (PoolWatcher* watcher = Watcher(mark->pool)) watcher->Despawn(go);
}

}  // namespace rimshot
