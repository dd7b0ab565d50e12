/*
 * Steps a coroutine through its waits. Each await_transform records a wait in the promise, and
 * Advance resumes the body for as long as the recorded wait is over, returning true at its end. An
 * awaited Routine becomes `inner` and is advanced in place of the outer body.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace rimshot {
namespace {

constexpr double kRounding = 1e-5;  // seconds; a wait of 0.5 s is 30 frames, not 30 or 31

}  // namespace

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

bool Routine::Advance() {
  promise_type& promise = coroutine_.promise();
  while (promise.WaitIsOver()) {
    promise.condition = nullptr;
    promise.inner.reset();
    coroutine_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    if (coroutine_.done()) return true;
  }
  return false;
}

bool Routine::promise_type::WaitIsOver() {
  // An exception from the inner routine leaves through the outer Advance too, without resuming the
  // outer body.
  if (inner) return inner->Advance();
  return Time::Frame() > waitedInFrame && Time::Now() >= gameDeadline && Time::RealNow() >= realDeadline &&
         (!condition || condition());
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) {
  waitedInFrame = Time::Frame();
  return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds wait) {
  gameDeadline = Time::Now() + wait.count - kRounding;
  // Even a wait of 0 seconds lasts until a later frame.
  return await_transform(NextFrame{});
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RealSeconds wait) {
  realDeadline = Time::RealNow() + wait.count - kRounding;
  return await_transform(NextFrame{});
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Until& wait) {
  // A condition that already holds records no wait; otherwise it is next tested in a later frame.
  if (wait.condition()) return {.skip = true};
  condition = wait.condition;
  return await_transform(NextFrame{});
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& routine) {
  inner = std::make_unique<Routine>(std::move(routine));
  return {};
}

}  // namespace rimshot
