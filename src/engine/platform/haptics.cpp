#include "engine/platform/haptics.h"

#include <SDL.h>

#include "engine/core/global.h"

namespace rimshot::Haptics {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

// In the order of `HapticFeedback`.
constexpr Pulse kPulses[] = {{0.2f, 10}, {0.6f, 60}, {0.7f, 90}, {1, 140}, {0.3f, 20}, {0.6f, 40}, {1, 80}};

/// A phone's own motor. On a desktop the only haptic devices are game controllers, which are left still.
class Motor {
 public:
  Motor() {
    if (SDL_strcmp(SDL_GetPlatform(), "Android") != 0 || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    device_.reset(SDL_HapticOpen(0));
    if (device_) SDL_HapticRumbleInit(device_.get());
  }

  void Play(Pulse pulse) {
    if (device_) SDL_HapticRumblePlay(device_.get(), pulse.strength, pulse.milliseconds);
  }

 private:
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> device_{nullptr, SDL_HapticClose};
};

struct Listeners {
  Signal<HapticFeedback> played;
};

}  // namespace

void Play(HapticFeedback feedback) {
  const auto index = static_cast<std::size_t>(feedback);
  if (index >= std::size(kPulses)) return;
  Global<Motor>().Play(kPulses[index]);
  Played().Emit(feedback);
}

Signal<HapticFeedback>& Played() { return Global<Listeners>().played; }

}  // namespace rimshot::Haptics
