#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/core/component.h"

namespace rimshot {

class TypeRegistry;

/// Plays one keyframed clip at a time, after the frame's updates and tweens. A trigger is the name of a clip.
///
///   Animator:
///     play: Idle
///     clips:
///       Idle: {loop: true, tracks: {rotation: [[0, -4], [1, 4, InOutSine], [2, -4, InOutSine]]}}
///       Open:
///         next: Idle
///         tracks:
///           scale @Lid: [[0, 0.5], [0.3, 1, OutBack]]
///           Image.color @Glow: [[0, white 0], [0.3, white]]
///         events: [[0.3, HapticEvent.ForceHaptic]]
class Animator : public Behaviour {
 public:
  static void Describe(Type<Animator>& type);

  /// Starts that clip at `fraction` of its length; on an inactive object, once it is active. Throws when
  /// there is no such clip.
  void Play(std::string_view clipName, float fraction = 0);
  void SetTrigger(std::string_view clipName) { Play(clipName); }

  bool Playing() const { return current_; }

  std::map<std::string, Clip, std::less<>> clips;
  std::string play;  // the clip that starts whenever the animator is enabled
  float speed = 1;   // 0 holds the pose
  bool realTime = false;

 private:
  void OnEnable() override;
  void OnDisable() override { current_ = nullptr; }
  void LateUpdate() override;

  const Clip* current_ = nullptr;
  float time_ = 0;
};

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace rimshot
