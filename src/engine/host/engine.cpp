/*
 * Sets up the global services and types of one launch, then runs its frames in a fixed order.
 * `Step` begins the frame's time, takes input and web results, runs the fixed steps, and then lets
 * the world start, update and destroy. Loading scenes and committing preferences come last, when
 * no component is in the middle of a step.
 */
#include "engine/host/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/library.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/web.h"
#include "engine/render/frame.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_types.h"

namespace rimshot {

Engine::Engine(const Setup& setup) {
  if (!setup.dataFolder.empty()) {
    Globals::Provide(std::make_shared<DataFolder>(setup.dataFolder));
    Prefs::Open(DataPath("prefs.db"));
  }
  Globals::Provide<Web>(setup.web ? setup.web : MakeCurlWeb());
  if (setup.clock) Clock::SetSource(setup.clock);
  Random::Source() = Rng(setup.seed);
  Screen::SetSize(setup.screenSize);

  types().Add<Palette, StepOrder>();
  RegisterAnimationTypes(types());
  RegisterPhysicsTypes(types());
  RegisterRenderTypes(types());
  RegisterUiTypes(types());

  Global<Library>().AddFolder(ShippedPath("assets"));
}

Engine::~Engine() {
  // Done here because `globals_` is destroyed only after this body, so the last callbacks still
  // find their services. `DestroyDue` then frees what `DestroyRoots` put aside.
  Global<World>().DestroyRoots(true);
  Global<World>().DestroyDue();
}

TypeRegistry& Engine::types() { return Global<TypeRegistry>(); }

void Engine::Step(float realSeconds) {
  World& world = Global<World>();
  Global<Timeline>().BeginFrame(realSeconds, world.Paused());

  Input::BeginFrame();
  Global<PointerEvents>().Dispatch();
  Guarded("web", [] { Global<Web>().Poll(); });

  StepFixed();

  // Before `Update`, so that `Start` precedes a behaviour's first update. The fixed steps are
  // already over, so its first `FixedUpdate` comes in a later frame.
  world.StartPending();
  world.Update();
  world.ResumeRoutines();
  Global<TweenRunner>().Advance(Time::Delta(), Time::RealDelta());
  world.LateUpdate();
  world.DestroyDue();
  Guarded("", Scenes::LoadNow);
  Prefs::Commit();
}

void Engine::StepFixed() {
  Physics& physics = Global<Physics>();
  physics.BeginSteps();
  // May run no times or several in one frame, depending on the time gathered.
  while (Global<Timeline>().NextFixedStep()) {
    Global<World>().FixedUpdate();
    Guarded("physics", [&] { physics.Step(); });
  }
  physics.EndSteps();
}

void Engine::Quit() {
  Global<World>().NotifyQuit();
  Prefs::Flush();
  Prefs::Commit();
}

}  // namespace rimshot
