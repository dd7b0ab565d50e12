#pragma once

#include <vector>

#include "engine/platform/haptics.h"
#include "framework/singletons/singleton_mono.h"

namespace rimshot {

/// All of the game's vibration. The static calls need no instance in the scene.
class SingletonHaptic : public SingletonMono<SingletonHaptic> {
 public:
  struct HapticRegister {
    bool exists = false;
    double startTime = 0;
    HapticFeedback type = HapticFeedback::None;
  };

  static void Describe(Type<SingletonHaptic>& type);

  /// The player's switch; on at launch.
  static bool hasHaptic();
  static void SetHasHaptic(bool on);

  static void ForceHaptic(HapticFeedback type);
  static bool ForceHapticGently(HapticFeedback type);

  /// Notes a haptic in the first free slot, where it stays for `hapticExistTime` seconds.
  void AddHaptic(HapticFeedback type);

  int hapticsMaxN = 15;
  float hapticExistTime = 0.05f;
  std::vector<HapticRegister> haptics;
  int hapticsCurrentN = 0;

 private:
  void Awake() override;
  void Update() override;
};

/// Vibration for buttons and animation events to bind.
class HapticEvent : public Component {
 public:
  static void Describe(Type<HapticEvent>& type);

  void ForceHaptic() { SingletonHaptic::ForceHaptic(HapticFeedback::MediumImpact); }
  void ForceHaptic2() { SingletonHaptic::ForceHaptic(HapticFeedback::Success); }
};

}  // namespace rimshot
