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

}  // namespace
}  // namespace rimshot
