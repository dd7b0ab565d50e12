#pragma once

#include "match/gameplay_manager.h"

namespace rimshot {

class CanvasGroup;
class HoopPlayerControls;

/// The first round. The hoop jumps once by itself and time all but stops until the player taps the right
/// side; then the same for the left; then the player is free to score `tutorialBalls` goals.
class TutorialManager : public GameplayManager {
 public:
  enum class Side { Left, Right, Both };

  static void Describe(Type<TutorialManager>& type);

  // Real seconds.
  float slowTime = 0.5f;                        // over which time slows down
  float fallTime = 5;                           // over which the hoop's motion dies out
  float firstStayTime = 0, secondStayTime = 0;  // of flight after each tap; the second includes the first

  float rot0 = 0;  // the spin of the opening jump, radians per second
  Ref<SpriteRenderer> darknessTutor;
  Ref<CanvasGroup> leftHand, rightHand;
  Ref<Animator> leftAnim, rightAnim;
  Ref<Text> tapLeft, tapRight;

 private:
  enum Lesson { kOpening, kRightTap, kLeftTap, kFreePlay };

  void LevelPrepare() override;
  void OnGo() override;
  void UpdateVirtual() override;
  bool ScoreVirtual(HoopCharacter& hoop, Basket& basket) override;
  void OnEndGame(bool) override { IncreaseTutorPhase(); }

  void ControlsEnable(Side side, bool enable);
  void GoStop();
  void GoFast();
  void ListenInput();
  void GoFree();
  void JumpRight();
  void JumpLeft() { JumpRight(); }
  void Fly(float seconds);
  void SlowDown(float seconds);

  Ref<HoopPlayerControls> _playerControls;
  Ref<SimpleTrigger> jumpL, jumpR;
  Vec3 vel0, ang0;  // the hoop's motion when the slow-down began
  int pauseN = kOpening;
  bool goSlow = false, goStay = false;
  bool waitForSlow = false;  // the tap is still to be allowed
  float slowTimer = 0, fallTimer = 0, stayTimer = 0;
};

}  // namespace rimshot
