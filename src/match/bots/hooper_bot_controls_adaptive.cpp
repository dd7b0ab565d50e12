/*
 * Plays the later levels' bot: it rests after its own goal, then hunts for a jump that would hit,
 * and falls once committed. The shared `botDifficulty` drives it twice over, through the values
 * that CalcInitDifficulty derives and through thresholds read during play, so a change to it has
 * to go through SetDifficulty to keep the two in step. Near the end of a round OnScore may lower
 * that difficulty, which makes the bot hold back.
 */
#include "match/bots/hooper_bot_controls_adaptive.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "framework/triggers/trigger.h"
#include "match/balls/basket.h"
#include "match/bots/bot_difficulty_controller.h"
#include "match/characters/hoop_character.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"

namespace rimshot {
namespace {

// Difficulties at which its play changes.
constexpr float kOldThinkingFrom = 0.4f, kUppercutAbove = 0.5f, kTricksAbove = 0.6f;

constexpr float kWidestTurn = 0.98f;
constexpr float kNoTurnAbove = 1.6f;  // times its target height

}  // namespace

void HooperBotControlsAdaptive::Awake() {
  BotControls::Awake();
  // CalcInitDifficulty reads `_difficulty`, so this has to come first. The controller chooses the
  // difficulty before it adds the bot.
  _difficulty = BotDifficultyController::Instance();
  _hoop->onScore.Subscribe(*this, [this] { OnScore(); });
  CalcInitDifficulty();
}

void HooperBotControlsAdaptive::CalcInitDifficulty() {
  const float difficulty = _difficulty->botDifficulty;
  basketScoreDist = _difficulty->newBotAccuracyCurve.Evaluate(difficulty);
  relaxTime0 = _difficulty->newBotRelaxTimeCurve.Evaluate(difficulty);
  thinkingChance = _difficulty->newBotThinkingChanceCurve.Evaluate(difficulty);
  // The spread shrinks as difficulty grows: a curve value of 0.4 at difficulty 0.5 gives 0.4 *
  // 0.75 = 0.3, so each side draws its own turning point between 0.68 and 0.98. In a final there
  // is no spread and both lie at 0.98.
  xdelta =
      gameplay->isFinal() ? 0 : _difficulty->newBotXDeltaCurve.Evaluate(difficulty) * (1 - difficulty / 2);
  xmax = DrawTurningPoint();
  xmin = -DrawTurningPoint();
  uppercut = difficulty > kTricksAbove;
  reverseTarget = uppercut && gameplay->jumpDirectional;
}

float HooperBotControlsAdaptive::DrawTurningPoint() const { return kWidestTurn - xdelta * Random::Value(); }

void HooperBotControlsAdaptive::Think() {
  if (Random::Value() > thinkingChance) {
    noPredictions = false;
    tarHeight = tarHeight0;
  } else if (Random::Value() < _difficulty->windChallengeStupidity) {
    Blunder();
  } else {
    // The weaker bot, below 0.4, thinks the new way, which refocuses more often than the old one.
    _difficulty->botDifficulty < kOldThinkingFrom ? ThinkNew() : ThinkOld();
  }
}

void HooperBotControlsAdaptive::ThinkOld() {
  constexpr float kRefocusChance = 0.5f;
  if (noPredictions && Random::Value() < kRefocusChance) return Refocus(alwaysLoose, 1);
  Wander(alwaysLoose, false);
  if (_hoop->basket && _hoop->basket->bossLevel) tarHeight += 1;
}

void HooperBotControlsAdaptive::ThinkNew() {
  constexpr float kRefocusChance = 0.9f;
  if (noPredictions && Random::Value() < kRefocusChance) return Refocus(alwaysLoose, tarHeight + 1);
  Wander(alwaysLoose, alwaysLoose);
}

void HooperBotControlsAdaptive::OnScore() {
  jumpTimer = scoreTimer = 0;
  freeFall = false;
  kJump = 1;
  thinkTimer += deltaThink * Random::Value();
  // The rest is drawn before Throttle, which may lengthen it.
  relaxTime = relaxTime0 * Random::Value();
  if (_difficulty->weak) Throttle();
}

void HooperBotControlsAdaptive::Throttle() {
  constexpr int kEaseOffWithin = 4, kGiveUpWithin = 2;  // goals short of winning
  constexpr float kEaseOff = 1.75f, kGiveUpChance = 0.6f, kLongerRest = 1.5f;
  const int goalsShort = gameplay->maxBalls - gameplay->scoreHis;
  // The division compounds over successive goals: 0.7 becomes 0.4, then about 0.23.
  if (goalsShort <= kEaseOffWithin) SetDifficulty(_difficulty->botDifficulty / kEaseOff);
  if (goalsShort <= kGiveUpWithin && (gameplay->isFinal() || Random::Value() < kGiveUpChance)) {
    SetDifficulty(0);
    // Nothing in this class clears the flag again, so in a final the bot stays loose to the end.
    alwaysLoose |= gameplay->isFinal();
    relaxTime *= kLongerRest;
  }
  Think();
}

void HooperBotControlsAdaptive::SetDifficulty(float difficulty) {
  _difficulty->botDifficulty = difficulty;
  CalcInitDifficulty();
  GameManager::Instance()->UpdateString();
}

void HooperBotControlsAdaptive::FixedUpdate() {
  if (TimeToThink()) Think();
  scoreTimer += Time::Delta();
  // Resting skips jumps of every kind, even the one off the floor, while changes of mind go on.
  // Both values start at 0, so the round opens without a rest.
  if (scoreTimer < relaxTime) return;
  freeFall ? Fall() : Hunt();
  HurryOffTheFloor();
}

void HooperBotControlsAdaptive::Fall() {
  // Losing the right to score only ends the commitment; the jump below still waits for the rescue
  // height, as WantsUppercut refuses in that case.
  if (_hoop->cantScore) freeFall = false;
  if (!WantsUppercut() && Altitude() >= kRescueHeight) return;
  freeFall = false;
  JumpTrig(false);
}

bool HooperBotControlsAdaptive::WantsUppercut() const {
  constexpr float kLeastDepth = 0.3f, kFastestRise = 0.2f;
  if (!uppercut || _difficulty->botDifficulty <= kUppercutAbove || _hoop->cantScore || !_hoop->basket)
    return false;
  // The ball must be clearly above the ring, and the ring falling or barely rising, or the jump
  // would waste a climb already under way.
  return _hoop->basket->transform().Position().y - Altitude() > kLeastDepth &&
         _hoop->rb->velocity.y < kFastestRise;
}

void HooperBotControlsAdaptive::Hunt() {
  if (gameplay->jumpDirectional) PseudoWallsUpdate();
  KeepHeight();
  const int side = InPredictionFrame() ? Prediction(true) : 0;
  const bool reverse = side != _hoop->Heading();
  // A side of 0 means no hit or no test in this step. A hit that needs a turn is passed over
  // unless the bot may reverse.
  if (side == 0 || (reverse && !reverseTarget)) return;
  JumpTrig(reverse);
  freeFall = true;
}

void HooperBotControlsAdaptive::PseudoWallsUpdate() {
  // With a target height of 5 it does not turn above 8.
  if (Altitude() > kNoTurnAbove * tarHeight) return;
  const int heading = _hoop->Heading();
  float& turningPoint = heading > 0 ? xmax : xmin;
  // Multiplying by the heading lets one test serve both sides: going left at -0.9 with a turning
  // point of -0.8 gives -1 * -0.1 = 0.1, which is past it.
  if (heading * (transform().Position().x / gameplay->widthX - turningPoint) <= 0) return;
  JumpTrig(true);
  // The reference still names the side just reached, so that side alone gets a new point for the
  // next pass.
  turningPoint = heading * DrawTurningPoint();
  if (PresentFlightHits()) freeFall = true;
}

void HooperBotControlsAdaptive::JumpTrig(bool reverse) {
  jumpTimer = 0;
  // Reversing flips the side: heading left with `reverse` set gives false != true, so it jumps to
  // the right.
  const bool toTheRight = (_hoop->Heading() > 0) != reverse;
  (toTheRight ? jump : jumpB)->Raise(this);
}

int HooperBotControlsAdaptive::Prediction(bool asJump) const {
  // The argument's type picks the overload: 0, -1 and +1 reach the one that takes a side, whose
  // bool turns into 1 or 0 here.
  if (!asJump) return Prediction(0);
  return Prediction(-1) ? -1 : Prediction(+1);
}

bool HooperBotControlsAdaptive::Prediction(int dir) const {
  return FlightHits(dir != 0 ? JumpVelocity(dir) : Vec2(_hoop->rb->velocity), false);
}

}  // namespace rimshot
