/*
 * Gathers scene requests in one shared `Scenes` and carries them out together later. `Load` and
 * `LoadAdditive` only queue names; `LoadNow` takes the queue, looks up the original trees, clears
 * the old world if a replacement was asked for, and puts copies of the originals into it.
 */
#include "engine/core/scenes.h"

#include "engine/core/copier.h"
#include "engine/core/global.h"
#include "engine/core/library.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace rimshot {
namespace {

Scenes& Self() { return Global<Scenes>(); }

}  // namespace

void Scenes::Load(std::string name) {
  Self().requested_ = {std::move(name)};
  Self().replace_ = true;
}

void Scenes::LoadAdditive(std::string name) { Self().requested_.push_back(std::move(name)); }

const std::string& Scenes::Active() { return Self().active_; }
const std::vector<std::string>& Scenes::Loaded() { return Self().loaded_; }
bool Scenes::LoadPending() { return !Self().requested_.empty(); }
Signal<>& Scenes::ActiveSceneChanged() { return Self().activeSceneChanged_; }
Signal<>& Scenes::Awakened() { return Self().awakened_; }

void Scenes::LoadNow() {
  if (!LoadPending()) return;
  Scenes& self = Self();
  World& world = Global<World>();
  // Empties the queue before anything can throw or call out: a failed load is not tried again, and
  // one asked for by a subscriber below stays queued for the next call.
  const std::vector<std::string> names = std::exchange(self.requested_, {});
  const bool replace = std::exchange(self.replace_, false);

  std::vector<const GameObject*> originals;
  // Every lookup comes before the first change, so one that throws leaves the world as it was.
  for (const std::string& name : names)
    originals.push_back(&Global<Library>().Tree(Library::Shelf::Scenes, name));

  if (replace) {
    world.DestroyRoots(false);
    world.DestroyDue();
    self.loaded_.clear();
    // The first name is the one given to `Load`, which resets the list: `Load("a")` then
    // `LoadAdditive("b")` makes "a" active.
    self.active_ = names.front();
    Guarded("scene change", [&] { self.activeSceneChanged_.Emit(); });
    Global<Timeline>().RestartLevel();
  }
  self.loaded_.insert(self.loaded_.end(), names.begin(), names.end());

  std::vector<std::unique_ptr<GameObject>> copies;
  for (const GameObject* original : originals) {
    for (const auto& root : copies.emplace_back(Copier::CopyTree(*original))->Children())
      root->scene = original->name;
  }
  world.InsertScenes(copies);
  Guarded("scene load", [&] { self.awakened_.Emit(); });
  world.StartPending();
}

}  // namespace rimshot
