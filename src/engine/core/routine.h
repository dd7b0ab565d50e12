#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace rimshot {

// What a routine can `co_await`, besides another routine. A timed wait always lasts into the next frame.
struct Seconds {
  float count;
};
struct RealSeconds {
  float count;
};
struct NextFrame {};
/// Tested at once, then once a frame. Capture only pointers, `Ref`s and numbers in a lambda that is written
/// inside the `co_await`: GCC 12 destroys other captures there twice.
struct Until {
  explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
  std::function<bool()> condition;
};

/// A sequence that unfolds over frames; see `Behaviour::StartRoutine`. Take parameters by value: a routine
/// outlives the call that made it. For the same reason a lambda with captures must not be one.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine();

  /// Runs on to the next wait if the present one is over. True once the routine has ended; throws what it
  /// threw.
  bool Advance();

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

struct Routine::promise_type {
  struct Pause : std::suspend_always {
    bool await_ready() const noexcept { return skip; }
    bool skip = false;
  };

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  Pause await_transform(Seconds wait);
  Pause await_transform(RealSeconds wait);
  Pause await_transform(NextFrame);
  Pause await_transform(const Until& wait);
  Pause await_transform(Routine&& routine);

  bool WaitIsOver();

  std::int64_t waitedInFrame = -1;
  double gameDeadline = 0, realDeadline = 0;
  std::function<bool()> condition;
  std::unique_ptr<Routine> inner;
  std::exception_ptr error;
};

}  // namespace rimshot
