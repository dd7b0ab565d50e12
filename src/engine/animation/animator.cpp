/*
 * Advances the current clip in LateUpdate, writes its tracks' values and fires the events passed
 * in that frame. Play sets the clip and its start time, and serves both the default clip in
 * OnEnable and the follow-up clip in LateUpdate. The current clip is a pointer into the clips map,
 * so its entry must stay there while it plays.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/core/type.h"

namespace rimshot {

void Animator::Describe(Type<Animator>& type) {
  type.Field("clips", &Animator::clips);
  type.Field("play", &Animator::play);
  type.Field("speed", &Animator::speed);
  type.Field("realTime", &Animator::realTime);
  type.Action("SetTrigger", &Animator::SetTrigger);
}

void Animator::Play(std::string_view clipName, float fraction) {
  const auto found = clips.find(clipName);
  if (found == clips.end()) throw std::logic_error(fmt::format("{} has no clip '{}'", name(), clipName));
  current_ = &found->second;
  time_ = fraction * current_->Length();
}

void Animator::OnEnable() {
  // A clip chosen by Play before the animator was enabled wins over the default one.
  if (!current_ && !play.empty()) Play(play);
}

void Animator::LateUpdate() {
  if (!current_) return;
  const Clip& clip = *current_;
  const float length = clip.Length();
  const float from = time_;
  const float to = from + speed * (realTime ? Time::RealDelta() : Time::Delta());
  const bool over = to > length;
  const bool wraps = over && clip.loop && length > 0;
  // With a length of 2, a step from 1.9 to 2.3 wraps to 0.3.
  time_ = wraps ? std::fmod(to, length) : to;
  const float shown = time_;

  // Settled first, since a track or an event may stop this animator or start another clip.
  if (over && !wraps) {
    current_ = nullptr;
    if (!clip.next.empty()) Play(clip.next);
  }
  for (const auto& [name, track] : clip.tracks) track.Apply(shown);
  for (const ClipEvent& moment : clip.events) {
    // Each frame covers its start but not its end, so no event fires twice at a border. In a wrap
    // from 1.9 to 0.3, events at 1.95 and at 0.1 both fire. One at the very end of a clip fires
    // too, since a clip is over only once time has passed its length.
    if ((moment.time >= from && moment.time < to) || (wraps && moment.time < shown)) moment.event.Invoke();
  }
}

void RegisterAnimationTypes(TypeRegistry& types) { types.Add<Animator>(); }

}  // namespace rimshot
