/*
 * Checks how hard the bots play: the classic one sharpens its aim as the player leads, while the
 * adaptive one follows a controller that draws its difficulty from a range kept in Prefs. Levels,
 * config values and stored prefs go in through the fixture before the match runs, and results are
 * read from the bot, the controller or Prefs.
 */
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "match/bots/bot_difficulty_controller.h"
#include "match/bots/hooper_bot_controls.h"
#include "match/bots/hooper_bot_controls_adaptive.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

constexpr int kAdaptiveLevel = 8;

TEST(ClassicBot, AimsBetterOnlyFromItsSmartLevelAndWithThePlayersLead) {
  // A smaller distance is a better aim. With a gap of 2, a lead of 1 lies halfway between 0.33 and
  // 0.12, which is 0.225, and a lead of 3 is held at 0.12. The smart level of 2 already applies at
  // index 1.
  for (const auto& [level, lead, aim] :
       {std::tuple{0, 2, 0.33f}, {1, -1, 0.33f}, {1, 1, 0.225f}, {1, 3, 0.12f}}) {
    MatchFixture game(
        {.level = level,
         .script = "config game_settings.bot_level_smart 2\nconfig game_settings.bot_gap_goals 2"});
    game.Begin();
    // Starting from 1 keeps the player's score at 0, not below, for the lead of -1.
    game.match().scoreHis = 1;
    game.match().scoreMy = 1 + lead;
    game.Frame();
    EXPECT_NEAR(game.enemy().object().Get<HooperBotControls>()->basketScoreDist, aim, 1e-4f)
        << level << " " << lead;
  }
}

TEST(AdaptiveBot, TakesOverAtItsLevelAndIsEasyInTheFirstRoundOfALaunch) {
  MatchFixture game(
      {.level = kAdaptiveLevel, .script = "pref botDifMin_floatPrefs 0.3\npref botDifMax_floatPrefs 0.9"});
  game.Frame();
  EXPECT_FALSE(game.enemy().object().Get<HooperBotControls>());
  EXPECT_TRUE(game.enemy().object().Get<HooperBotControlsAdaptive>());
  EXPECT_LT(BotDifficultyController::Instance()->botDifficulty, 0.3f);
  for (int round = 0; round < 6; ++round) {
    game.Reload();
    const BotDifficultyController& bots = *BotDifficultyController::Instance();
    // The range 0.3 to 0.9 is split in the middle: easy rounds lie within 0.3 to 0.6, the others
    // within 0.6 to 0.9.
    EXPECT_NEAR(bots.botDifficulty, bots.easy ? 0.45f : 0.75f, 0.15f);
  }
}

TEST(AdaptiveBot, GivesUpAFinalThatItIsAboutToWin) {
  MatchFixture game({.level = 11, .script = "pref botDifMin_floatPrefs 1\npref botDifMax_floatPrefs 1"});
  // The first round is easy whatever the prefs say, so the stored 1 shows only after a reload.
  game.Reload();
  game.BeginUnopposed();
  EXPECT_EQ(BotDifficultyController::Instance()->botDifficulty, 1);
  game.Dunk(game.enemy());
  EXPECT_EQ(BotDifficultyController::Instance()->botDifficulty, 0);
  EXPECT_TRUE(game.enemy().object().Get<HooperBotControlsAdaptive>()->alwaysLoose);
}

TEST(BotDifficulty, RisesAfterClearWinsAndFallsAfterLosses) {
  struct Case {
    bool newBot, easy, won;
    int botGoals;  // of 3
    float low, high;
  };
  // Each row starts from 0.3 to 0.9. A new bot that was not easy and lost with one goal moves up
  // to 0.4 and 1, but with two goals it stays; a win by it drops the range to 0.02 and 0.5.
  const Case cases[] = {{true, false, true, 1, 0.4f, 1},     {true, false, true, 2, 0.3f, 0.9f},
                        {true, true, true, 0, 0.3f, 0.9f},   {false, false, true, 0, 0.3f, 0.95f},
                        {false, false, true, 1, 0.3f, 0.9f}, {true, false, false, 3, 0.02f, 0.5f},
                        {true, true, false, 3, 0, 0.4f},     {false, false, false, 3, 0.3f, 0.9f}};
  MatchFixture game({});
  BotDifficultyController& bots = *BotDifficultyController::Instance();
  for (const Case& round : cases) {
    // The row number comes from the element's address, so round has to stay a reference.
    SCOPED_TRACE(&round - cases);
    bots.botDifMin = 0.3f;
    bots.botDifMax = 0.9f;
    bots.easyBotCounter = 0;
    bots.newBot = round.newBot;
    bots.easy = round.easy;
    game.match().scoreHis = round.botGoals;
    round.won ? bots.OnWin() : bots.OnLoose();
    EXPECT_NEAR(Prefs::GetFloat("botDifMin_floatPrefs"), round.low, 1e-5f);
    EXPECT_NEAR(Prefs::GetFloat("botDifMax_floatPrefs"), round.high, 1e-5f);
    EXPECT_EQ(Prefs::GetInt("easyBotCounter_intPrefs"), round.won ? 0 : 3);
  }
}

}  // namespace
}  // namespace rimshot
