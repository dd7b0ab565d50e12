#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/generation/generatable.h"

namespace rimshot {

/// An event as an asset, so that components can be wired to each other in data. It calls only subscribers
/// that are alive, enabled and active: nobody needs to unsubscribe.
class Trigger : public ScriptableObjectGeneratable {
 public:
  using RaiseFunction = std::function<void()>;

  void AddCallback(const Behaviour& mono, RaiseFunction raiseFunc);

  /// Subscribing the same method of the same component again moves it to the end.
  template <class T>
  void AddCallback(T& mono, void (std::type_identity_t<T>::*method)()) {
    const BoundMethod<T> bound{&mono, method};
    std::erase_if(subscribers_, [&](const auto& subscriber) {
      const auto* other = subscriber->callback.template target<BoundMethod<T>>();
      return other && *other == bound;
    });
    AddCallback(mono, RaiseFunction(bound));
  }

  void ClearAllCallbacks() { subscribers_.clear(); }
  std::size_t SubscriberCount() const { return subscribers_.size(); }

  /// In subscription order; one that is added meanwhile runs in the same raise.
  virtual void _Raise(const Behaviour* mono);

 private:
  template <class T>
  struct BoundMethod {
    void operator()() const { (target->*method)(); }
    bool operator==(const BoundMethod&) const = default;
    T* target;
    void (T::*method)();
  };
  struct Subscriber {
    Ref<const Behaviour> mono;
    RaiseFunction callback;
  };

  std::vector<std::shared_ptr<Subscriber>> subscribers_;
  int raising_ = 0;
};

/// Remembers who raised it.
class TriggerExtended : public Trigger {
 public:
  void OnLoad() override { ClearAllCallbacks(); }
  void _Raise(const Behaviour* mono) override;

  /// True without an author, or for one that is enabled and active.
  static bool CouldBeRaised(const Behaviour* mono) {
    return !mono || !mono->Alive() || mono->ActiveAndEnabled();
  }

  const Behaviour* AuthorMono() const { return author_; }
  GameObject* AuthorGO() const { return author_ ? &author_->object() : nullptr; }
  virtual std::string StateToString() const;

 private:
  Ref<const Behaviour> author_;
};

class SimpleTrigger : public TriggerExtended {
 public:
  /// Does nothing unless `CouldBeRaised`.
  void Raise(const Behaviour* author = nullptr);
};

class CollisionTrigger : public TriggerExtended {
 public:
  void Raise(const Behaviour* author, GameObject* target, Vec3 normal);
  GameObject* Target() const { return target_; }
  Vec3 Normal() const { return normal_; }
  std::string StateToString() const override;

 private:
  Ref<GameObject> target_;
  Vec3 normal_;
};

class Vector2Trigger : public TriggerExtended {
 public:
  void Raise(const Behaviour* author, Vec2 pos);
  Vec2 Position() const { return position_; }
  std::string StateToString() const override;

 private:
  Vec2 position_;
};

}  // namespace rimshot
