/*
 * Runs delayed calls from one table and builds cooldowns on top of them. AddTimer puts a shared
 * Timer into the table, Update advances it and calls it when its time has passed, and a finished
 * entry leaves its slot to a later AddTimer. AddTimer, FindTimer and FinishMyTimers reach the
 * table through Instance(), so a SingletonTimer must be present before they are used.
 */
#include "framework/timers/singleton_timer.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type.h"

namespace rimshot {
namespace {

constexpr DLog::About kTimerLog{.level = DLog::Level::UltraVerbose, .filter = "TIMER (TL)"};

}  // namespace

void SingletonTimer::Timer::Reset() {
  enabled = true;
  timer = 0;
  finished = false;
}

void SingletonTimer::Describe(Type<SingletonTimer>& type) {
  type.Field("unscaled", &SingletonTimer::unscaled);
}

std::shared_ptr<SingletonTimer::Timer> SingletonTimer::AddTimer(float timeDelay, Callback<> action,
                                                                bool looped, float startTimer,
                                                                const Component* owner) {
  const Object* target = action.owner();
  if (!owner || !owner->Alive()) owner = dynamic_cast<const Component*>(target);
  const std::string ownerName = owner ? owner->type().name() : target ? TypeName(typeid(*target)) : "";
  DLog::Log((owner ? ownerName : "Unknown (" + ownerName + ")") + " has added a timer!", kTimerLog);

  auto timer = std::make_shared<Timer>(Timer{.owner = owner,
                                             .ownerName = ownerName,
                                             .callBackAction = std::move(action),
                                             .loop = looped,
                                             .timer = startTimer,
                                             .time = timeDelay});
  auto& table = Instance()->timers;
  // Reusing the first finished slot limits the table's growth: with [finished, running], the new
  // timer takes slot 0.
  const auto free = std::ranges::find_if(table, &Timer::finished);
  return free == table.end() ? table.emplace_back(timer) : *free = timer;
}

bool SingletonTimer::FindTimer(const std::shared_ptr<Timer>& timer) {
  return std::ranges::count(Instance()->timers, timer) > 0;
}

void SingletonTimer::FinishMyTimers(const Component* mb) {
  if (!mb) return;
  for (const auto& timer : Instance()->timers) timer->finished |= timer->owner == mb;
}

void SingletonTimer::Update() {
  const float delta = unscaled ? Time::RealDelta() : Time::Delta();
  // A call may append to the table, so the loop goes by index and reads the size anew; a timer
  // appended now already ticks in this frame.
  for (std::size_t slot = 0; slot < timers.size(); ++slot) {
    const std::shared_ptr<Timer> timer = timers[slot];  // its own call may give the slot to another
    if (!timer->enabled || timer->finished) continue;
    timer->timer += delta;
    if (!(timer->timer > timer->time)) continue;
    DLog::Log("Timer of " + timer->ownerName + (timer->loop ? " has looped." : " has ended."), kTimerLog);
    // Set before the call, so that a call that resets its own timer keeps it running.
    timer->finished = !timer->loop || !timer->callBackAction;
    Guarded(timer->ownerName, timer->callBackAction);
    // The excess is dropped: a loop of 0.5 seconds that is called at 0.52 starts again from 0, not
    // from 0.02.
    timer->timer = 0;
  }
}

void Cooldown::Describe(Type<Cooldown>& type) { type.Field("time", &Cooldown::time); }

Cooldown::Cooldown(float seconds, const Component* owner, bool ready) : time(seconds), _owner(owner) {
  if (!ready) Set();
}

void Cooldown::Set() {
  _ready = false;
  // A timer that is no longer in the table, as after a reload, would not tick again, so it is
  // replaced rather than reset.
  if (_timer && _timer->callBackAction && SingletonTimer::FindTimer(_timer)) {
    _timer->time = time;
    _timer->Reset();
    return;
  }
  // The pointer can be dropped inside the call because Update holds its own copy of the timer
  // meanwhile.
  const auto cooled = [this] {
    _timer.reset();
    _ready = true;
  };
  _timer = SingletonTimer::AddTimer(time, {*this, cooled}, false, 0, _owner);
}

void Cooldown::Cancel() {
  _ready = false;
  if (const auto timer = std::exchange(_timer, nullptr)) {
    timer->enabled = false;
    timer->finished = true;
  }
}

void Cooldown::Stop() {
  if (_timer) _timer->enabled = false;
}

void Cooldown::Unstop() {
  if (_timer) _timer->enabled = true;
}

}  // namespace rimshot
