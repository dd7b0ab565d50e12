/*
 * Plays goals and waves in the challenge scenes by calling their managers directly, then reads
 * scores, texts and ball state. Each test goes through Start, which swaps in a fresh scene and
 * hands back its manager, so that reference should not be kept past the next Start.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/render/particle_system.h"
#include "engine/render/text/text_mesh.h"
#include "match/game_manager.h"
#include "match/modes/challenge_managers.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

class ChallengeModes : public testing::Test {
 protected:
  GameplayManager& Start(const std::string& scene) {
    // The plain load replaces what was there, so it comes before the additive one; the two frames
    // let both settle before the round begins.
    Scenes::Load("ui");
    Scenes::LoadAdditive(scene);
    game_.Wait(2 * Playtest::kFrame);
    game_.BeginUnopposed();
    return game_.match();
  }

  MatchFixture game_{{}};
};

TEST_F(ChallengeModes, ScoreTextsCountTowardsTheTarget) {
  const struct {
    const char* scene;
    const char* before;
    const char* after;
  } cases[] = {
      {"challenge_lines", "00/05", "01/05"},
      {"challenge_reshuffle", "00/20", "01/20"},
      {"challenge_decrease", "0/10", "1/10"},
  };
  for (const auto& [scene, before, after] : cases) {
    GameplayManager& match = Start(scene);
    EXPECT_EQ(match.textMy->text, before) << scene;
    match.Score(*match.player, *match._b.at(0));
    EXPECT_EQ(match.scoreMy, 1) << scene;
    EXPECT_EQ(match.textMy->text, after) << scene;
  }
}

TEST_F(ChallengeModes, ScoreBallsPayTheirWorthAndTheBiggestPaysLeast) {
  auto& match = dynamic_cast<ChallengeManager2&>(Start("challenge_score"));
  Basket& ball = *match._b.at(0);
  for (const auto& [worth, scale] : {std::pair{7, 0.55f}, {5, 0.6f}, {3, 0.65f}}) {
    // With all three entries equal, the worth that Rescore picks is known in advance.
    match.scores = {worth, worth, worth};
    match.Rescore(ball);
    EXPECT_EQ(ball.score, worth);
    EXPECT_FLOAT_EQ(ball.sc0.x, scale) << worth;
    EXPECT_EQ(ball.text->text, std::to_string(worth));
  }
  match.scores = {3, 3, 3};
  match.Rescore(ball);
  // The ball still holds its worth of 3, so the goal pays 3, and only then is a 7 drawn.
  match.scores = {7, 7, 7};
  match.Score(*match.player, ball);
  EXPECT_EQ(match.scoreMy, 3);
  EXPECT_EQ(match.textMy->text, "03/50");
  EXPECT_EQ(ball.score, 7) << "it takes a new worth after each goal";
}

TEST_F(ChallengeModes, AWaveRefusesGoalsWhileItComesIn) {
  auto& match = dynamic_cast<ChallengeManager4&>(Start("challenge_reverse"));
  EXPECT_EQ(match.chosenWaves.size(), 3u) << "four patterns drawn, one on the court";
  const auto shown = [&match] {
    int balls = 0;
    for (const auto& ball : match._b) balls += ball->object().ActiveInHierarchy();
    return balls;
  };
  EXPECT_EQ(shown(), 5);

  // The same ball and the same call are refused while the wave arrives and accepted 0.6 seconds
  // later, so only the time differs.
  match.SpawnWave(1);
  Basket& ball = *match._b.at(0);
  match.Score(*match.player, ball);
  EXPECT_EQ(match.scoreMy, 0);
  game_.Wait(0.6f);
  match.Score(*match.player, ball);
  EXPECT_EQ(match.scoreMy, 1);
}

TEST_F(ChallengeModes, AStormThatEndsLevelIsWonAndNeverWarnsByTheClock) {
  GameplayManager& match = Start("challenge_wind");
  game_.Tap({0.75f, 0.35f});  // the clock runs from the first jump
  game_.WaitUntil([&match] { return match.ended; }, "the round did not end", 70);
  EXPECT_EQ(match.scoreMy, match.scoreHis);
  // Nothing but the first tap is played, so the round runs out with equal scores, and that counts
  // as a win.
  EXPECT_TRUE(match.won);
  EXPECT_FALSE(match.prewin->IsPlaying());
}

}  // namespace
}  // namespace rimshot
