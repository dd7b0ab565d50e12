#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/game_object.h"

namespace rimshot {

/// Which types go first when several components take the same step together; the rest follow in scene order.
/// The asset called "step_order" applies. A name covers the types derived from it.
class StepOrder : public Asset {
 public:
  struct Entry {
    void Load(const Node& node, Loader& loader);
    std::string typeName;
  };

  static void Describe(Type<StepOrder>& type);

  std::vector<Entry> awake, start;
};

/// The objects of all loaded scenes, and the machinery that makes their components take steps. The engine
/// drives it; game code goes through `GameObject`, `Behaviour` and `Scenes`.
class World {
 public:
  World();

  GameObject& stage() { return stage_; }

  // The steps of a frame.
  void FixedUpdate();
  void StartPending();
  void Update();
  void ResumeRoutines();
  void LateUpdate();
  void DestroyDue();

  /// Pauses nest. While paused, game time stands still and only objects under a root that `runsWhilePaused`
  /// take steps.
  void Pause();
  void Resume();
  bool Paused() const { return pauses_ > 0; }
  void NotifyQuit();

  GameObject& Insert(std::unique_ptr<GameObject> tree, GameObject* parent,
                     const std::function<void(GameObject&)>& prepare = {});
  /// Adds the children of all `scenes` as roots, and only then wakes them.
  void InsertScenes(std::span<const std::unique_ptr<GameObject>> scenes);
  void DestroyLater(Object* objectOrComponent, float delay);
  void DestroyNow(std::span<GameObject* const> objects);
  void DestroyRoots(bool keptOnesToo);

  /// Brings the tree under `object` in line with its and its parent's activity.
  void RefreshActivity(GameObject& object);
  /// Takes whichever of `Awake`, `OnEnable` and `OnDisable` are due.
  void Sync(Behaviour& behaviour);

  Ref<RunningRoutine> StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutines(Behaviour& owner);

 private:
  using Behaviours = std::vector<Ref<Behaviour>>;
  using Ranking = std::vector<StepOrder::Entry> StepOrder::*;
  struct Doomed {
    Ref<Object> victim;
    double when;
  };

  template <class Step>
  static void Call(const Component& component, const char* stepName, Step step);
  void Repeat(Behaviours& list, void (Behaviour::*step)(), bool Behaviour::*wanted, const char* stepName);
  bool MayRun(const Component& component) const;
  void Advance(RunningRoutine& running);
  void MarkActivity(GameObject& object);
  void SyncMarked(std::size_t first);
  void Sort(std::span<Ref<Behaviour>> behaviours, Ranking ranking);
  void NotifyPause(bool paused);
  void DestroyComponent(Component& component);
  void NotifyDestroy(GameObject& object);
  void NotifyDestroy(Behaviour& behaviour);
  void ExpireTree(GameObject& object);

  GameObject stage_{"", GameObject::Layout::Free};
  Behaviours marked_;  // a stack of those whose object's activity has just changed
  Behaviours unstarted_, fixedUpdating_, updating_, lateUpdating_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  int pauses_ = 0;
};

}  // namespace rimshot
