#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "framework/singletons/singleton_mono.h"

namespace rimshot {

/// The one table of delayed and repeating calls. It belongs to the loaded scenes: nothing in it survives a
/// reload.
class SingletonTimer : public SingletonMono<SingletonTimer> {
 public:
  struct Timer {
    static constexpr bool showName = true;

    void Reset();

    Ref<const Component> owner;
    std::string ownerName;
    Callback<> callBackAction;
    bool enabled = true;  // clear it to cancel the call
    bool loop = false;
    float timer = 0;  // seconds elapsed
    float time = 0;   // seconds to wait
    bool finished = false;
  };

  static void Describe(Type<SingletonTimer>& type);

  /// Calls `action` in the first frame in which more than `timeDelay` seconds have passed, even if its object
  /// is inactive by then: `AddTimer(0.5f, {*this, [this] { Hide(); }})`.
  static std::shared_ptr<Timer> AddTimer(float timeDelay, Callback<> action, bool looped = false,
                                         float startTimer = 0, const Component* owner = nullptr);
  static bool FindTimer(const std::shared_ptr<Timer>& timer);
  /// Without calling them.
  static void FinishMyTimers(const Component* mb);

  std::vector<std::shared_ptr<Timer>> timers;
  bool unscaled = false;  // tick with real time

 private:
  void Update() override;
};

/// A flag that is ready again `time` seconds after it was `Set`. In data: `{time: 0.5}`.
class Cooldown : public Object {
 public:
  static void Describe(Type<Cooldown>& type);

  explicit Cooldown(const Component* owner = nullptr) : _owner(owner) {}
  Cooldown(float seconds, const Component* owner, bool ready);

  bool Ready() const { return _ready; }
  void Set();
  /// Leaves it not ready for good, until the next `Set` has run its time.
  void Cancel();
  void Stop();
  void Unstop();
  bool IsSet() const { return _timer && _timer->enabled && _timer->time > 0; }
  /// 0..1; 1 when no timer runs.
  float GetReadiness() const { return _timer && _timer->time > 0 ? _timer->timer / _timer->time : 1; }

  float time = 0;

 private:
  Ref<const Component> _owner;
  std::shared_ptr<SingletonTimer::Timer> _timer;
  bool _ready = true;
};

}  // namespace rimshot
