/*
 * Chooses taps by predicting the hoop's flight. Act runs once before each frame: it lifts the
 * finger, asks Decide for a side when no tap is pending, counts down the reaction time, and then
 * presses. Decide copies the hoop's present motion into a Flight, advances it to the moment the
 * tap would land, and tests with Scores whether jumping from there meets a ball. If no jump
 * scores, Approach picks a tap that brings the hoop nearer or keeps it up.
 */
#include "playtest/practised_player.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "match/balls/basket.h"
#include "match/characters/hoop_character.h"
#include "match/characters/hoop_player_controls.h"
#include "match/gameplay_manager.h"

namespace rimshot {
namespace {

constexpr int kFinger = 0;
constexpr float kFrame = 1.f / 60;

// Its limits. One tap is decided at a time, so the reaction time also holds it to five a second.
constexpr float kReactionSeconds = 0.2f;
// Noise adds three draws of this width, so the delay lies between 0.08 and 0.32 seconds.
constexpr float kTimingDeviation = 0.04f;
// Likewise up to 0.45 units off along each axis.
constexpr float kAimDeviation = 0.15f;

// Its judgement.
constexpr float kLookAheadSeconds = 1.4f;
constexpr float kNearEnough = 0.16f;
// A cosine of 0.45 allows about 63 degrees between the two.
constexpr float kLeastHeadOn = 0.45f;  // cosine between the ring's axis and its way
constexpr float kHoverDepth = 1.9f;    // below the ball, where it hops from while it waits for a shot
constexpr float kTurnBackBeyond = 1;
constexpr float kFloorHeight = 0.1f;

}  // namespace

void PractisedPlayer::Act() {
  // The lift comes before the early returns, so a finger put down in the last frame of a round
  // does not stay down. A press thus lasts one frame.
  if (fingerDown_) Input::PushTouch(kFinger, TouchPhase::Ended, *std::exchange(fingerDown_, {}));
  if (match_.ended || !match_.player->startAllowed) return;
  if (side_ == 0) {
    side_ = Decide();
    if (side_ == 0) return;
    untilTap_ = kReactionSeconds + Noise(kTimingDeviation);
  }
  untilTap_ -= kFrame;
  if (untilTap_ > 0) return;
  // Side -1 presses at a quarter of the screen's width and +1 at three quarters. Clearing side_
  // lets the next call decide anew.
  fingerDown_ = Vec2(0.5f + 0.25f * std::exchange(side_, 0), 0.35f) * Screen::Size();
  Input::PushTouch(kFinger, TouchPhase::Began, *fingerDown_);
}

int PractisedPlayer::Decide() {
  if (const int side = TaughtSide()) return side;
  if (match_.player->rb->IsKinematic()) return 1;
  Flight flight = Present();
  // The hoop is already on its way into a ball, and a tap would spoil it.
  if (Scores(flight)) return 0;
  while (flight.time < kReactionSeconds * Time::Scale() - kFrame / 2) Advance(flight, kFrame);

  // The flight now stands where the tap will find it. The reaction time is scaled to game time: at
  // normal speed that is 12 steps, and the half frame taken off keeps rounding from adding a
  // thirteenth.
  const int heading = Sign(flight.velocity.x);
  if (Scores(Jumping(flight, heading))) return heading;
  if (match_.jumpDirectional && Scores(Jumping(flight, -heading))) return -heading;
  const int side = Approach(flight);
  // The error is redrawn only with an approaching tap, so between those the ball is misjudged by
  // the same amount from frame to frame.
  if (side != 0) aimError_ = {Noise(kAimDeviation), Noise(kAimDeviation)};
  return side;
}

// While a lesson allows only one side, that is the one to tap.
int PractisedPlayer::TaughtSide() const {
  const HoopPlayerControls& controls = *Ref(match_.player->object().Get<HoopPlayerControls>());
  // With both sides allowed, or neither, the difference is 0 and Decide goes on to judge for
  // itself.
  return (controls.jump ? 1 : 0) - (controls.jumpB ? 1 : 0);
}

int PractisedPlayer::Approach(const Flight& flight) const {
  const Basket* ball = match_.player->basket;
  if (!ball) return 0;
  const Vec2 toBall = Aim(*ball, flight.time + kLookAheadSeconds / 2) - flight.position;
  // Low means the ball is more than 1.9 above the hoop, or the hoop is nearly on the floor. Even
  // then it waits until the last jump has lost half its upward speed.
  const bool low = toBall.y > kHoverDepth || flight.position.y <= 2 * kFloorHeight;
  if (!low || flight.velocity.y > match_.player->jumpVec.y / 2) return 0;
  // Within 1 unit sideways it keeps its heading, so it passes under the ball instead of turning
  // back and forth beneath it.
  return Sign(std::abs(toBall.x) > kTurnBackBeyond ? toBall.x : flight.velocity.x);
}

PractisedPlayer::Flight PractisedPlayer::Present() const {
  RigidBody& body = *match_.player->rb;
  const float tilt = EulerAngles(body.transform().Rotation()).z * kDegToRad;
  return {body.Position(), body.velocity, tilt, body.angularVelocity.z};
}

void PractisedPlayer::Advance(Flight& flight, float seconds) const {
  flight.time += seconds;
  // Velocity changes before position, so each step already moves with the new speed.
  flight.velocity.y += Physics::Gravity().y * seconds;
  flight.position += flight.velocity * seconds;
  flight.position.y = std::max(flight.position.y, kFloorHeight);
  flight.spin *= std::exp(-match_.player->rb->angularDrag * seconds);
  flight.tilt += flight.spin * seconds;
  if (std::abs(flight.position.x) <= match_.widthX) return;
  // Beyond the edge, walls turn the speed inwards; taking its absolute value keeps a second step
  // outside from turning it out again. Without walls the hoop reappears at the opposite edge: with
  // widthX 3, an x of 3.1 becomes -3.
  const float inwards = -Sign(flight.position.x);
  if (match_.walls) {
    flight.velocity.x = inwards * std::abs(flight.velocity.x);
  } else {
    flight.position.x = inwards * match_.widthX;
  }
}

PractisedPlayer::Flight PractisedPlayer::Jumping(Flight flight, int side) const {
  // A jump replaces the velocity instead of adding to it; tilt, spin and time carry on.
  flight.velocity = match_.player->jumpVec * Vec2(side, 1);
  return flight;
}

bool PractisedPlayer::Scores(Flight flight) const {
  const HoopCharacter& hoop = *match_.player;
  const float readyIn = !hoop.cantScore      ? 0
                        : hoop.basketTouched ? 2 * hoop.resetScoreabilityTime
                                             : hoop.resetScoreabilityTime - hoop.untouchTimer + 0.2f;
  // The flight is a copy, so looking ahead leaves the caller's untouched.
  for (const float end = flight.time + kLookAheadSeconds; flight.time < end; Advance(flight, kFrame)) {
    for (const Basket* ball : match_._b) {
      if (!ball->object().ActiveInHierarchy()) continue;
      if (glm::distance(Aim(*ball, flight.time), flight.position) > kNearEnough) continue;
      const float tilt =
          hoop.hoopReverse ? EulerAngles(ball->transform().Rotation()).z * kDegToRad : flight.tilt;
      const Vec2 axis(-std::sin(tilt), std::cos(tilt));
      // The first ball met settles the answer, even when it is met too early or too much from the
      // side. A level ring has the axis (0, 1), so falling straight gives 1 and sliding sideways
      // gives 0.
      return flight.time >= readyIn && std::abs(glm::dot(axis, Normalized(flight.velocity))) > kLeastHeadOn;
    }
  }
  return false;
}

Vec2 PractisedPlayer::Aim(const Basket& ball, float inSeconds) const {
  const float now = Time::SinceLoad();
  // Only the movement between now and then is added, to the place where the ball stands at
  // present.
  const Vec2 travel = ball.bossLevel ? ball.GetPos(now + inSeconds) - ball.GetPos(now) : Vec2();
  return Vec2(ball.transform().Position()) + travel + aimError_;
}

// The sum of three even draws is close enough to a bell curve.
float PractisedPlayer::Noise(float deviation) {
  float sum = 0;
  for (int draw = 0; draw < 3; ++draw) sum += rng_.Range(-deviation, deviation);
  return sum;
}

}  // namespace rimshot
