#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

// A tween runs from the frame it is made in, takes its start value when its delay ends, and dies with its
// target. It goes on while the target is inactive. engine/animation/tweens.h has the everyday ones:
//
//   TweenScale(card.transform(), 1, 0.5f).Elastic(1, 0.9f).Delay(0.2f).OnComplete(*this, [this] { Deal(); });
namespace rimshot {

class TweenState;

enum class Loop { Restart, PingPong };
inline constexpr int kForever = -1;

/// A handle that is cheap to copy or drop. Once its tween is over, every call on it does nothing.
class Tween {
 public:
  /// Sets the animated value for a share of the way, which some eases take past 1.
  using Apply = std::function<void(float share)>;

  Tween() = default;

  /// The tween behind all others. `begin` runs when the delay ends, reads the start value and returns what
  /// animates it.
  Tween(const Object& target, float seconds, std::function<Apply()> begin);

  /// Out-quad unless set.
  Tween Eased(Ease ease, float amplitude = 1, float period = 0);

  /// Out-elastic; see `Easing` for the two settings.
  Tween Elastic(float amplitude = 1, float period = 0);

  Tween Delay(float seconds);

  /// Ignores the time scale.
  Tween RealTime();

  /// Plays `count` times in all, or `kForever`.
  Tween Loops(int count, Loop loop = Loop::Restart);

  /// Runs when the delay ends.
  Tween OnStart(const Object& owner, std::function<void()> function);
  Tween OnComplete(const Object& owner, std::function<void()> function);

  bool Running() const { return state_; }

  /// Stops where it is, without its callbacks.
  void Kill();

  /// Jumps to the end, with its callbacks. An endless tween just stops.
  void Complete();

 protected:
  friend class Sequence;
  Ref<TweenState> state_;
};

/// Plays tweens in turn. They follow the sequence's clock, and are killed or completed with it, through its
/// target. Set up each one's delay and loops before adding it; a sequence itself does not loop.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object& target);

  /// After everything added so far.
  Sequence Append(Tween tween);

  /// Together with the last one appended.
  Sequence Join(Tween tween);

  Sequence AppendInterval(float seconds);
};

/// Animates from `get()` to `to` through `set`. Neither is called once `target` is gone.
template <class T, class Get, class Set>
Tween TweenValue(const Object& target, Get get, Set set, T to, float seconds) {
  return Tween(target, seconds, [=]() -> Tween::Apply {
    return [=, from = T(get())](float share) { set(share == 1 ? to : LerpUnclamped(from, to, share)); };
  });
}

/// Animates a data member of `target`.
template <class T>
Tween TweenValue(const Object& target, T& member, std::type_identity_t<T> to, float seconds) {
  return TweenValue(
      target, [&member] { return member; }, [&member](const T& value) { member = value; }, to, seconds);
}

/// Stops the tweens whose target is this very object: a transform's do not include its image's.
void KillTweens(const Object& target);

/// Like `KillTweens`, but each jumps to its end first.
void CompleteTweens(const Object& target);

/// Holds the running tweens. The host advances it once a frame.
class TweenRunner {
 public:
  TweenRunner();
  ~TweenRunner();

  void Advance(float scaledSeconds, float realSeconds);

 private:
  friend class Tween;
  friend void KillTweens(const Object& target);
  friend void CompleteTweens(const Object& target);

  template <class Action>
  void ForEachRoot(Action action);

  std::vector<std::unique_ptr<TweenState>> tweens_;  // oldest first, so that the newest has the last word
};

}  // namespace rimshot
