/*
 * Holds the rules of the challenge rounds on top of ScoreLabelMode. LevelPrepare sets the target
 * and queues an onStart callback that applies the round's settings at the start, ScoreVirtual
 * turns a goal into points, and GameTimeUpdate ends the round when time runs out. The solo modes
 * skip goals by other hoops and win once scoreMy reaches maxBalls; ChallengeManager3 and
 * ChallengeManager5 pass both sides' goals to ScoreRaceGoal. Waves and reshuffles do their work in
 * SingletonTimer callbacks, some time after the goal that caused them.
 */
#include "match/modes/challenge_managers.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/text/text_mesh.h"
#include "framework/timers/singleton_timer.h"
#include "match/balls/basket.h"
#include "match/characters/hoop_character.h"
#include "progression/skins/customize_settings.h"
#include "progression/skins/game_customization.h"

namespace rimshot {
namespace {

constexpr int kLinesTarget = 5, kScoreTarget = 50, kStormTarget = 10, kWindyTarget = 5;
constexpr int kWavesTarget = 10, kReshuffleTarget = 20, kDecreaseTarget = 10;
constexpr float kChallengeSeconds = 60;

// Waves.
constexpr int kWavesDrawn = 4;
// Also the interval between reshuffles in ChallengeManager4_.
constexpr int kGoalsPerWave = 5;
constexpr float kWaveGrowSeconds = 1, kFirstWaveDelay = 0.1f, kWaveBallStagger = 0.1f;
constexpr float kWaveReleaseDelay = 0.3f, kWaveGuardSeconds = 0.5f, kNextWaveDelay = 1;
constexpr float kWaveBallDrag = 5, kWaveBallMass = 3;
constexpr float kReshuffleDelay = 0.5f;

// Wind: the push on each body, per frame, in units of the fixed step, and the streaks' speed at full gale.
constexpr float kWindPush = 1.75f;
// Both signs are used: the streaks run from 5 at a wind of -1 to -5 at a wind of 1.
constexpr float kStreakSpeed = 5;

constexpr int kBotHoopPages = 3;

bool IsPlayer(const GameplayManager& match, const HoopCharacter& hoop) { return &hoop == match.player; }

}  // namespace

// Lines.

void ChallengeManager1::LevelPrepare() {
  for (const auto& ball : _b) ball->ResetBossStats();
  HideDotsPanels();
  ApplyChallengeScheme();
  maxBalls = kLinesTarget;
  WriteScore(true, true);
  // The target is set now for the label and again at the start, so a change to maxBalls in between
  // does not last.
  onStart.push_back([this] { maxBalls = kLinesTarget; });
}

// Lines stops with 1 s left, the waves at 0, and the reshuffles just below 0, so that a reading of
// exactly 0 still plays on. Nothing is latched here: a further call with as little time left calls
// EndGame and StartPrewin again.
void ChallengeManager1::LoseAtWhistle(float timeLeft, float whistle, bool inclusive) {
  if (inclusive ? timeLeft <= whistle : timeLeft < whistle) {
    EndGame(false);
    Haptic();
  }
  if (timeLeft < kPrewinTime) StartPrewin();
}

void ChallengeManager1::GameTimeUpdate(float timeLeft) { LoseAtWhistle(timeLeft); }

bool ChallengeManager1::ScoreVirtual(HoopCharacter& hoop, Basket&) {
  if (!IsPlayer(*this, hoop)) return true;
  ChangeScore(true, 1, true);
  // Compares the score after this goal: with a target of 5, the fifth goal gives 5 < 5, which is
  // false, and wins.
  if (scoreMy < maxBalls) {
    Haptic();
  } else {
    EndGame(true);
  }
  WriteScore(true, true);
  return true;
}

// Score.

void ChallengeManager2::LevelPrepare() {
  RecordBasketHomes();
  HideDotsPanels();
  ApplyChallengeScheme();
  player->HidePlates();
  onStart.push_back([this] {
    for (const auto& ball : _b) Rescore(*ball);
    maxBalls = kScoreTarget;
    WriteScore(true, false);
  });
}

void ChallengeManager2::Rescore(Basket& ball) const {
  // The index relies on Range leaving out its upper bound for integers.
  const int value = scores[Random::Range(0, std::ssize(scores))];
  ball.score = value;
  if (ball.text) ball.text->text = std::to_string(value);
  // Maps worth to size: 3 gives k = 1 and scale 0.65, 5 gives 0.5 and 0.6, 7 gives 0 and 0.55. The
  // clamp holds worths outside 3 to 7 at the nearer end.
  const float k = std::clamp((value - 3) * -0.25f + 1, 0.f, 1.f);
  const Vec3 scale(Lerp(0.55f, 0.65f, k));
  ball.transform().SetLocalScale(scale);
  // Keeps the ball's stored scale in step with its new size.
  ball.sc0 = scale;
}

bool ChallengeManager2::ScoreVirtual(HoopCharacter& hoop, Basket& basket) {
  if (!IsPlayer(*this, hoop)) return true;
  // The text is fitted to the coming total before the score changes. The order below matters too:
  // the points and the floating label need the old worth, which Rescore overwrites. The total may
  // pass the target, as 48 + 7 = 55 does.
  ShrinkTextFor(scoreMy + basket.score);
  ChangeScore(true, basket.score, false);
  FloatLabel(basket, basket.score);
  Rescore(basket);
  WriteScore(true, false);
  if (scoreMy < maxBalls) {
    Haptic();
  } else {
    EndGame(true);
  }
  return true;
}

// Storm.

void ChallengeManager3::Describe(Type<ChallengeManager3>& type) {
  type.Extends<ScoreLabelMode>();
  type.Field("windy", &ChallengeManager3::windy);
  type.Field("windCurve", &ChallengeManager3::windCurve);
  type.Field("wind", &ChallengeManager3::wind);
}

void ChallengeManager3::LevelPrepare() {
  ApplyChallengeScheme();
  SetRules();
  onStart.push_back([this] {
    const int page = Random::Range(0, kBotHoopPages);
    enemy->ChangeSkin(*GameCustomization::Instance()->GetNonPlayerSkin(page).skinObject);
    SetRules();
  });
}

// Runs in LevelPrepare and again at the start, so it must stay repeatable: it assigns fixed values
// and adds nothing up.
void ChallengeManager3::SetRules() {
  if (windy) walls = false;
  maxBalls = windy ? kWindyTarget : kStormTarget;
  gameTime = kChallengeSeconds;
}

bool ChallengeManager3::ScoreVirtual(HoopCharacter& hoop, Basket&) {
  if (&hoop == player || &hoop == enemy) ScoreRaceGoal(&hoop == player);
  return true;
}

void ChallengeManager3::GameTimeUpdate(float timeLeft) {
  if (timeLeft <= 1) {
    // A draw counts as a win for the player. The round is decided with 1 s left, not at 0.
    EndGame(scoreMy >= scoreHis);
    Haptic();
  }
  if (!windy) {
    if (timeLeft < kPrewinTime) StartPrewin();
  } else if (started) {
    Blow(timeLeft);
  }
}

void ChallengeManager3::Blow(float timeLeft) {
  // The curve is read by seconds played: with a gameTime of 60 and 45 left, at 15.
  const float w = windCurve.Evaluate(gameTime - timeLeft);
  const Vec3 push(kWindPush * Time::kFixedDelta * w, 0, 0);
  // Adds to the velocity on each call, so the strength of the wind depends on how often this runs.
  player->rb->velocity += push;
  if (enemy && enemy->rb) enemy->rb->velocity += push;
  if (wind) wind->speed = Vec2(Lerp(kStreakSpeed, -kStreakSpeed, (w + 1) / 2));
}

// Waves.

void ChallengeManager4::Describe(Type<ChallengeManager4>& type) {
  type.Extends<ScoreLabelMode>();
  type.Field("patternParent", &ChallengeManager4::patternParent, Required);
}

void ChallengeManager4::PreAwake() {
  patternParent->SetActive(true);
  const int patterns = patternParent->Children().size();
  // The loop below draws until it has four different patterns, and with fewer to choose from it
  // would not end. Returning here leaves chosenWaves empty, which SpawnWave accepts.
  if (patterns < kWavesDrawn) {
    Log::Error("Can't be, endless cycle imminent");
    return;
  }
  while (std::ssize(chosenWaves) < kWavesDrawn) {
    const int draw = Random::Range(0, patterns);
    if (std::ranges::find(chosenWaves, draw) == chosenWaves.end()) chosenWaves.push_back(draw);
  }
  MoveScoreText();
}

void ChallengeManager4::LevelPrepare() {
  maxBalls = kWavesTarget;
  RecordBasketHomes();
  ApplyChallengeScheme();
  HideDotsPanels();
  WriteScore(true, false);
  player->HidePlates();
  onStart.push_back([this] { maxBalls = kWavesTarget; });
}

void ChallengeManager4::HidePatterns() {
  for (const auto& pattern : patternParent->Children()) pattern->SetActive(false);
}

// The patterns are hidden first, so that SpawnWave switches on the one it picks and the rest stay
// off.
void ChallengeManager4::SetBasket(bool) {
  HidePatterns();
  SpawnWave(0);
}

// Climbs from each ball through its parents, so balls nested at any depth are found, as is a ball
// that is itself the pattern. The results are indices into _b; SpawnWave uses the same ones for
// baskets and posBaskets, so the three lists must keep the same order.
std::vector<int> ChallengeManager4::BallsUnder(const GameObject& pattern) const {
  std::vector<int> under;
  for (int index = 0; index < std::ssize(_b); ++index) {
    for (const GameObject* up = &_b[index]->object(); up; up = up->Parent()) {
      if (up != &pattern) continue;
      under.push_back(index);
      break;
    }
  }
  return under;
}

// With no pattern left, the wave keeps the balls that are on the court.
void ChallengeManager4::SpawnWave(int waveN) {
  if (chosenWaves.empty()) return;
  const int pick = Random::Range(0, std::ssize(chosenWaves));
  GameObject& pattern = *patternParent->Children().at(chosenWaves[pick]);
  // Taking the pattern out of the list keeps it from coming twice in a round.
  chosenWaves.erase(chosenWaves.begin() + pick);
  pattern.SetActive(true);

  const std::vector<int> balls = BallsUnder(pattern);
  for (int k = 0; k < std::ssize(balls); ++k) {
    const int index = balls[k];
    Transform& anchor = _b[index]->Anchor().transform();
    anchor.SetPosition(posBaskets.at(index));
    // The scale must be read before it is set to zero, as it is the size the ball grows back to.
    const Vec3 scale = anchor.LocalScale();
    anchor.SetLocalScale(Vec3(0));
    // The balls grow one after another: the third (k = 2) starts after 0.3 s in wave 0 and after
    // 0.2 s in later waves.
    TweenScale(anchor, scale, kWaveGrowSeconds)
        .Elastic(0.1f, 0.9f)
        .Delay((waveN == 0 ? kFirstWaveDelay : 0) + kWaveBallStagger * k);
    // Keeps physics from moving the ball until `release` frees it, 0.3 s after the spawn.
    baskets[index]->SetKinematic(true);
  }
  // Wave 0 does not turn, wave 1 does, and so on in turn.
  const bool mayTurn = waveN % 2 == 1;
  // The indices are captured by value, because the local vector is gone by the time the timer
  // fires.
  const auto release = [this, balls, mayTurn] {
    for (const int index : balls) {
      _b[index]->StartOscillations();
      RigidBody& body = *baskets[index];
      body.angularVelocity = {0, 0, 1};
      body.SetKinematic(false);
      body.drag = kWaveBallDrag;
      body.mass = kWaveBallMass;
      body.moves = {0, 1, 0};
      body.turns = {0, 0, mayTurn ? 1.f : 0.f};
    }
  };
  SingletonTimer::AddTimer(kWaveReleaseDelay, {*this, release});
  // The guard of 0.5 s outlasts the release at 0.3 s, so goals do not count until the balls have
  // been free for 0.2 s.
  noScore = true;
  SingletonTimer::AddTimer(kWaveGuardSeconds, {*this, [this] { noScore = false; }});
}

bool ChallengeManager4::ScoreVirtual(HoopCharacter& hoop, Basket&) {
  // Comes before the check of the hoop, so during the guard a goal by either side is refused with
  // false.
  if (noScore) return false;
  if (!IsPlayer(*this, hoop)) return true;
  ShrinkTextFor(scoreMy + 1);
  ChangeScore(true, 1, false);
  WriteScore(true, false);
  const int waves = scoreMy / kGoalsPerWave;
  if (scoreMy < maxBalls) {
    if (scoreMy % kGoalsPerWave == 0) {
      // `waves` is captured by value, so goals made during the delay of 1 s do not change which
      // wave comes. The fifth goal brings wave 1; the tenth ends the round instead.
      SingletonTimer::AddTimer(kNextWaveDelay, {*this, [this, waves] {
                                                  SpawnWave(waves);
                                                  WriteScore(true, false);
                                                }});
      SetScoreDots(true, waves);
    }
    Haptic();
  } else {
    EndGame(true);
    SetScoreDots(true, waves);
  }
  return true;
}

// Reshuffles.

void ChallengeManager4_::LevelPrepare() {
  maxBalls = kReshuffleTarget;
  RecordBasketHomes();
  HideDotsPanels();
  WriteScore(true, false);
  player->HidePlates();
  onStart.push_back([this] { maxBalls = kReshuffleTarget; });
}

void ChallengeManager4_::SetBasket(bool) {
  // The patterns stay hidden in this mode: its PreAwake draws none, and Reshuffle moves the balls
  // of _b directly.
  HidePatterns();
  Reshuffle();
}

void ChallengeManager4_::Reshuffle() {
  const auto shuffle = [this] {
    for (const auto& ball : _b) {
      ball->transform().SetRotation(Euler({0, 0, Random::Range(0.f, 360.f)}));
      ball->ChangePos(true);
      // Set again for every ball on each reshuffle, so those used up since the last one can be
      // scored on once more.
      ball->oneTimer = true;
      ball->rb->moves = {0, 1, 0};
      ball->rb->turns = {0, 0, 1};
    }
  };
  SingletonTimer::AddTimer(kReshuffleDelay, {*this, shuffle});
}

bool ChallengeManager4_::ScoreVirtual(HoopCharacter& hoop, Basket&) {
  if (!IsPlayer(*this, hoop)) return true;
  ShrinkTextFor(scoreMy + 1);
  ChangeScore(true, 1, false);
  WriteScore(true, false);
  Haptic();
  if (scoreMy < maxBalls) {
    // Reshuffles after 5, 10 and 15 goals; the twentieth takes the other branch and ends the
    // round.
    if (scoreMy % kGoalsPerWave == 0) {
      Reshuffle();
      SetScoreDots(true, scoreMy / kGoalsPerWave);
    }
  } else {
    EndGame(true);
  }
  return true;
}

// Decrease.

void ChallengeManager5::LevelPrepare() {
  // With no balls, `basket` stays null, which OnEndGame allows for.
  if (!_b.empty()) {
    basket = _b.front();
    basket->GetPos0();
  }
  maxBalls = kDecreaseTarget;
  onStart.push_back([this] {
    gameTime = kChallengeSeconds;
    maxBalls = kDecreaseTarget;
  });
  WriteScore(false, false);
}

bool ChallengeManager5::ScoreVirtual(HoopCharacter& hoop, Basket&) {
  if (&hoop == player || &hoop == enemy) ScoreRaceGoal(&hoop == player);
  WriteScore(false, false);
  return true;
}

void ChallengeManager5::OnEndGame(bool) {
  // Stops the ball's timer with the round, so that it does not run on after the end.
  if (basket) basket->StopDecreaseTimer();
}

}  // namespace rimshot
