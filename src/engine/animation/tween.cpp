/*
 * Runs tweens and sequences as states owned by the global runner; Tween and Sequence are handles
 * that refer to one. Advance adds the frame's seconds to a root's age and calls Seek, which starts
 * the tween after its delay, applies the eased progress and hands the time on to a sequence's
 * steps. The runner skips those steps, as their time comes from the sequence. States that end or
 * are killed expire at once but are erased only at the end of Advance, so callbacks may kill
 * tweens during a pass.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/signal.h"

namespace rimshot {

constexpr float kEndless = std::numeric_limits<float>::infinity();

/// One tween or sequence. It expires when it ends, and the runner frees it at the end of a frame.
class TweenState : public Object {
 public:
  struct Step {
    Ref<TweenState> tween;
    float at;  // seconds into the sequence
  };

  // A delay of 1 and three loops of 2 seconds give 7. An endless tween gives infinity, so Seek
  // never finds it over.
  float Length() const { return delay + (loops == kForever ? kEndless : seconds * loops); }

  /// Shows the tween as it is `time` seconds after it was made. Any callback may kill it or its target.
  void Seek(float time) {
    if (!StillOn() || time < delay) return;
    // The flag is set before Start runs, so a callback that seeks this tween again does not start
    // it twice.
    if (!std::exchange(started_, true)) Start();
    if (!StillOn()) return;
    const bool over = time >= Length();
    if (apply_) apply_(easing(Progress(time - delay, over), seconds));
    for (const Step& step : steps) {
      // At the end every step gets its full length, so a long frame leaves none unfinished. Before
      // that a step gets its own time: 3.5 seconds into a sequence with delay 1, a step at 2 is at
      // 0.5. A step whose turn has not come gets a negative time and ignores it.
      if (step.tween && Alive()) step.tween->Seek(over ? step.tween->Length() : time - delay - step.at);
    }
    if (!over || !Alive()) return;
    // Expires first, so completing the tween again from its own callback does nothing.
    Kill();
    onComplete();
  }

  void Complete() {
    if (Length() == kEndless) return Kill();
    Seek(Length());
  }

  void Kill() {
    if (!Alive()) return;
    Expire();
    for (const Step& step : steps) {
      if (step.tween) step.tween->Kill();
    }
  }

  Ref<const Object> target;
  std::function<Tween::Apply()> begin;
  Callback<> onStart;
  Callback<> onComplete;
  Easing easing;
  float seconds = 0;  // of one loop
  float delay = 0;
  float age = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool realTime = false;
  bool inSequence = false;
  std::vector<Step> steps;
  float lastAppendAt = 0;

 private:
  bool StillOn() {
    if (!target) Kill();
    return Alive();
  }

  void Start() {
    onStart();
    // onStart has already run, so `begin` reads a start value that includes its changes, and is
    // skipped if it killed the tween.
    if (begin && StillOn()) apply_ = begin();
  }

  float Progress(float time, bool over) const {
    // A duration of 0 counts as the end, which also avoids dividing by it.
    const bool atEnd = over || seconds <= 0;
    const int round = atEnd ? loops - 1 : Truncate(time / seconds);
    const float progress = atEnd ? 1 : time / seconds - round;
    // Odd rounds of a ping-pong run backwards: with 2-second loops, time 2.5 is round 1 at 0.25
    // and shows 0.75. Two such loops end at 0, where they began.
    return loop == Loop::PingPong && round % 2 == 1 ? 1 - progress : progress;
  }

  Tween::Apply apply_;
  bool started_ = false;
};

Tween::Tween(const Object& target, float seconds, std::function<Apply()> begin)
    : state_(Global<TweenRunner>().tweens_.emplace_back(std::make_unique<TweenState>()).get()) {
  state_->target = &target;
  state_->seconds = std::max(seconds, 0.f);
  state_->begin = std::move(begin);
}

Tween Tween::Eased(Ease ease, float amplitude, float period) {
  if (state_) state_->easing = {ease, amplitude, period};
  return *this;
}

Tween Tween::Elastic(float amplitude, float period) { return Eased(Ease::OutElastic, amplitude, period); }

Tween Tween::Delay(float seconds) {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween Tween::RealTime() {
  if (state_) state_->realTime = true;
  return *this;
}

Tween Tween::Loops(int count, Loop loop) {
  if (state_) {
    state_->loops = count;
    state_->loop = loop;
  }
  return *this;
}

Tween Tween::OnStart(const Object& owner, std::function<void()> function) {
  if (state_) state_->onStart = {owner, std::move(function)};
  return *this;
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> function) {
  if (state_) state_->onComplete = {owner, std::move(function)};
  return *this;
}

void Tween::Kill() {
  if (state_) state_->Kill();
}

void Tween::Complete() {
  if (state_) state_->Complete();
}

Sequence::Sequence(const Object& target) : Tween(target, 0, nullptr) {}

Sequence Sequence::Append(Tween tween) {
  // The mark moves to the current end, and Join then adds at the mark. After a 1-second step
  // joined by a 2-second one, the next Append starts at 2.
  if (state_) state_->lastAppendAt = state_->seconds;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) {
  if (state_ && tween.state_) {
    tween.state_->inSequence = true;
    state_->steps.push_back({tween.state_, state_->lastAppendAt});
    // The step's length is taken here once, so a delay or loops set on it later would not extend
    // the sequence.
    state_->seconds = std::max(state_->seconds, state_->lastAppendAt + tween.state_->Length());
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
  if (state_) {
    // The mark stays at the start of the gap: after 1 second and an interval of 0.5, a Join starts
    // at 1 and an Append at 1.5.
    state_->lastAppendAt = state_->seconds;
    state_->seconds += seconds;
  }
  return *this;
}

// Defined here because destroying the unique_ptrs needs the complete TweenState.
TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

// Tweens that a callback makes meanwhile are left for the next pass.
template <class Action>
void TweenRunner::ForEachRoot(Action action) {
  // Callbacks may add tweens and make the vector reallocate, hence the index and the count fixed
  // beforehand. The state itself stays put on the heap, so the reference holds.
  for (std::size_t index = 0, count = tweens_.size(); index < count; ++index) {
    TweenState& tween = *tweens_[index];
    if (tween.Alive() && !tween.inSequence) action(tween);
  }
}

void TweenRunner::Advance(float scaledSeconds, float realSeconds) {
  ForEachRoot([=](TweenState& tween) {
    tween.age += tween.realTime ? realSeconds : scaledSeconds;
    try {
      tween.Seek(tween.age);
    } catch (const std::exception& error) {
      // A tween that throws is dropped and logged, and the others still advance.
      tween.Kill();
      Log::Exception(error, "Tween");
    }
  });
  std::erase_if(tweens_, [](const auto& tween) { return !tween->Alive(); });
}

void KillTweens(const Object& target) {
  Global<TweenRunner>().ForEachRoot([&](TweenState& tween) {
    if (tween.target == &target) tween.Kill();
  });
}

void CompleteTweens(const Object& target) {
  Global<TweenRunner>().ForEachRoot([&](TweenState& tween) {
    if (tween.target == &target) tween.Complete();
  });
}

}  // namespace rimshot
