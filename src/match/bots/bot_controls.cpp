/*
 * Steers a computer-controlled hoop by timing its jumps. A timer scaled by kJump keeps it near
 * tarHeight: jumping sooner than a whole hop gains height, jumping later loses it. FlightHits
 * simulates a flight step by step to see whether it reaches the ball. The thinking methods change
 * only the target height, the blindness to predictions and the think timer, and the height methods
 * act on the new target from then on.
 */
#include "match/bots/bot_controls.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/physics.h"
#include "framework/triggers/trigger.h"
#include "match/balls/basket.h"
#include "match/characters/hoop_character.h"
#include "match/gameplay_manager.h"

namespace rimshot {
namespace {

constexpr float kEarlyJump = 0.97f;  // share of a whole hop
constexpr float kSinkRatio = 0.2f;
constexpr float kFloorHeight = 0.25f;
constexpr float kFloorHurry = 5;
constexpr float kSlowestTimeScale = 0.01f;
constexpr float kUsualHeightChance = 0.7f;

}  // namespace

void BotControls::Describe(Type<BotControls>& type) {
  type.Field("jump", &BotControls::jump, Required);
  type.Field("tarHeight", &BotControls::tarHeight);
  type.Field("tarHeight1", &BotControls::tarHeight1);
  type.Field("tarHeight2", &BotControls::tarHeight2);
  type.Field("heightError", &BotControls::heightError);
  type.Field("changeHeightMin", &BotControls::changeHeightMin);
  type.Field("changeHeightMax", &BotControls::changeHeightMax);
  type.Field("kJump", &BotControls::kJump);
  type.Field("deltaThink", &BotControls::deltaThink);
}

void BotControls::Awake() {
  _hoop = object().Get<HoopCharacter>();
  gameplay = GameplayManager::Instance();
  tarHeight0 = tarHeight;
  // A hop returns to its starting height after 2v/g. With v = 5 and gravity -10 that is 1 second,
  // and the period becomes 0.97.
  idealJumpPeriod = kEarlyJump * 2 * _hoop->jumpVec.y / -Physics::Gravity().y;
  RecalcHeight();
}

float BotControls::Altitude() const { return transform().Position().y; }

void BotControls::Jump(bool hasPrediction) {
  jumpTimer = 0;
  jump->Raise(this);
  if (hasPrediction && PresentFlightHits()) freeFall = true;
}

void BotControls::KeepHeight() {
  // Goes first because it may refresh height and kJump, which the two corrections after it rely
  // on.
  HeightConservativeUpdate(Time::Delta(), kJump);
  SafeguardHeight();
  FastHeightFix();
}

void BotControls::HeightConservativeUpdate(float delta, float k) {
  jumpTimer += delta;
  const float overdue = jumpTimer - idealJumpPeriod * k;
  if (overdue <= 0) return;
  Jump(true);
  // Jump has zeroed the timer, so the excess is put back afterwards and late frames do not stretch
  // the rhythm: 0.98 against a period of 0.97 carries over 0.01.
  jumpTimer = overdue;
  RecalcHeight();
}

void BotControls::RecalcHeight() {
  height = Altitude();
  if (std::abs(height - tarHeight) <= heightError) {
    kJump = 1;
    noTar = true;
    return;
  }
  // A new pace is drawn only on leaving the band around the target; until the band is reached
  // again the pace is kept, or mirrored if it leads the wrong way.
  if (std::exchange(noTar, false)) kJump = Random::Range(changeHeightMin, changeHeightMax);
  if (height < tarHeight ? kJump > 1 : kJump < 1) kJump = ReverseSpeed(kJump);
}

void BotControls::SafeguardHeight() {
  // height is the altitude at the last recalculation, so this catches a bot that is below its
  // target and has sunk further since.
  if (height <= Altitude() || height >= tarHeight) return;
  Jump(true);
  RecalcHeight();
}

void BotControls::FastHeightFix() {
  if (noTar || std::abs(Altitude() - tarHeight) >= heightError) return;
  // Recalculating inside the band sets noTar, which stops this from jumping again on the next
  // frame.
  RecalcHeight();
  Jump(true);
}

float BotControls::ReverseSpeed(float f) {
  // Maps a sinking pace to a climbing one and back: 1.5 gives 1 - 0.2 * 0.5 = 0.9, and 0.9 gives 1
  // + 0.1 / 0.2 = 1.5.
  return f > 1 ? 1 - kSinkRatio * (f - 1) : 1 + (1 - f) / kSinkRatio;
}

void BotControls::HurryOffTheFloor() {
  if (Altitude() < kFloorHeight) jumpTimer += kFloorHurry * Time::Delta();
}

bool BotControls::InPredictionFrame() { return Time::Frame() % 2 == 0; }

Vec2 BotControls::JumpVelocity(int dir) const { return _hoop->jumpVec * Vec2(dir, 1); }

bool BotControls::FlightHits(Vec2 velocity, bool followPath) const {
  const Basket* target = _hoop->basket;
  if (noPredictions || !target || Time::Scale() < kSlowestTimeScale) return false;
  constexpr float kStep = Time::kFixedDelta;
  const float gravity = Physics::Gravity().y;
  const float edge = gameplay->widthX;
  const bool walls = gameplay->walls;
  Vec2 ring = transform().Position();
  Vec2 ball = target->transform().Position();
  // Gravity brings the ring down to y = 0 in the end, which bounds the loop.
  for (float time = Time::SinceLoad() + kStep; ring.y > 0; time += kStep) {
    if (followPath && target->bossLevel) ball = target->GetPos(time);
    ring += velocity * kStep;
    if (std::abs(ring.x) > edge) {
      if (walls) {
        // The sign is set from the side, not flipped, so a ring still outside on the next step is
        // not sent outwards again.
        velocity.x = -Sign(ring.x) * std::abs(velocity.x);
      } else {
        // Without walls the ring comes in at the other side: with an edge of 5, x = 5.1 becomes
        // -5.
        ring.x = -Sign(ring.x) * edge;
      }
    }
    velocity.y += gravity * kStep;
    if (glm::distance(ring, ball) < basketScoreDist) return true;
  }
  return false;
}

bool BotControls::TimeToThink() {
  thinkTimer += Time::Delta();
  if (thinkTimer <= deltaThink) return false;
  thinkTimer = 0;
  return true;
}

void BotControls::Blunder() {
  noPredictions = true;
  tarHeight = tarHeight1;
}

void BotControls::Refocus(bool stayBlind, float otherHeight) {
  noPredictions = stayBlind;
  tarHeight = Random::Value() < kUsualHeightChance ? tarHeight0 : otherHeight;
}

// One draw picks the mood: below 0.2 the bot stays at its present height, below 0.5 it drifts, and
// both leave it blind. Above that it usually returns to its usual height and otherwise keeps its
// current target.
void BotControls::Wander(bool stayBlind, bool overshoot) {
  constexpr float kDawdleBelow = 0.2f, kDriftBelow = 0.5f;
  const float usualHeight = tarHeight0 + (overshoot ? 1 : 0);
  const float draw = Random::Value();
  noPredictions = stayBlind || draw < kDriftBelow;
  if (draw < kDawdleBelow) {
    tarHeight = Altitude();
    // A head start on the timer shortens the pause: with deltaThink 1 and a draw of 0.6, about 0.4
    // seconds remain.
    thinkTimer = deltaThink * Random::Value();
  } else if (draw < kDriftBelow) {
    const float driftHeight = Random::Value() > 0.5f ? tarHeight1 : tarHeight2;
    tarHeight = overshoot ? usualHeight : driftHeight;
  } else if (Random::Value() < kUsualHeightChance) {
    tarHeight = usualHeight;
  }
}

}  // namespace rimshot
