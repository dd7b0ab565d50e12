/*
 * Runs the classic bot's choice, in each physics step, between changing its mind, holding its
 * height until a jump would hit, and riding out the fall that follows. Start fixes from the level
 * how tight the aim may get, and Update moves the aim in use towards that as the player's lead
 * grows. `freeFall` links the steps: a foreseen hit sets it, and a goal, a low altitude or
 * `cantScore` clears it.
 */
#include "match/bots/hooper_bot_controls.h"

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/physics/rigid_body.h"
#include "match/characters/hoop_character.h"
#include "match/gameplay_manager.h"

namespace rimshot {

void HooperBotControls::Describe(Type<HooperBotControls>& type) {
  type.Extends<BotControls>();
  type.Field("scoreDistMax", &HooperBotControls::scoreDistMax);
  type.Field("windChallengeStupidity", &HooperBotControls::windChallengeStupidity);
}

void HooperBotControls::Awake() {
  BotControls::Awake();
  _hoop->noDirKostyl = true;
  _hoop->onScore.Subscribe(*this, [this] {
    freeFall = false;
    thinkTimer += deltaThink * Random::Value();
  });
  // Gives each bot its own rhythm: a period of 5 becomes 2.5 to 7.5 seconds. The goal handler
  // above reads the field when it runs, so it uses the scaled value.
  deltaThink *= Random::Range(0.5f, 1.5f);
}

void HooperBotControls::Start() {
  // A step, not a ramp: the bot is at its loosest all the way up to that level.
  const int level = gameplay->levelN + 1;
  const int smartLevel = gameplay->botMaxLvl;
  const float looseness = level < smartLevel ? 1 : level == smartLevel ? 0 : 0.01f * Random::Value();
  basketScoreDistTarget = Lerp(gameplay->botMaxDif, scoreDistMax, looseness);
}

void HooperBotControls::SetDifficulty() {
  const float lead = std::max(0, gameplay->scoreMy - gameplay->scoreHis);
  // The test keeps a zero gap from dividing and means full effort at once. Otherwise a lead of 1
  // with a gap of 4 gives 0.25, and a bot that is level or ahead plays at its loosest.
  const float effort = gameplay->scoreGap == 0 ? 1 : lead / gameplay->scoreGap;
  basketScoreDist = Lerp(scoreDistMax, basketScoreDistTarget, effort);
}

void HooperBotControls::FixedUpdate() {
  if (TimeToThink() && !Think()) return;
  if (!freeFall) {
    KeepHeight();
    if (InPredictionFrame() && Prediction(true)) {
      // The hit has just been foreseen, so the jump need not check again and the flag is set here.
      Jump(false);
      freeFall = true;
    }
  } else if (Altitude() < kRescueHeight) {
    freeFall = false;
    Jump(false);
  } else if (_hoop->cantScore) {
    freeFall = false;
  }
  HurryOffTheFloor();
}

bool HooperBotControls::Think() {
  constexpr float kRefocusChance = 0.9f;
  if (Random::Value() < windChallengeStupidity) {
    Blunder();
    return false;
  }
  if (noPredictions && Random::Value() < kRefocusChance) {
    Refocus(false, tarHeight + 1);
    return false;
  }
  Wander(false, false);
  return true;
}

bool HooperBotControls::Prediction(bool asJump) const {
  return gameplay->started &&
         FlightHits(asJump ? JumpVelocity(_hoop->Heading()) : Vec2(_hoop->rb->velocity), true);
}

}  // namespace rimshot
