/*
 * Follows a match through its crowns, winning goal, clock, freeze and score dots, and checks the
 * rules that pick a final's ball movement and tell when a gem rush is due. The match tests run a
 * real match and step its time, while the last two call static functions with chosen values.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/text/text_mesh.h"
#include "match/game_timer.h"
#include "match/modes/gem_rush_tester.h"
#include "match/modes/tournament_manager.h"
#include "match/opponents/symbols.h"
#include "shell/haptics.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

TEST(Match, IsWonAtTheTargetAndALateGoalShowsButChangesNothing) {
  MatchFixture game({});
  GameplayManager& match = game.match();
  game.BeginUnopposed();
  // Two goals to one puts the crown on the enemy; the next goal makes it two all and takes both
  // crowns away.
  for (HoopCharacter* scorer : {&game.enemy(), &game.enemy(), &game.player()}) game.Dunk(*scorer);
  EXPECT_TRUE(game.enemy().symbols->crown->ActiveSelf());
  game.Dunk(game.player());
  EXPECT_FALSE(game.enemy().symbols->crown->ActiveSelf() || game.player().symbols->crown->ActiveSelf());

  std::vector<HapticFeedback> felt;
  // Subscribing only now leaves out the haptics of the earlier goals.
  Haptics::Played().Subscribe(match, [&](HapticFeedback feedback) { felt.push_back(feedback); });
  game.Dunk(game.player());
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
  // This goal comes after the win: it changes the shown score to 3 but must not undo the win or
  // play a second result.
  game.Dunk(game.enemy());
  EXPECT_EQ(match.textHis->text, "3");
  EXPECT_TRUE(match.won);
  EXPECT_THAT(felt, testing::Contains(HapticFeedback::Success).Times(1));
  EXPECT_THAT(felt, testing::Not(testing::Contains(HapticFeedback::Failure)));
  // The callback writes to the local vector, so it is detached once the checks are done.
  Haptics::Played().Unsubscribe(match);

  game.WaitUntil([&] { return match.screenShown; }, "no hand-over");
  EXPECT_TRUE(match.paused);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(Match, ClockWaitsForTheFirstJumpAndTimeUpGoesToThePlayerUnlessBehind) {
  for (const bool alone : {false, true}) {
    MatchFixture game({});
    GameplayManager& match = game.match();
    match.noBot = alone;
    game.BeginUnopposed();
    if (!alone) game.Dunk(game.enemy());
    game.Wait(alone ? 9.5f : 8.9f);
    EXPECT_EQ(match.gameTimer->timer->text, "01:00");
    game.Run("tap 0.2 0.5\nwait 0.1");
    // The display stands at 01:00 during the wait. At the first jump it goes to 00:59 when alone,
    // but straight to 00:49 with an opponent.
    EXPECT_EQ(match.gameTimer->timer->text, alone ? "00:59" : "00:49");
    game.WaitUntil([&] { return match.ended; }, "time never ran out", 60);
    // Alone the score is level and the player wins; otherwise the enemy's single goal decides it.
    EXPECT_EQ(match.won, alone);
  }
}

TEST(Match, AFrozenWorldResumesABallsPathWhereItStopped) {
  MatchFixture game({});
  game.ball().bossLevel = true;
  game.ball().mode = Basket::MoveMode::Circle;
  game.BeginUnopposed();
  game.Wait(1);
  const Vec2 before = game.ball().GetPos(Time::SinceLoad());
  game.match().StopWorld();
  game.Wait(0.5f);
  // A second stop must not lose the moment of the first, and a single start has to undo both.
  game.match().StopWorld();
  game.match().StartWorld();
  EXPECT_LT(glm::distance(game.ball().GetPos(Time::SinceLoad()), before), 1e-3f);
}

TEST(Match, ShowsOneDotForEachGoalNeeded) {
  MatchFixture game({});
  // The goals go to the smallest panel that holds them, so 4 lights four dots of panel "5" and the
  // other panels show none.
  for (const auto& [goals, panel] : {std::pair{1, "2"}, {3, "3"}, {4, "5"}, {7, "10"}}) {
    game.Reload();
    game.match().maxBalls = goals;
    game.Begin();
    for (const auto& child : game.match().scoresDotsHisParent->Children()) {
      const auto shown = [](const auto& dot) { return dot->ActiveInHierarchy(); };
      EXPECT_EQ(std::ranges::count_if(child->Children(), shown), child->name == panel ? goals : 0);
    }
  }
}

TEST(Finals, TakeTheAllowedMovementsInTurn) {
  using Mode = Basket::MoveMode;
  // The mask holds the allowed movements as bits: 32 and 4 each allow just one, and with all six
  // in 63 the level chooses. An empty mask, or a bit beyond the six such as 64, gives Nothing.
  const std::tuple<int, unsigned, Mode> cases[] = {{3, 32, Mode::Teleport},    {11, 63, Mode::CurvePlus},
                                                   {39, 63, Mode::Horizontal}, {7, 4, Mode::DiagonalMinus45},
                                                   {3, 0, Mode::Nothing},      {3, 64, Mode::Nothing}};
  for (const auto& [level, mask, mode] : cases) {
    EXPECT_EQ(TournamentManager::BossMove(mask, level), mode) << "level " << level << ", mask " << mask;
  }
}

TEST(GemRush, IsDueEveryGapUntilItHasBeenPlayed) {
  MatchFixture game({.script = "config game_settings.gems_gap 0"});
  // Although gems_gap is 0, 7 and 14 are due while 13 and 0 are not, as with a gap of seven. The
  // third argument blocks the 14 and the last one blocks the 7.
  EXPECT_TRUE(GemRushTester::isGemRush(14, true, false, false, false));
  EXPECT_TRUE(GemRushTester::isGemRush(7, false, false, true, false));
  EXPECT_FALSE(GemRushTester::isGemRush(7, false, false, true, true));
  EXPECT_FALSE(GemRushTester::isGemRush(14, true, true, false, false));
  EXPECT_FALSE(GemRushTester::isGemRush(13, true, false, false, false));
  EXPECT_FALSE(GemRushTester::isGemRush(0, true, false, false, false));
}

}  // namespace
}  // namespace rimshot
