#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace rimshot {

class GameObject;
class RectTransform;
class Transform;
class TypeInfo;
template <class T>
class Type;

/// A part of a scene object, which owns it. A constructor must have no effects: components are also made
/// inside prefabs and cached scenes, where they never run.
class Component : public Object {
 public:
  GameObject& object() const { return *object_; }
  Transform& transform() const;
  /// Throws when the object is not laid out by a rect.
  RectTransform& rect() const;
  const std::string& name() const;
  const TypeInfo& type() const { return *type_; }

  /// Shows or hides the whole object.
  void SetActive(bool active) const;

  /// Called after something wrote a described field directly (an animation clip), for types that cache.
  virtual void OnFieldChanged() {}

 private:
  friend class Behaviour;
  friend class Copier;
  friend class GameObject;
  friend class World;

  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool isBehaviour_ = false;
};

/// A routine that was started. A `Ref` to it reads as null once it has ended or was stopped.
class RunningRoutine : public Object {
 public:
  RunningRoutine(const Component& owner, Routine routine) : owner_(&owner), routine_(std::move(routine)) {}
  void Stop() { Expire(); }

 private:
  friend class World;

  Ref<const Component> owner_;
  Routine routine_;
};

/// A component that takes steps. Override the ones you need; an exception in one is logged and the frame goes
/// on.
class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }

  /// In data: `enabled: false`.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const;

  /// Runs `routine` up to its first wait now, and the rest over the coming frames. It ends when the object is
  /// deactivated or this component destroyed; on an inactive object it does not start.
  Ref<RunningRoutine> StartRoutine(Routine routine);
  void StopRoutines();

 private:
  friend class Copier;
  friend class World;

  /// Once, when the object first becomes active, enabled or not.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first of the three repeated steps.
  virtual void Start() {}
  // A type that leaves one of these alone is struck from its list at the first call.
  virtual void FixedUpdate() { takesFixedUpdate_ = false; }
  virtual void Update() { takesUpdate_ = false; }
  virtual void LateUpdate() { takesLateUpdate_ = false; }
  virtual void OnDisable() {}
  /// Only after an `Awake`.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool hasRoutines_ = false;
  bool takesFixedUpdate_ = true, takesUpdate_ = true, takesLateUpdate_ = true;
};

}  // namespace rimshot
