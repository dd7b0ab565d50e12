/*
 * Keeps the tree of live objects under one stage and drives their behaviours from `Awake` to
 * `OnDestroy`. A change of activity first marks the whole tree and stacks the behaviours concerned
 * on `marked_`; `SyncMarked` then makes the calls. Behaviours that begin to run wait in
 * `unstarted_` until `StartPending` moves them into the three update lists. Destroyed objects
 * leave the tree at once but stay allocated in `graveyard_` until `DestroyDue` ends. Callbacks may
 * re-enter most of this, so the lists hold `Ref`s that are tested before use, and loops over
 * growing lists go by index.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type.h"

namespace rimshot {

void StepOrder::Entry::Load(const Node& node, Loader&) {
  typeName = node.Text();
  if (!Global<TypeRegistry>().Find(typeName)) node.Fail("unknown type '" + typeName + "'");
}

void StepOrder::Describe(Type<StepOrder>& type) {
  type.Field("awake", &StepOrder::awake);
  type.Field("start", &StepOrder::start);
}

// `MarkActivity` counts an object without a parent as inactive. The stage has none, so its flag is
// set by hand; otherwise nothing below it could become active.
World::World() { stage_.isStage_ = stage_.activeInHierarchy_ = true; }

// An exception ends only the step that threw it: it is logged with the type, step and object path,
// and the caller goes on with the next component.
template <class Step>
void World::Call(const Component& component, const char* stepName, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Exception(error, component.type().name() + "." + stepName + " on " + component.object().Path());
  }
}

bool World::MayRun(const Component& component) const {
  return !Paused() || component.object().Root().runsWhilePaused;
}

void World::Repeat(Behaviours& list, void (Behaviour::*step)(), bool Behaviour::*wanted,
                   const char* stepName) {
  for (Behaviour* behaviour : list) {
    if (behaviour && behaviour->running_ && MayRun(*behaviour)) {
      Call(*behaviour, stepName, [&] { (behaviour->*step)(); });
    }
  }
  // The flag is read after the pass, so a step that clears it drops its behaviour from the list at
  // once. `StartPending` adds a behaviour only the first time, so it does not come back.
  std::erase_if(list, [wanted](const Behaviour* behaviour) { return !behaviour || !(behaviour->*wanted); });
}

void World::FixedUpdate() {
  Repeat(fixedUpdating_, &Behaviour::FixedUpdate, &Behaviour::takesFixedUpdate_, "FixedUpdate");
}

void World::Update() { Repeat(updating_, &Behaviour::Update, &Behaviour::takesUpdate_, "Update"); }

void World::LateUpdate() {
  Repeat(lateUpdating_, &Behaviour::LateUpdate, &Behaviour::takesLateUpdate_, "LateUpdate");
}

void World::StartPending() {
  while (!unstarted_.empty()) {
    // `Start` may enable further behaviours, which then join the emptied `unstarted_` instead of
    // the batch being walked. The outer loop starts them in the same call.
    Behaviours batch = std::exchange(unstarted_, {});
    Sort(batch, &StepOrder::start);
    // A behaviour switched off and on again before its turn is queued twice. `started_` lets only
    // the first entry through, so it joins the lists once.
    for (Behaviour* behaviour : batch) {
      // One that was switched off before its turn is queued again when it is next switched on.
      if (!behaviour || !behaviour->running_ || std::exchange(behaviour->started_, true)) continue;
      for (Behaviours* list : {&fixedUpdating_, &updating_, &lateUpdating_}) list->push_back(behaviour);
      Call(*behaviour, "Start", [&] { behaviour->Start(); });
    }
  }
}

// A behaviour's rank is the index of the first entry that covers its type, or `entries.size()` if
// none does. With entries A, B, the sequence X, B, A has ranks 2, 1, 0: the partition gives B, A,
// X and the sort A, B, X. Both are stable, so equal ranks keep their order.
void World::Sort(std::span<Ref<Behaviour>> behaviours, Ranking ranking) {
  const StepOrder* order = behaviours.size() > 1 ? FindAsset<StepOrder>("step_order") : nullptr;
  if (!order) return;
  const auto& entries = order->*ranking;
  std::unordered_map<const TypeInfo*, std::size_t> ranks;
  const auto rank = [&](const Behaviour* behaviour) {
    if (!behaviour) return entries.size();
    const auto [known, isNew] = ranks.try_emplace(&behaviour->type());
    const auto covers = [&](const StepOrder::Entry& entry) { return behaviour->type().Is(entry.typeName); };
    if (isNew) known->second = std::ranges::find_if(entries, covers) - entries.begin();
    return known->second;
  };
  const auto rest =
      std::ranges::stable_partition(behaviours, [&](auto each) { return rank(each) < entries.size(); });
  std::ranges::stable_sort(behaviours.begin(), rest.begin(), {}, rank);
}

Ref<RunningRoutine> World::StartRoutine(Behaviour& owner, Routine routine) {
  if (!owner.Alive() || !owner.object().activeInHierarchy_) return nullptr;
  owner.hasRoutines_ = true;
  // Held by pointer, so `running` stays valid when its first stretch, run right here, starts more
  // routines and `routines_` grows. One that ends at once stays in the list until `DestroyDue`.
  RunningRoutine& running =
      *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  Advance(running);
  return &running;
}

void World::StopRoutines(Behaviour& owner) {
  if (!std::exchange(owner.hasRoutines_, false)) return;
  // Only stops them and leaves the list alone, since `ResumeRoutines` may be walking it.
  for (const auto& running : routines_) {
    if (running->owner_ == &owner) running->Stop();
  }
}

void World::Advance(RunningRoutine& running) {
  // Stays true if the routine throws, so a failed routine is stopped and not resumed.
  bool ended = true;
  Call(*running.owner_, "routine", [&] { ended = running.routine_.Advance(); });
  if (ended) running.Stop();
}

void World::ResumeRoutines() {
  // The count is taken beforehand: routines started during this pass have already had their first
  // stretch and wait for the next one.
  for (std::size_t index = 0, count = routines_.size(); index < count; ++index) {
    RunningRoutine& running = *routines_[index];
    if (!running.owner_) running.Stop();
    if (running.Alive() && MayRun(*running.owner_)) Advance(running);
  }
}

// Only the outermost pair notifies: of Pause, Pause, Resume, Resume, the first and the last do. A
// surplus `Resume` does nothing.
void World::Pause() {
  if (++pauses_ == 1) NotifyPause(true);
}

void World::Resume() {
  if (pauses_ > 0 && --pauses_ == 0) NotifyPause(false);
}

void World::NotifyPause(bool paused) {
  for (Behaviour* behaviour : FindAll<Behaviour>()) {
    if (behaviour->Alive())
      Call(*behaviour, "OnApplicationPause", [&] { behaviour->OnApplicationPause(paused); });
  }
}

void World::NotifyQuit() {
  for (Behaviour* behaviour : FindAll<Behaviour>()) {
    if (behaviour->Alive()) Call(*behaviour, "OnApplicationQuit", [&] { behaviour->OnApplicationQuit(); });
  }
}

GameObject& World::Insert(std::unique_ptr<GameObject> tree, GameObject* parent,
                          const std::function<void(GameObject&)>& prepare) {
  GameObject& object = (parent ? *parent : stage_).Adopt(std::move(tree));
  // Runs while the object is already in the tree but not yet refreshed, so `prepare` can fill in
  // fields before `Awake` reads them.
  if (prepare) prepare(object);
  RefreshActivity(object);
  return object;
}

void World::InsertScenes(std::span<const std::unique_ptr<GameObject>> scenes) {
  const std::size_t first = marked_.size();
  for (const auto& scene : scenes) {
    for (auto& root : std::exchange(scene->children_, {})) MarkActivity(stage_.Adopt(std::move(root)));
  }
  // Sorted once for all scenes, so the order holds across them. Entries below `first` belong to
  // passes still under way and must not move.
  Sort(std::span(marked_).subspan(first), &StepOrder::awake);
  SyncMarked(first);
}

void World::RefreshActivity(GameObject& object) {
  const std::size_t first = marked_.size();
  MarkActivity(object);
  SyncMarked(first);
}

// The whole tree has its new state before any component hears of it.
void World::MarkActivity(GameObject& object) {
  const bool active =
      object.activeSelf_ && !object.dying_ && object.parent_ && object.parent_->activeInHierarchy_;
  // Activity depends only on the object and its parent, so if it is unchanged here, nothing
  // further down needs a visit.
  if (std::exchange(object.activeInHierarchy_, active) == active) return;
  for (const auto& component : object.components_) {
    if (component->isBehaviour_) marked_.push_back(static_cast<Behaviour*>(component.get()));
  }
  for (const auto& child : object.children_) MarkActivity(*child);
}

// Callbacks may change activity themselves. Such a nested pass stacks its entries above this one's
// and cuts the stack back to its own `first`: with 3 entries here, it begins at 3 and leaves 3.
void World::SyncMarked(std::size_t first) {
  for (std::size_t index = first; index < marked_.size(); ++index) {
    if (Behaviour* behaviour = marked_[index]) Sync(*behaviour);
  }
  marked_.resize(first);
}

// `Awake` needs only an active object, even if the behaviour itself is disabled. Likewise routines
// stop when the object goes inactive, not when just the behaviour is disabled.
void World::Sync(Behaviour& behaviour) {
  if (!behaviour.object().activeInHierarchy_) {
    StopRoutines(behaviour);
  } else if (!std::exchange(behaviour.awake_, true)) {
    Call(behaviour, "Awake", [&] { behaviour.Awake(); });
  }
  // Asked after `Awake`, which may have switched the behaviour off. If a nested `Sync` has already
  // recorded the state, the exchange below ends this one.
  const bool running = behaviour.ActiveAndEnabled();
  if (std::exchange(behaviour.running_, running) == running) return;
  if (running) {
    if (!behaviour.started_) unstarted_.push_back(&behaviour);
    Call(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
  } else {
    Call(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
  }
}

void World::DestroyLater(Object* objectOrComponent, float delay) {
  if (objectOrComponent) doomed_.push_back({objectOrComponent, Time::Now() + delay});
}

void World::DestroyDue() {
  // `OnDisable` and `OnDestroy` may doom more objects; those without a delay are still reached in
  // this pass.
  for (std::size_t index = 0; index < doomed_.size(); ++index) {
    Object* victim = doomed_[index].victim;
    if (!victim || doomed_[index].when > Time::Now()) continue;
    if (auto* object = dynamic_cast<GameObject*>(victim)) {
      DestroyNow({&object, 1});
    } else {
      DestroyComponent(static_cast<Component&>(*victim));
    }
    doomed_[index].victim = nullptr;
  }
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.victim; });
  // A routine's locals may point into its owner, so it goes first.
  std::erase_if(routines_, [](const auto& running) { return !running->Alive() || !running->owner_; });
  // `DestroyNow` can be called from within a step of the very object it destroys, so the memory is
  // released only here.
  graveyard_.clear();
}

void World::DestroyRoots(bool keptOnesToo) {
  // Collected first, because `DestroyNow` detaches roots from the list being read.
  std::vector<GameObject*> roots;
  for (const auto& root : stage_.children_) {
    if (keptOnesToo || !root->keepAcrossLoads) roots.push_back(root.get());
  }
  DestroyNow(roots);
}

// Everything is still there for the last `OnDisable` and `OnDestroy` to look at.
void World::DestroyNow(std::span<GameObject* const> objects) {
  std::vector<Ref<GameObject>> dying;
  const std::size_t first = marked_.size();
  for (GameObject* object : objects) {
    // `dying_` makes `MarkActivity` treat the object as inactive, and also lets an object listed
    // twice through only once. The stage, having no parent, is skipped.
    if (!object->Alive() || !object->parent_ || std::exchange(object->dying_, true)) continue;
    dying.push_back(object);
    MarkActivity(*object);
  }
  SyncMarked(first);
  for (GameObject* object : dying) {
    if (object) NotifyDestroy(*object);
  }
  for (GameObject* object : dying) {
    if (!object) continue;
    ExpireTree(*object);
    graveyard_.push_back(object->Detach());
  }
}

void World::DestroyComponent(Component& component) {
  // A transform cannot be destroyed apart from its object; the request is dropped.
  if (&component == &component.transform()) return;
  if (component.isBehaviour_) {
    auto& behaviour = static_cast<Behaviour&>(component);
    behaviour.SetEnabled(false);
    NotifyDestroy(behaviour);
  }
  component.Expire();
  auto& components = component.object().components_;
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  graveyard_.push_back(std::move(*place));
  components.erase(place);
}

void World::NotifyDestroy(GameObject& object) {
  for (std::size_t index = 0; index < object.components_.size(); ++index) {
    Component& component = *object.components_[index];
    if (component.isBehaviour_) NotifyDestroy(static_cast<Behaviour&>(component));
  }
  for (std::size_t index = 0; index < object.children_.size(); ++index)
    NotifyDestroy(*object.children_[index]);
}

void World::NotifyDestroy(Behaviour& behaviour) {
  // Only behaviours that have had `Awake` get `OnDestroy`, and clearing the flag keeps it to one
  // call.
  if (std::exchange(behaviour.awake_, false)) Call(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
}

void World::ExpireTree(GameObject& object) {
  object.Expire();
  for (const auto& component : object.components_) component->Expire();
  for (const auto& child : object.children_) ExpireTree(*child);
}

}  // namespace rimshot
