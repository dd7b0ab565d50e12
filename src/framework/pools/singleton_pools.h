#pragma once

#include <map>
#include <string>

#include "framework/pools/pool_watcher.h"
#include "framework/singletons/singleton_mono.h"

namespace rimshot {

/// Makes and takes back objects, through a pool when their template has a `CacheMe`. Everything that it makes
/// lies under the root object "[GENERATED]".
class SingletonPools : public SingletonMono<SingletonPools> {
 public:
  /// None without a template, or when its kind of pool does not exist.
  static GameObject* Create(const GameObject* prototype, GameObject* owner, Vec3 position,
                            const Quat& rotation);
  static GameObject* Create(const GameObject* prototype, Vec3 position, const Quat& rotation) {
    return Create(prototype, nullptr, position, rotation);
  }
  static void Preload(const GameObject* prototype, int amount);
  static void Delete(GameObject& go);
  static GameObject& CreateNew(const std::string& name);

  /// The object under which live instances of that kind are kept, made on first need.
  static Transform& GetPoolDefaultParent(Pool pool);
  /// Whether sleeping instances are moved under an object of their own.
  static bool& parentTransfer();

  void AddPool(Pool id, bool reparent);

 private:
  static PoolWatcher* Watcher(Pool pool);

  void OnEnable() override;

  std::map<Pool, Ref<PoolWatcher>> pools;
};

}  // namespace rimshot
