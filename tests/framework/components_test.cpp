/*
 * Wires components together through named trigger assets and checks what follows when these are
 * raised. Space or the timer leads to `fire`, the gun shoots and raises `fired`, and that destroys
 * the duck after a delay and the decoy by way of `echo`. Other tests raise a trigger by hand or
 * call the pools directly, and the last one loads a scene of its own for GenerateMe.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/rigid_body.h"
#include "framework/components/trigger_reactions.h"
#include "framework/components/trigger_sources.h"
#include "framework/generation/generate_me.h"
#include "framework/pools/singleton_pools.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

// Sits on the bullet's child, so its history shows that the pool's calls reach below the root.
struct Tracer : Component, IPoolable {
  void OnSpawn() override { history += "out "; }
  void OnDespawn() override { history += "back "; }
  std::string history;
};

/// A shooting gallery that is wired together from triggers alone.
class Gallery : public testing::Test {
 protected:
  Gallery() {
    // Tracer is registered before the prefab whose data names it.
    engine.types().Add<Tracer>();
    engine.AddData(R"(
space: {SimpleTrigger: {}}
tick: {SimpleTrigger: {}}
fire: {SimpleTrigger: {}}
fired: {SimpleTrigger: {}}
echo: {SimpleTrigger: {}}
pause: {SimpleTrigger: {}}
again: {SimpleTrigger: {}}
shove: {Vector2Trigger: {}}
landed: {CollisionTrigger: {}}
_speed: {FloatVariable: {}}
_ping: {SimpleTrigger: {}}
)");
    engine.AddPrefab("bullet", "{CacheMe: {pool: Projectiles}, children: [{name: Tail, Tracer: {}}]}");
    engine.AddPrefab("flare", "CacheMe: {pool: Decals, enabled: false}");
    engine.LoadScene(R"(
- {name: Services, SingletonTimer: {}, SingletonPools: {}, TriggerToPause: {trigger: pause}, TriggerToRestartScene: {trigger: again}}
- name: Gun
  position: [1, 2, 0]
  TriggerOnButton: {buttons: [Space], pTypes: [OnPress], triggers: [space]}
  TriggerOnTimer: {trigger: tick, time: 3}
  TriggersToTrigger: {input: [space, tick], output: fire}
  TriggerToShoot: {bullet: 'prefab:bullet', simpleTrigger: fire, triggerOnShoot: fired, reloadCD: {time: 1}}
- {name: Duck, TriggerToDestroy: {triggerToDestroy: fired, delayFromTrigger: 0.5}}
- {name: Decoy, TriggerToTriggers: {input: fired, output: [echo]}, TriggerToDestroy: {triggerToDestroy: echo}}
- {name: Puck, RigidBody: {useGravity: false}, TriggerToPushRigidbody: {targetBody: ., pushTrigger: shove}}
- name: Coin
  position: [0, 3, 7]
  RigidBody: {}
  CircleCollider2D: {}
  TriggerOnCollision: {lookForComponent: BoxCollider2D, onEnter: landed}
- {name: Solid, position: [0, 1.5, 0], BoxCollider: {}}
- {name: Shelf, position: [0, 0, -4], BoxCollider2D: {size: [9, 1]}}
)");
  }

  static std::size_t BulletsInFlight() { return FindAll<CacheMe>().size(); }

  TestEngine engine;
};

TEST_F(Gallery, TheGunFiresByKeyOrTimerButNotWhileReloading) {
  // Two presses pushed at once give one bullet, as the gun then reloads for a second.
  for (bool down : {true, false, true, false}) Input::PushKey(Key::Space, down);
  // The duck's delay of 0.5 is still running at 0.4 seconds; the decoy has no delay and is already
  // gone.
  engine.Run(0.4f);
  EXPECT_EQ(BulletsInFlight(), 1u);
  EXPECT_EQ(FindFirst<CacheMe>()->transform().Position(), Vec3(1, 2, 0));
  EXPECT_TRUE(FindObject("Duck"));
  EXPECT_FALSE(FindObject("Decoy"));
  // The timer adds one bullet at 3 seconds and no second one at 6.
  engine.Run(7);
  EXPECT_EQ(BulletsInFlight(), 2u);
  EXPECT_FALSE(FindObject("Duck"));

  GetAsset<SimpleTrigger>("again").Raise();
  engine.Frames();
  EXPECT_TRUE(FindObject("Duck"));
}

TEST_F(Gallery, ADeletedBulletIsUsedAgainButNeverTwiceAtOnce) {
  const GameObject* prefab = &GetPrefab("bullet");
  GameObject* first = SingletonPools::Create(prefab, {}, {});
  SingletonPools::Delete(*first);
  // The second call must do nothing, or the pool would hold the bullet twice and hand it to both
  // callers below.
  SingletonPools::Delete(*first);
  EXPECT_EQ(SingletonPools::Create(prefab, {4, 0, 0}, {}), first);
  EXPECT_NE(SingletonPools::Create(prefab, {}, {}), first);
  EXPECT_EQ(first->Path(), "[GENERATED]/Projectiles/bullet");
  EXPECT_EQ(first->transform().Position().x, 4);
  // A new bullet is first put back and then taken out. The first Delete adds "back", the second
  // nothing, and the next Create adds "out".
  EXPECT_EQ(first->GetInChildren<Tracer>()->history, "back out back out ");

  // One whose mark is switched off is made new each time, and deleted for good.
  const GameObject* flare = &GetPrefab("flare");
  // Preloading keeps nothing for such a prefab, so the one child counted below is the flare just
  // created.
  SingletonPools::Preload(flare, 3);
  const Ref<GameObject> lit = SingletonPools::Create(flare, {}, {});
  EXPECT_EQ(lit->Path(), "[GENERATED]/Decals/flare");
  EXPECT_EQ(engine.At("[GENERATED]/Decals").Children().size(), 1u);
  SingletonPools::Delete(*lit);
  SingletonPools::Delete(engine.At("Duck"));
  // The deleted objects are gone after this frame, and the Ref then reads as empty. The duck
  // carries no CacheMe and is destroyed as well.
  engine.Frames();
  EXPECT_FALSE(lit);
  EXPECT_FALSE(FindObject("Duck"));
}

TEST_F(Gallery, APlanarBodyMeetsOnlyPlanarSolidsWhateverItsDepth) {
  engine.Run(2);
  const auto& landed = GetAsset<CollisionTrigger>("landed");
  EXPECT_EQ(landed.Target(), &engine.At("Shelf"));
  // The coin falls from 3 past the solid at 1.5 and rests at 1, half a unit above the shelf's top
  // at 0.5. It keeps its depth of 7 although the shelf is at -4.
  EXPECT_LT(glm::distance(engine.At("Coin").transform().Position(), Vec3(0, 1, 7)), 0.05f);
  // The scene does not state this type; naming BoxCollider2D must be enough.
  EXPECT_EQ(engine.At<TriggerOnCollision>("Coin").physicsType, TriggerOnCollision::PhysicsType::Collision2D);
}

TEST_F(Gallery, PausingRestoresTheTimeScaleAndAWeakShoveIsMadeUp) {
  Time::SetScale(0.5f);
  for (float expected : {0.f, 0.5f}) {
    GetAsset<SimpleTrigger>("pause").Raise();
    EXPECT_EQ(Time::Scale(), expected);
  }
  GetAsset<Vector2Trigger>("shove").Raise(nullptr, {1, 1});
  // The push (1, 1) is only 1.41 long, yet the puck moves off at 15.
  EXPECT_NEAR(glm::length(engine.At<RigidBody>("Puck").velocity), 15, 1e-3f);
}

TEST_F(Gallery, EachGeneratedTreeHasOneCopyOfEveryMarkedAsset) {
  engine.LoadScene(R"(
- each: [{name: Hero}, {name: Rival}]
  GenerateMe: {}
  TriggerOnTimer: {trigger: _ping, time: _speed, timer: {variable: _speed}, activated: false}
  children: [{name: Arm, TriggerRaiser: {triggers: [_ping, fire, _ping]}}]
- {name: Slot, active: false, GenerateMe: {}, ButtonToTrigger: {trig: _ping}}
)");
  const auto& timer = engine.At<TriggerOnTimer>("Hero");
  const auto& triggers = engine.At<TriggerRaiser>("Hero/Arm").triggers;
  // Names that begin with an underscore are copied once for each tree, however often it uses them,
  // while `fire` stays shared.
  EXPECT_EQ(timer.time.variable->name, "_speed [Hero]");
  EXPECT_EQ(timer.timer.variable->name, "_speed");  // it reads its constant
  EXPECT_EQ(triggers[1]->name, "fire");
  EXPECT_TRUE(triggers[0] == timer.trigger && triggers[2] == timer.trigger);
  EXPECT_EQ(engine.At<TriggerOnTimer>("Rival").trigger->name, "_ping [Rival]");

  // The connection is made while the slot is still inactive, so that on activation it takes over
  // Hero's copy instead of making its own.
  engine.At<GenerateMe>("Hero").AddAsExternalConnection(engine.At<GenerateMe>("Slot"));
  engine.At("Slot").SetActive(true);
  EXPECT_EQ(engine.At<ButtonToTrigger>("Slot").trig, timer.trigger);
  EXPECT_EQ(engine.At<GenerateMe>("Slot").GetClone(&GetAsset<SimpleTrigger>("_ping")), timer.trigger);
}

}  // namespace
}  // namespace rimshot
