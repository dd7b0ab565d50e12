/*
 * Runs the tutorial round as a small state machine in pauseN, driven by the frame update and the
 * jump triggers. GoStop starts a slow-down; once that has run for slowTime, ListenInput opens one
 * side and advances pauseN. A tap leads through JumpRight to GoFast and a stretch of flight timed
 * by Fly, which then stops time again or, after the second tap, calls GoFree. From there
 * ScoreVirtual follows the goals until the round ends. The pauses are timed in real seconds,
 * because the game clock is itself being slowed.
 */
#include "match/tutorial/tutorial_manager.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/triggers/trigger.h"
#include "match/characters/hoop_character.h"
#include "match/characters/hoop_player_controls.h"
#include "match/game_manager.h"
#include "match/tutorial/ui_new_tutor.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

// The two levels that analytics know the tutorial by.
constexpr int kLessonsLevel = 1, kFreePlayLevel = 2;

constexpr float kSlowestTime = 0.05f;
constexpr float kDarkness = 0.6f;

// Fast at first, then levelling off: a share of 0.5 gives 0.75, and anything past 1 stays at 1.
float EaseOut(float share) { return 1 - (1 - Clamp01(share)) * (1 - Clamp01(share)); }

void ShowHand(CanvasGroup& hand, Animator& animator, bool shown) {
  if (shown) animator.Play("Play", 0.8f);
  KillTweens(hand);
  TweenAlpha(hand, shown ? 1 : 0, 0.35f).RealTime();
}

}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
  type.Extends<GameplayManager>();
  type.Field("slowTime", &TutorialManager::slowTime);
  type.Field("fallTime", &TutorialManager::fallTime);
  type.Field("firstStayTime", &TutorialManager::firstStayTime);
  type.Field("secondStayTime", &TutorialManager::secondStayTime);
  type.Field("rot0", &TutorialManager::rot0);
  type.Field("darknessTutor", &TutorialManager::darknessTutor, Required);
  type.Field("leftHand", &TutorialManager::leftHand, Required);
  type.Field("rightHand", &TutorialManager::rightHand, Required);
  type.Field("leftAnim", &TutorialManager::leftAnim, Required);
  type.Field("rightAnim", &TutorialManager::rightAnim, Required);
  type.Field("tapLeft", &TutorialManager::tapLeft, Required);
  type.Field("tapRight", &TutorialManager::tapRight, Required);
}

void TutorialManager::LevelPrepare() {
  noBot = false;
  jumpDirectional = true;  // with one button, the lesson of the left side could never be passed
  leftHand->alpha = rightHand->alpha = 0;
  _manager->newTutorRoadmap->Appear();
  KitWrapper::TrackLevelStarted(kLessonsLevel);
  onStart.push_back([this] {
    maxBalls = tutorialBalls;
    UpdateScoreDotsPanel();
  });
}

void TutorialManager::OnGo() {
  maxBalls = tutorialBalls;
  player->startAllowed = true;
  // Raised before the callbacks below are added, so that the opening jump is not taken for the
  // player's tap.
  player->jumpB->Raise(player);
  player->rb->angularVelocity = {0, 0, rot0};

  // Kept here because ControlsEnable clears the controls' own references and needs these to
  // restore them.
  jumpR = player->jump;
  jumpL = player->jumpB;
  jumpR->AddCallback(*this, &TutorialManager::JumpRight);
  jumpL->AddCallback(*this, &TutorialManager::JumpLeft);
  _playerControls = player->object().Get<HoopPlayerControls>();

  ControlsEnable(Side::Both, false);
  arrow->SetActive(false);
  goStay = false;
  GoStop();
}

void TutorialManager::ControlsEnable(Side side, bool enable) {
  if (side != Side::Left) {
    _playerControls->jump = enable ? jumpR : nullptr;
    ShowHand(*rightHand, *rightAnim, enable);
  }
  if (side != Side::Right) {
    _playerControls->jumpB = enable ? jumpL : nullptr;
    ShowHand(*leftHand, *leftAnim, enable);
  }
}

