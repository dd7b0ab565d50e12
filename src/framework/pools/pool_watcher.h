#pragma once

#include <map>
#include <vector>

#include "engine/core/game_object.h"

namespace rimshot {

enum class Pool { None, Entities, Decals, Projectiles, Audio };

/// A component of a pooled object that needs to know when the object is handed out and taken back.
class IPoolable {
 public:
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;

 protected:
  ~IPoolable() = default;
};

/// Marks a template whose instances are put to sleep and used again, rather than destroyed. Disabled, it opts
/// out.
class CacheMe : public Behaviour {
 public:
  static void Describe(Type<CacheMe>& type);

  bool Pooled() const { return Enabled() && pool != Pool::None; }
  void OnSpawn() const { Tell("Spawned ", &IPoolable::OnSpawn); }
  void OnDespawn() const { Tell("Despawned ", &IPoolable::OnDespawn); }

  Pool pool = Pool::None;
  Ref<const GameObject> prototype;
  Ref<GameObject> owner;  // who asked for this instance

 private:
  void Awake() override;
  void Tell(const char* verb, void (IPoolable::*notice)()) const;

  std::vector<Ref<Component>> poolables;
};

/// The sleeping instances of one kind of pool, a stack for each template.
class PoolWatcher : public Behaviour {
 public:
  GameObject& Spawn(const GameObject& prototype, Vec3 position, const Quat& rotation);
  void Preload(const GameObject& prototype);
  void Despawn(CacheMe& cacheComp, bool despawnCall);
  void Despawn(GameObject& go) { Despawn(*Ref(go.Get<CacheMe>()), true); }

  GameObject& AliveParent();

  Pool pool = Pool::None;
  Ref<Transform> defaultParentForAlive, parentForDead;

 private:
  std::map<const GameObject*, std::vector<Ref<CacheMe>>> asleepCache;
};

/// `Instantiate`, at a pose in the world.
GameObject& InstantiateAt(const GameObject& original, GameObject& parent, Vec3 position,
                          const Quat& rotation);

}  // namespace rimshot
