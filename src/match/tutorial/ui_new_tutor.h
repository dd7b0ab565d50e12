#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/component.h"

namespace rimshot {

class Camera;
class GameplayManager;
class Image;
class QueueScaler;
class Sprite;
class Text;

/// The tutorial's roadmap: a circle for each stage, and a line that says what to do next. It moves in real
/// time, since the tutorial slows the game down. It keeps below the score table, which comes down the screen
/// as the camera rises after the player.
class UINewTutor : public Behaviour {
 public:
  static void Describe(Type<UINewTutor>& type);

  void Appear();
  void SetToDefault();
  /// Skips the first two stages and announces a match.
  void InitSteps();
  /// Nothing once all stages are complete.
  void StepComplete(bool instant);
  /// Pops `s` up in the middle, and lets it take the description's place.
  void RoadMapAnnounce(const std::string& s);
  /// Pops `s` up in the middle for a moment.
  void JustAnnounce(const std::string& s);
  /// After a goal of the free play: what is asked says how many are left.
  void GoalsLeftChanged();

  Ref<Sprite> empty, inprogress, completed;
  std::vector<Ref<Image>> circles, ticks;
  std::vector<Ref<Text>> numbers;
  Ref<Text> description, announce;
  Ref<RectTransform> road;  // holds the circles, whose tops keep clear of the table

 private:
  void LateUpdate() override;
  float TableFoot(const GameplayManager& match, const Camera& camera) const;
  Sequence PopAnnouncement(const std::string& s);
  std::string RepeatText() const;
  Routine AnnounceMatch();

  std::size_t stepN = 0;    // the next stage to complete
  bool repeating_ = false;  // the free play's count is announced
  Vec3 announcePos0;        // local
  Vec2 announceSZ;
};

/// Closes the tutorial.
class TutorialResultScreen : public Behaviour {
 public:
  static void Describe(Type<TutorialResultScreen>& type);

  void Appear();
  void Claim();

  Ref<QueueScaler> scaler;
};

}  // namespace rimshot