void TutorialManager::GoStop() {
  TweenAlpha(*darknessTutor, kDarkness, slowTime).RealTime();
  waitForSlow = goSlow = true;
  // stayTimer is left running on: with stay times of 0.4 and 1, the flight after the second tap
  // lasts 0.6 seconds.
  slowTimer = fallTimer = 0;
  vel0 = player->rb->velocity;
  ang0 = player->rb->angularVelocity;
}

void TutorialManager::GoFast() {
  goSlow = false;
  // SlowDown may have made the body kinematic, and physics would then not carry the jump.
  player->rb->SetKinematic(false);
  Time::SetScale(1);
  CompleteTweens(*darknessTutor);
  TweenAlpha(*darknessTutor, 0, 0.1f);
}

// The first stop opens the right side, the second the left. The increment comes last, so that one
// call cannot open both.
void TutorialManager::ListenInput() {
  if (pauseN == kOpening) ControlsEnable(Side::Right, true);
  if (pauseN == kRightTap) ControlsEnable(Side::Left, true);
  ++pauseN;
}

void TutorialManager::JumpRight() {
  // The callbacks stay attached, so jumps in free play come here too and must leave the controls
  // and the time scale alone.
  if (pauseN == kFreePlay) return;
  ControlsEnable(Side::Both, false);
  GoFast();
  goStay = true;
}

void TutorialManager::GoFree() {
  _manager->newTutorRoadmap->StepComplete(false);
  KitWrapper::TrackLevelCompleted(kLessonsLevel, 1);
  KitWrapper::TrackLevelStarted(kFreePlayLevel);
  ControlsEnable(Side::Both, true);
  tapLeft->SetActive(false);
  tapRight->SetActive(false);
  leftAnim->Play("Play", 0);
  rightAnim->Play("Play", 0.5f);
  ++pauseN;
  arrow->SetActive(true);
}

void TutorialManager::UpdateVirtual() {
  // Fly goes first: when it calls GoStop, the slow-down begins within the same frame.
  if (goStay) Fly(Time::RealDelta());
  if (goSlow) SlowDown(Time::RealDelta());
}

void TutorialManager::Fly(float seconds) {
  stayTimer += seconds;
  if (pauseN == kLeftTap && stayTimer > secondStayTime) {
    goStay = false;
    GoFree();
  } else if (pauseN == kRightTap && stayTimer > firstStayTime) {
    goStay = false;
    GoStop();
  }
}

void TutorialManager::SlowDown(float seconds) {
  slowTimer += seconds;
  fallTimer += seconds;
  // Halfway through slowTime the scale is 1 - 0.95 * 0.75 = 0.2875; from slowTime on it holds at
  // 0.05.
  Time::SetScale(Lerp(1.f, kSlowestTime, EaseOut(slowTimer / slowTime)));
  // The exchange lets this happen once per stop, though SlowDown goes on running until the tap.
  if (slowTimer > slowTime && std::exchange(waitForSlow, false)) ListenInput();

  const float left = 1 - EaseOut(fallTimer / fallTime);
  player->rb->velocity = vel0 * left;
  player->rb->angularVelocity = ang0 * left;
  if (fallTimer > fallTime) player->rb->SetKinematic(true);
}

bool TutorialManager::ScoreVirtual(HoopCharacter& hoop, Basket&) {
  if (&hoop != player) return true;
  // Keeps a goal after the end from reporting the level completed again; such a goal passes both
  // branches below.
  const bool wasOver = ended;
  ScoreRaceGoal(true);
  if (ended && !wasOver) {
    _manager->newTutorRoadmap->StepComplete(false);
    KitWrapper::TrackLevelCompleted(kFreePlayLevel, 1);
    if (!noTutorial) ControlsEnable(Side::Both, false);
  } else if (!ended) {
    _manager->newTutorRoadmap->GoalsLeftChanged();
  }
  FollowTutorialGoal();
  return true;
}

}  // namespace rimshot
