#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "match/game_manager.h"
#include "match/gem_rush/ui_gem_rush_result_screen.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

// A gem rush without a single goal still pays one goal's worth, five times over with the ad.
TEST(GemRushResult, PaysAGoalsWorthEvenWithoutAGoal) {
  for (const auto& [script, gems] : {std::pair{"press UIGemRushResultScreen.TapToEndx5GemRush\nad watch", 15},
                                     {"wait 3\npress UIGemRushResultScreen.TapNoThanksGemRush", 3}}) {
    MatchFixture game({.level = 12, .script = "pref gemRushLevel_intPrefs 7\npref previous_version 1.6.1"});
    ASSERT_TRUE(GameManager::Instance()->gemsLevel);
    game.Begin();
    game.match().EndGame(true);
    game.Run(std::string("expect shown UIGemRushResultScreen\nwait 1\n") + script + "\nwait 4");
    EXPECT_EQ(Prefs::GetInt("kCurCoins"), gems) << script;
    EXPECT_EQ(Prefs::GetInt("gemsFinished_boolPrefs"), 1);
  }
}

// Goals scored in the slow motion after the rush is decided still count, and are stored in the frame that
// shows them: a kill before the result screen keeps them.
TEST(GemRushResult, StoresTheGoalsOfTheSlowMotionAsTheyShow) {
  MatchFixture game({.level = 13,
                     .script = "config game_settings.judge_active 0\nstate returning_player\n"
                               "pref autoShowChallenge 1\npref gemRushLevel_intPrefs 7\npref kCurCoins 40"});
  ASSERT_TRUE(GameManager::Instance()->gemsLevel);
  game.Begin();
  game.match().Score(game.player(), game.ball());
  game.Frame();
  game.match().EndGame(true);
  game.Frame();
  const int paidAtTheEnd = Prefs::GetInt("kCurCoins");
  EXPECT_GT(paidAtTheEnd, 40);
  game.match().Score(game.player(), game.ball());
  game.Frame();
  const int paidForTheLateGoal = Prefs::GetInt("kCurCoins");
  EXPECT_GT(paidForTheLateGoal, paidAtTheEnd);
  game.Launch();
  EXPECT_EQ(Prefs::GetInt("kCurCoins"), paidForTheLateGoal) << "after a kill in the slow motion";
}

}  // namespace
}  // namespace rimshot
