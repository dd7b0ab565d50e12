/*
 * Runs matches to check where the ball goes after a goal, which passes score, and how shrinking,
 * linear and one-time balls behave. A test sets the ball's fields, begins the match unopposed, and
 * then lets time run or has a ring dunk before it reads the ball's position, scale or state.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

constexpr int kFirstFinal = 3;

TEST(Balls, OfAFinalMoveAfterAGoalToASpotClearOfBothRingsAndStayThere) {
  MatchFixture game({.level = kFirstFinal});
  game.BeginUnopposed();
  Basket& ball = game.ball();
  game.Dunk(game.player());
  game.Wait(1);
  EXPECT_NE(ball.curPosN, 0);
  EXPECT_LT(glm::distance(ball.transform().Position(), game.match().basketPositions[ball.curPosN]), 0.01f);

  game.player().transform().SetPosition({-1, 3, 0});
  game.enemy().transform().SetPosition({1, 5, 0});
  for (int move = 0; move < 50; ++move) {
    const int from = ball.curPosN;
    // GetFreePos returns the spot and also moves curPosN to it, which is why the old index is
    // saved first.
    const Vec3 spot = ball.GetFreePos(false);
    ASSERT_NE(ball.curPosN, from);
    ASSERT_GE(std::min(glm::distance(spot, {-1, 3, 0}), glm::distance(spot, {1, 5, 0})), 1.5f);
  }
  // No spot can be this far from both rings, and the ball must still choose a different one.
  ball.minHoopDistance = 100;
  const int from = ball.curPosN;
  ball.GetFreePos(false);
  EXPECT_NE(ball.curPosN, from) << "with no spot free";
}

TEST(Balls, ThatLandOnTheFarSideOfARingAreNoGoal) {
  MatchFixture game({});
  game.BeginUnopposed();
  game.match().basketPositions = {{0, 4, 0}, {0, 7, 0}};
  game.Carry(game.player(), {{0, 1.4f}});
  // The ball jumps past the waiting player, who is then on its other side without having gone
  // through the opening.
  game.ball().ChangePos(false);
  game.Wait(0.1f);
  EXPECT_EQ(game.match().scoreMy, 0);
}

TEST(Balls, ShrinkThreeTimesFromTheFirstJumpThenMoveAndGrowBack) {
  MatchFixture game({});
  Basket& ball = game.ball();
  ball.hasDecrease = true;
  game.BeginUnopposed();
  game.Run("tap 0.2 0.5\nwait 3.5");
  // Three shrinks of 0.85 take 0.6 down to about 0.368.
  EXPECT_NEAR(ball.transform().LocalScale().x, 0.6f * std::pow(0.85f, 3.f), 1e-3f);
  EXPECT_EQ(ball.curPosN, 0);
  game.Wait(0.8f);
  EXPECT_FLOAT_EQ(ball.transform().LocalScale().x, 0.6f);
  EXPECT_NE(ball.curPosN, 0);
}

TEST(Balls, OnALinearRunTurnAtEachEndAndRestartFromOneAfterAGoal) {
  MatchFixture game({});
  Basket& ball = game.ball();
  ball.bossLevel = true;
  ball.mode = Basket::MoveMode::Linear;
  game.BeginUnopposed();
  game.Dunk(game.player());
  EXPECT_GT(std::abs(ball.transform().Position().x), 3);
  // Both extremes start at the middle, so a ball that kept to one side would leave the other at 0
  // and fail.
  float left = 0, right = 0;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    game.Frame();
    left = std::min(left, ball.transform().Position().x);
    right = std::max(right, ball.transform().Position().x);
  }
  EXPECT_NEAR(left, -4.2f, 0.25f);
  EXPECT_NEAR(right, 4.2f, 0.25f);
}

TEST(Balls, ThatAreOneTimersRetireAfterTheirGoal) {
  MatchFixture game({});
  game.ball().oneTimer = true;
  game.BeginUnopposed();
  game.Dunk(game.player());
  EXPECT_EQ(game.match().scoreMy, 1);
  EXPECT_FALSE(game.ball().object().ActiveInHierarchy());
  EXPECT_FALSE(game.player().basket);
}

}  // namespace
}  // namespace rimshot
