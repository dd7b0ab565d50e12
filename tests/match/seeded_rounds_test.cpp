/*
 * Plays whole rounds with a scripted player and judges them by their figures rather than by single
 * moves. PlayRounds sets up one match, lets the caller adjust it before each round, puts an Umpire
 * on both rings and condenses the results into Figures. The Umpire throws StepFailed as soon as a
 * round breaks one of its limits, which ends the test there. The tests compare the figures with
 * bounds, with each other or with a repeat from the same seed; the one with special sets of balls
 * goes without PlayRounds and looks at the score.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "engine/core/library.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "framework/triggers/trigger.h"
#include "match/bots/bot_difficulty_controller.h"
#include "match/bots/hooper_bot_controls_adaptive.h"
#include "playtest/round_steps.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

const Vec2 kScreens[] = {{540, 960}, {540, 1170}};
constexpr int kAdaptiveLevel = 12;  // a race to 5

/// ROUNDS=300 in the environment gives figures that are worth quoting.
int RoundsPerSetUp() { return std::getenv("ROUNDS") ? std::atoi(std::getenv("ROUNDS")) : 15; }

/// Rides on a ring, and fails the round when something leaves the court, stops being a number, or gets stuck.
class Umpire : public Behaviour, public ContactListener {
 private:
  /// Time for which something has gone on, with gaps too short to count as getting free.
  struct Spell {
    // Called whenever the state is seen; nothing reports its end. A gap of more than 0.15 s since
    // the last call starts a new spell: calls at 1.0, 1.1 and 1.2 make one of 0.2 s, while a next
    // one at 1.5 starts again from 0.
    void Note(float limit, const char* complaint) {
      if (Time::Now() - last > 0.15) since = Time::Now();
      last = Time::Now();
      Demand(last - since < limit, complaint);
    }
    double since = 0, last = 0;
  };

  static void Demand(bool holds, const char* complaint) {
    if (!holds) throw StepFailed(complaint);
  }

  // Stillness and contact with the other ring count against a round only above this height.
  bool Aloft() const { return transform().Position().y > 1.3f; }

  void Start() override {
    const HoopCharacter& hoop = *Ref(object().Get<HoopCharacter>());
    ridesOnBot_ = &hoop == GameplayManager::Instance()->enemy;
    // The start counts as a jump, so the bot has the full 8 s for its first one.
    lastJump_ = Time::Now();
    hoop.jump->AddCallback(*this, [this] { lastJump_ = Time::Now(); });
  }

  void Update() override {
    const GameplayManager& match = *GameplayManager::Instance();
    // A bot rests for six seconds at most after a goal; one that goes longer without a jump is stuck.
    if (ridesOnBot_ && !match.ended) Demand(Time::Now() - lastJump_ < 8, "the bot stopped jumping");
    const Vec3 ball = match._b[0]->transform().Position();
    const Vec3 ring = transform().Position();
    // The limits say what must hold, so a coordinate that is not a number fails them too:
    // comparisons with it are false.
    Demand(std::abs(ball.x) < 5 && ball.y > 0 && ball.y < 9, "the ball is off the court");
    Demand(std::abs(ring.x) < match.widthX + 1 && ring.y > -0.1f && ring.y < match.widthY + 3,
           "off the court");
    if (Aloft() && glm::length(object().Get<RigidBody>()->velocity) < 0.3f)
      hovering_.Note(3, "hanging in the air");
  }

  void OnContact(const Contact& contact) override {
    if (contact.trigger) return;
    if (contact.other.Get<Basket>()) onBall_.Note(4, "caught on the ball");
    if (contact.other.Get<HoopCharacter>() && Aloft()) onRing_.Note(3, "locked with the other ring");
  }

  Spell hovering_, onBall_, onRing_;
  bool ridesOnBot_ = false;
  double lastJump_ = 0;
};

// Compared exactly, float by float, when a seed is repeated, so the clock behind the seconds has
// to repeat as well.
struct Figures {
  float winShare, medianSeconds, botGoalsPerMinute;
  bool operator==(const Figures&) const = default;
};

Figures PlayRounds(const MatchFixture::Setup& setup, int rounds,
                   const std::function<void(MatchFixture&)>& prepare = {}) {
  MatchFixture game(setup);
  std::vector<float> lengths;
  float wins = 0, botGoals = 0, minutes = 0;
  for (int round = 0; round < rounds; ++round, game.Replay()) {
    if (prepare) prepare(game);
    game.Begin();
    for (HoopCharacter* hoop : {&game.player(), &game.enemy()}) hoop->object().Add<Umpire>();
    const double start = Time::RealNow();
    PlayRound(game);
    const float seconds = lengths.emplace_back(Time::RealNow() - start);
    wins += game.match().won;
    botGoals += game.match().scoreHis;
    minutes += seconds / 60;
  }
  std::ranges::sort(lengths);
  // The lengths are sorted, so the middle one is the median: index 7 of 15 rounds, or the upper of
  // the two middle ones for an even count. There must be at least one round.
  const Figures figures{wins / rounds, lengths[rounds / 2], botGoals / minutes};
  std::cout << "level " << setup.level << ", height " << setup.screenSize.y << ": won " << figures.winShare
            << ", median " << figures.medianSeconds << " s, bot " << figures.botGoalsPerMinute
            << " goals/min\n";
  return figures;
}

TEST(SeededRounds, ToThreeAreShortAndMostlyWonWithEitherControlsAndInFinals) {
  for (const Vec2& screen : kScreens) {
    for (const auto& [level, script] :
         {std::pair{0, ""}, {3, ""}, {1, "pref controlsSelected_boolPrefs 1"}}) {
      const Figures figures =
          PlayRounds({.level = level, .screenSize = screen, .script = script}, RoundsPerSetUp());
      EXPECT_GT(figures.winShare, 0.55f);
      // That is, from 5 to 19 seconds.
      EXPECT_NEAR(figures.medianSeconds, 12, 7);
    }
  }
}

TEST(SeededRounds, TheAdaptiveBotScoresFasterAsItsDifficultyRises) {
  for (const Vec2& screen : kScreens) {
    float slower = 0;
    for (const float difficulty : {0.f, 0.5f, 1.f}) {
      // Applied before every round, not once, so that each begins at the difficulty under test.
      const auto fixDifficulty = [difficulty](MatchFixture& game) {
        BotDifficultyController::Instance()->botDifficulty = difficulty;
        BotDifficultyController::Instance()->weak = false;
        game.enemy().object().Get<HooperBotControlsAdaptive>()->CalcInitDifficulty();
      };
      const Figures figures =
          PlayRounds({.level = kAdaptiveLevel, .screenSize = screen}, RoundsPerSetUp(), fixDifficulty);
      // The exchange hands over the previous figure and keeps the new one for the next turn. The
      // first is compared with 0, so even the easiest bot has to score.
      EXPECT_GT(figures.botGoalsPerMinute, std::exchange(slower, figures.botGoalsPerMinute));
    }
  }
}

TEST(SeededRounds, WithoutWallsNothingLocks) {
  const auto dropWalls = [](MatchFixture& game) { game.match().walls = false; };
  EXPECT_GT(PlayRounds({.level = kAdaptiveLevel}, RoundsPerSetUp(), dropWalls).winShare, 0.55f);
}

TEST(SeededRounds, TheScriptedPlayerCopesWithMovingAndManyBalls) {
  const std::string ballSets[] = {
      "{prefab: ball, overrides: {Ball: {Basket: {bossLevel: true, mode: Circle, freq: 0.8}}}}",
      "{prefab: ball, overrides: {Ball: {Basket: {bossLevel: true, mode: Linear}}}}",
      "{prefab: ball, overrides: {Ball: {Basket: {oneTimer: true}}}, each: [{position: [-1.7, 3]}, {}, "
      "{position: [1.7, 5.8]}]}",
  };
  for (const std::string& balls : ballSets) {
    MatchFixture game({});
    Global<Library>().Add(
        Library::Shelf::Scenes, "trial",
        "- {prefab: court, overrides: {Manager: {TournamentManager: {noBot: true}}}, balls: [" + balls +
            "]}");
    Scenes::Load("ui");
    Scenes::LoadAdditive("trial");
    game.Frame();
    game.Begin();
    PlayRound(game);
    EXPECT_EQ(game.match().scoreMy, 3) << balls;
  }
}

TEST(SeededRounds, RepeatFromTheSameSeed) {
  const Figures first = PlayRounds({.seed = 7}, 3);
  EXPECT_EQ(PlayRounds({.seed = 7}, 3), first);
  // Without this, a match that ignored its seed would pass the test.
  EXPECT_NE(PlayRounds({.seed = 8}, 3), first);
}

}  // namespace
}  // namespace rimshot
