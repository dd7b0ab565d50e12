/*
 * Starts matches with a season event set in the config and checks which rounds count towards its
 * popup, when the popup opens and when its button shows. The count is kept in the pref
 * autoEventShowPopup followed by the number from active_event, so the tests steer the game through
 * Prefs and Reload. A count of 5 opens the popup at the next load, and -1 then ends the counting.
 */
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "match/game_manager.h"
#include "progression/events/events_manager.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

// Settles the rating and challenge prefs and puts the mission popup at level 99, far above the
// levels used here, so that the event's popup has the menu to itself.
constexpr const char* kQuietMenu =
    "pref rateShowed_boolPrefs 1\npref autoShowChallenge 1\nconfig game_settings.mission_popup_level 99\n";

EventsManager& Events() { return *EventsManager::Instance(); }

TEST(SeasonalEvent, CountsFinishedRoundsFromTheSecondTournamentAndOpensItsPopupOnce) {
  MatchFixture game(
      {.level = 3, .script = std::string(kQuietMenu) + "config game_settings.active_event 1\n"});
  EXPECT_EQ(Events().remoteConfEvent, QXEventType::Christmas);
  Events().IncreaseShowPopupPref();
  EXPECT_EQ(Prefs::GetInt("autoEventShowPopup1"), 0) << "the first tournament does not count";

  // The level alone decides here: at 3 the call above left the count at 0, at 4 five calls bring
  // it to 5.
  GameManager::Instance()->levelN = 4;
  for (int round = 1; round <= 5; ++round) Events().IncreaseShowPopupPref();
  EXPECT_TRUE(Events().IsAutoShowPopup());
  game.Reload();
  EXPECT_TRUE(GameManager::Instance()->eventPopupGo->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt("autoEventShowPopup1"), -1);
  Events().IncreaseShowPopupPref();
  EXPECT_EQ(Prefs::GetInt("autoEventShowPopup1"), -1) << "stopped for good";
  EXPECT_FALSE(Events().IsAutoShowPopup());

  // A start that opens something else lets the count run past the popup.
  Prefs::SetInt("autoEventShowPopup1", 6);
  // The popup opened at 5; at 6 it stays shut, so a count that ran past is not caught up later.
  game.Reload();
  EXPECT_FALSE(GameManager::Instance()->eventPopupGo->ActiveSelf());
}

// A round counts by the level it was played at, not the one its result moved the ladder to: a won final of
// the first tournament is not counted.
TEST(SeasonalEvent, CountsARoundByTheLevelItWasPlayedAt) {
  // The win moves the ladder from 3 to 4, and 4 is a level that counts. Were the level read after
  // that move, the stored 2 would become 3.
  MatchFixture game({.level = 3,
                     .script = std::string(kQuietMenu) +
                               "config game_settings.active_event 1\nconfig "
                               "game_settings.judge_active 0\npref autoEventShowPopup1 2"});
  game.Begin();
  game.match().EndGame(true);
  game.Run("wait 3");
  EXPECT_EQ(Prefs::GetInt("levelN_intPrefs"), 4);
  EXPECT_EQ(Prefs::GetInt("autoEventShowPopup1"), 2);
}

TEST(SeasonalEvent, WithNoEventThereIsNoButtonNoCountAndNoKeys) {
  // Level 8 is past the first tournament, so it is the lack of an event that stops the count.
  MatchFixture game({.level = 8, .script = kQuietMenu});
  EXPECT_EQ(Events().remoteConfEvent, QXEventType::None);
  EXPECT_TRUE(Events().EventSkinsT.empty());
  Events().IncreaseShowPopupPref();
  EXPECT_FALSE(Prefs::HasKey("autoEventShowPopup0"));
  EXPECT_FALSE(Prefs::HasKey("event_0"));
  EXPECT_FALSE(GameManager::Instance()->eventBtn->ActiveSelf());
}

TEST(SeasonalEvent, ShowsItsButtonUntilTheGiftIsClaimed) {
  for (auto [level, claimed, shown] : {std::tuple{4, 0, true}, {3, 0, false}, {4, 1, false}}) {
    MatchFixture game({.level = level,
                       .script = std::string(kQuietMenu) +
                                 "config game_settings.active_event 2\npref event_2 " +
                                 std::to_string(claimed) + "\n"});
    EXPECT_EQ(GameManager::Instance()->eventBtn->ActiveSelf(), shown) << level << " " << claimed;
    EXPECT_EQ(Events().EventSkinsT.at(1).size(), 2u);
  }
}

}  // namespace
}  // namespace rimshot
