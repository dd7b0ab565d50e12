/*
 * Hands out instances of a template, waking a sleeping one where possible and instantiating
 * otherwise. Spawn pops from the template's stack and Despawn pushes back onto it, so both must
 * use the same key, which travels on the instance as `CacheMe::prototype`. CacheMe passes the news
 * on to the parts that it collected in Awake.
 */
#include "framework/pools/pool_watcher.h"

#include "engine/core/type.h"
#include "framework/pools/singleton_pools.h"

namespace rimshot {
namespace {

void Place(GameObject& object, Vec3 position, const Quat& rotation) {
  object.transform().SetPosition(position);
  object.transform().SetRotation(rotation);
}

}  // namespace

GameObject& InstantiateAt(const GameObject& original, GameObject& parent, Vec3 position,
                          const Quat& rotation) {
  return Instantiate(original, &parent, [&](GameObject& copy) { Place(copy, position, rotation); });
}

void CacheMe::Describe(Type<CacheMe>& type) { type.Field("pool", &CacheMe::pool); }

void CacheMe::Awake() {
  for (IPoolable* part : object().GetAllInChildren<IPoolable>(Search::All)) {
    poolables.push_back(dynamic_cast<Component*>(part));
  }
}

void CacheMe::Tell(const char* verb, void (IPoolable::*notice)()) const {
  DLog::Log(verb + name(), {.level = DLog::Level::UltraVerbose, .filter = "POOL (TL)"});
  for (Component* part : poolables) {
    if (part) (dynamic_cast<IPoolable&>(*part).*notice)();
  }
}

GameObject& PoolWatcher::AliveParent() {
  if (!defaultParentForAlive) defaultParentForAlive = &SingletonPools::GetPoolDefaultParent(pool);
  return defaultParentForAlive->object();
}

GameObject& PoolWatcher::Spawn(const GameObject& prototype, Vec3 position, const Quat& rotation) {
  auto& asleep = asleepCache[&prototype];
  Ref<CacheMe> instance;
  // The step pops the entry just read, usable or not, so destroyed instances are dropped on the
  // way: with [A, destroyed B], B goes first, then A is taken and the stack is empty.
  for (; !instance && !asleep.empty(); asleep.pop_back()) instance = asleep.back();
  if (instance) {
    // Placed before it is switched on, so code that runs on activation finds the new pose.
    Place(instance->object(), position, rotation);
    instance->SetActive(true);
    if (SingletonPools::parentTransfer()) instance->object().SetParent(&AliveParent());
  } else {
    instance = InstantiateAt(prototype, AliveParent(), position, rotation).Get<CacheMe>();
    instance->prototype = &prototype;
  }
  instance->OnSpawn();
  return instance->object();
}

void PoolWatcher::Preload(const GameObject& prototype) {
  GameObject& instance = Instantiate(prototype, &parentForDead->object());
  auto* cache = instance.Get<CacheMe>();
  if (!cache) {
    Destroy(&instance);
    return DLog::Error("You preloading an object without CacheMe!", &prototype);
  }
  cache->prototype = &prototype;
  // Takes the normal way to sleep, so the parts get OnDespawn without an OnSpawn before it.
  Despawn(*cache, true);
}

// Being inactive does not prove that an object is asleep, as a live one can be switched off too,
// so the stack is searched as well; an active one skips the search.
void PoolWatcher::Despawn(CacheMe& cacheComp, bool despawnCall) {
  auto& asleep = asleepCache[cacheComp.prototype];
  // One that is deleted twice would be handed out twice.
  if (!cacheComp.object().ActiveSelf() && std::ranges::count(asleep, &cacheComp, &Ref<CacheMe>::get) > 0)
    return;
  if (despawnCall) cacheComp.OnDespawn();
  cacheComp.SetActive(false);
  asleep.push_back(&cacheComp);
  if (SingletonPools::parentTransfer()) cacheComp.object().SetParent(&parentForDead->object());
}

}  // namespace rimshot
