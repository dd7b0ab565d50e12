/*
 * Plays vibrations through static calls that check one global switch, and separately keeps a
 * fixed-size register of recent haptics in the scene's instance. `Awake` sizes the register,
 * `AddHaptic` fills a free slot and `Update` frees the slots whose time has run out. Noting a
 * haptic plays nothing, and playing one notes nothing.
 */
#include "shell/haptics.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/core/type.h"

namespace rimshot {
namespace {

struct HapticSwitch {
  bool on = true;
};

}  // namespace

void SingletonHaptic::Describe(Type<SingletonHaptic>& type) {
  type.Field("hapticsMaxN", &SingletonHaptic::hapticsMaxN);
  type.Field("hapticExistTime", &SingletonHaptic::hapticExistTime);
}

bool SingletonHaptic::hasHaptic() { return Global<HapticSwitch>().on; }

void SingletonHaptic::SetHasHaptic(bool on) { Global<HapticSwitch>().on = on; }

void SingletonHaptic::ForceHaptic(HapticFeedback type) {
  if (hasHaptic()) Haptics::Play(type);
}

bool SingletonHaptic::ForceHapticGently(HapticFeedback type) {
  // The result is true even when the switch is off, so it does not tell whether anything played.
  ForceHaptic(type);
  return true;
}

void SingletonHaptic::AddHaptic(HapticFeedback type) {
  const auto slot = std::ranges::find(haptics, false, &HapticRegister::exists);
  // With every slot taken, or before `Awake` has made any, the haptic is dropped.
  if (slot == haptics.end()) return;
  *slot = {true, Time::Now(), type};
  ++hapticsCurrentN;
}

// A negative size would turn into a huge unsigned one in `resize`, so it becomes 0.
void SingletonHaptic::Awake() { haptics.resize(std::max(hapticsMaxN, 0)); }

void SingletonHaptic::Update() {
  // `&=` can only clear the flag, so a free slot stays free. At 0.05 seconds, a haptic noted at
  // 10.00 still holds its slot at 10.04 and has lost it by 10.06.
  for (HapticRegister& slot : haptics) slot.exists &= Time::Now() - slot.startTime <= hapticExistTime;
  hapticsCurrentN = std::ranges::count(haptics, true, &HapticRegister::exists);
}

void HapticEvent::Describe(Type<HapticEvent>& type) {
  type.Action("ForceHaptic", &HapticEvent::ForceHaptic);
  type.Action("ForceHaptic2", &HapticEvent::ForceHaptic2);
}

}  // namespace rimshot
