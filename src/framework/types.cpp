/*
 * Puts the framework's concrete types into the registry that the caller passes in, with one Add
 * call per family of classes. No state is kept here, so what the calls achieve lives wholly in
 * that registry.
 */
#include "framework/types.h"

#include "engine/core/type.h"
#include "framework/components/transform_extended.h"
#include "framework/components/trigger_reactions.h"
#include "framework/components/trigger_sources.h"
#include "framework/generation/generate_me.h"
#include "framework/helpers/lamp.h"
#include "framework/pools/singleton_pools.h"
#include "framework/timers/singleton_timer.h"
#include "framework/variables/approximator.h"
#include "framework/variables/instant_variable.h"
#include "framework/variables/smart_variable.h"

namespace rimshot {

void RegisterFrameworkTypes(TypeRegistry& types) {
  types.Add<BooleanVariable, ColorVariable, FloatVariable, IntegerVariable, QuaternionVariable,
            StringVariable, Vector2Variable, Vector3Variable>();
  // Integer, string and quaternion variables have no instant form, so the list is shorter than the
  // one above.
  types.Add<BooleanInstantVariable, ColorInstantVariable, FloatInstantVariable, Vector2InstantVariable,
            Vector3InstantVariable>();
  // The Approximator and SmartVariable templates are not named here; the classes derived from them
  // stand in for each value type.
  types.Add<ApproximatorColor, ApproximatorFloat, ApproximatorVector3, SmartFloatVar, SmartIntegerVar>();
  types.Add<Trigger, TriggerExtended, SimpleTrigger, CollisionTrigger, Vector2Trigger>();
  types.Add<SingletonHost, SingletonTimer, SingletonLampUpdater, TransformExtended>();
  types.Add<GenerateMe, CacheMe, PoolWatcher, SingletonPools>();
  types.Add<ButtonToTrigger, TriggerOnButton, TriggerOnCollision, TriggerOnTimer, TriggerRaiser,
            TriggersToTrigger, TriggerToTriggers>();
  types
      .Add<TriggerToDestroy, TriggerToPause, TriggerToPushRigidbody, TriggerToRestartScene, TriggerToShoot>();
}

}  // namespace rimshot
