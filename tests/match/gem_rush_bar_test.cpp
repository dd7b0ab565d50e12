/*
 * Checks how many slices the gem rush bar lights, at which levels it appears, and when a newly
 * earned slice is shown. The stored prefs set the progress and mark a slice as pending through
 * timerGems; after a short wait, the tests compare slice colours and read whether that flag was
 * cleared.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "match/game_manager.h"
#include "match/gem_rush/ui_gem_rush_bar.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

TEST(GemRushBar, LightsASliceAWinAndFillsInAGemRush) {
  // Wins wrap at the seven slices, so 9 lights 2 and 7 lights none, except in a gem round, where 7
  // fills the bar.
  for (const auto& [won, gemRound, lit] :
       {std::tuple{0, false, 0}, {1, false, 1}, {5, false, 5}, {7, false, 0}, {9, false, 2}, {7, true, 7}})
    EXPECT_EQ(UIGemRushBar::ActiveSlices(won, 7, gemRound), lit) << won << " " << gemRound;
}

// A gap larger than the bar lights all its slices; a pending slice with none to light (the bar's own count
// fell back to 0 outside a gem round) is left alone.
TEST(GemRushBar, ShowsWhatFitsInItsSlices) {
  const struct {
    const char* script;
    int lit;
    bool stillPending;
  } cases[] = {
      {"config game_settings.gems_gap 10\npref gemRushLevel_intPrefs 9", 7, false},
      {"pref gemRushLevel_intPrefs 7\npref gemsFinished_boolPrefs 1", 0, true},
  };
  for (const auto& [script, lit, stillPending] : cases) {
    MatchFixture game(
        {.level = 12,
         .script = std::string(script) +
                   "\npref timerGems_boolPrefs 1\npref autoShowChallenge 1\npref previous_version 1.6.1"});
    game.Wait(1.5f);
    const UIGemRushBar& bar = *GameManager::Instance()->gemRushBar;
    // The bar has to be visible in an ordinary round, or the slice count below would mean nothing.
    ASSERT_FALSE(GameManager::Instance()->gemsLevel) << script;
    ASSERT_TRUE(bar.object().ActiveSelf()) << script;
    int shown = 0;
    // Each comparison adds 0 or 1, so this counts the slices in the active colour.
    for (const auto& slice : bar.slices) shown += slice->color == bar.activeSlice;
    EXPECT_EQ(shown, lit) << script;
    EXPECT_EQ(bar.timerGems.Value(), stillPending) << script;
  }
}

// Below the sixth level there is no bar; at it, a slice earned before is dropped without being shown.
TEST(GemRushBar, StaysAwayBelowTheSixthLevel) {
  // The flag is cleared at both 6 and 7, but only at 7 is there a bar to show the slice.
  for (const auto& [level, shown, stillPending] :
       {std::tuple{5, false, true}, {6, false, false}, {7, true, false}}) {
    MatchFixture game(
        {.level = level,
         .script = "pref gemRushLevel_intPrefs 3\npref timerGems_boolPrefs 1\npref autoShowChallenge 1\n"
                   "pref previous_version 1.6.1"});
    game.Wait(1.5f);
    const UIGemRushBar& bar = *GameManager::Instance()->gemRushBar;
    EXPECT_EQ(bar.object().ActiveSelf(), shown) << level;
    EXPECT_EQ(bar.timerGems.Value(), stillPending) << level;
  }
}

TEST(GemRushBar, WaitsForAPopupToCloseBeforeItShowsTheNewSlice) {
  // Unlike the tests above, the script leaves autoShowChallenge unset, so the challenge menu opens
  // and blocks the bar.
  MatchFixture game(
      {.level = 12,
       .script =
           "pref previous_version 1.6.1\npref gemRushLevel_intPrefs 3\npref timerGems_boolPrefs 1\npref "
           "rateShowed_boolPrefs 1"});
  game.Wait(1.5f);
  UIGemRushBar& bar = *GameManager::Instance()->gemRushBar;
  EXPECT_TRUE(bar.blockGemsTimer) << "the challenge menu opened by itself";
  // The stored level 3 belongs to the third slice, index 2, which stays dark while the popup is
  // open.
  EXPECT_EQ(bar.slices[2]->color, bar.deactiveSlice);
  // While the bar is blocked this call must leave the slice pending, or it would never be shown.
  bar.DeactivateGemsTimer();
  EXPECT_TRUE(bar.timerGems);

  bar.RemoveBlockAndSetup(true);
  // The slice lights and its flag clears only some time after the block is lifted.
  game.Wait(1);
  EXPECT_EQ(bar.slices[2]->color, bar.activeSlice);
  EXPECT_FALSE(bar.timerGems);
}

}  // namespace
}  // namespace rimshot
