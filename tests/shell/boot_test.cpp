/*
 * Launches the game through Playtest scripts and checks what stored preferences and remote
 * settings make of it: the scenes that load, the values the managers hold, and whether odd input
 * is survived. A script sets its state before the launch step, and the checks then read the
 * running game's singletons. BallTarget and VersionChecker are tested without a launch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/library.h"
#include "engine/core/scenes.h"
#include "engine/platform/prefs.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "playtest/playtest.h"
#include "presentation/currency/reward_currency_btn.h"
#include "presentation/screens/ui_chest_screen.h"
#include "progression/chests/chest_room.h"
#include "progression/skins/customize_node.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "shell/boot/version_checker.h"
#include "shell/publisher/remote_config_initter.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

// Ends in a newline so that a case can append its own script lines straight after it.
const std::string kVeteran = "state returning_player\n";

TEST(SceneChoice, FollowsProgressAndSettings) {
  // The scene follows the level and goes round after three tournaments: level 4 loads
  // tournament_2, 11 loads tournament_3 and 12 is back at tournament_1. With scene_variation 0,
  // level 11 gets tournament_1 too.
  const std::pair<std::string, const char*> cases[] = {
      {"", "tutorial"},
      {"config game_settings.new_tutorial 0", "tournament_1"},
      {"config game_settings.active_tutorial 0\npref levelN_intPrefs 4", "tournament_2"},
      {kVeteran + "pref levelN_intPrefs 11", "tournament_3"},
      {kVeteran + "pref levelN_intPrefs 12", "tournament_1"},
      {kVeteran + "pref levelN_intPrefs 11\nconfig game_settings.scene_variation 0", "tournament_1"},
      {kVeteran + "pref levelN_intPrefs 4\nconfig game_settings.active_event 9", "tournament_2"},
  };
  for (const auto& [setUp, scene] : cases) {
    Playtest game;
    game.Run(setUp + "\nlaunch");
    EXPECT_EQ(Scenes::Loaded(), (std::vector<std::string>{"ui", scene})) << setUp;
  }
}

TEST(SceneChoice, ASceneThatCannotLoadStopsTheLaunchWithOneLineNamingFileAndLine) {
  Playtest game;
  game.BeforeLaunch(
      [] { Global<Library>().Add(Library::Shelf::Scenes, "ui", "- {name: Bare, TriggerToPause: {}}"); });
  // StrEq compares the whole message, so a second logged line would fail the test.
  EXPECT_THAT(
      [&] { game.Run("launch"); },
      testing::ThrowsMessage<StepFailed>(testing::StrEq(
          "script:1: launch: an exception was logged: ui.yaml:1: TriggerToPause.trigger is required, and "
          "left empty")));
}

TEST(RoundCycle, GoesRoundWhateverIsStoredOrConfigured) {
  // Among these are the largest int, where adding one would overflow, a word in place of a number,
  // and an empty list.
  for (const char* oddity : {
           "pref levelN_intPrefs -7",
           "pref levelN_intPrefs 2147483647",
           "pref levelN_intPrefs seven",
           "pref gemRushLevel_intPrefs 2147483647",
           "config game_settings.gems_gap 0",
           "config game_settings.final_variant 9",
           "config game_settings.challenge_variant -1",
           "config game_settings.active_event 9\npref levelN_intPrefs 8",
           "config game_settings.popup_watch_variant 7",
           "config game_settings.increase_max_score_tourns \"\"",
       }) {
    Playtest game;
    // Run throws StepFailed when a step logs an exception, so getting through without a throw is
    // the check.
    EXPECT_NO_THROW(game.Run(kVeteran + oddity + "\nlaunch\nmonkey 3")) << oddity;
  }
}

// The list holds tournament numbers counted from one, and the target grows with the entries
// reached: one gives 3 balls, two 5, three 7, four or more 10. Level 12 is in the fourth
// tournament, so it reaches the 4 in "1,4,11,21" and gets 5. Reaching none still gives 3, and
// counting stops at an entry that is no number, so "1,2,x,4" counts two.
TEST(BallTarget, RisesWithTheTournamentWhateverTheListHolds) {
  struct Case {
    const char* list;
    int level, balls;
  };
  for (const Case& c : {Case{"1,4,11,21", 11, 3},
                        {"1,4,11,21", 12, 5},
                        {"1,4,11,21", 40, 7},
                        {"1,4,11,21", 80, 10},
                        {"1", 80, 3},
                        {"", 80, 3},
                        {"5,9", 0, 3},
                        {"1,2,3,4,5,6", 80, 10},
                        {"1,2,x,4", 80, 5}})
    EXPECT_EQ(RemoteConfigInitter::BallTarget(c.list, c.level), c.balls) << c.list << " at " << c.level;
}

TEST(RemoteSettings, ReachTheRoundAtEachLoadAndForceWhatNoSettingControls) {
  // The check is a function because it must run after the launch, when the managers it reads
  // exist.
  const struct {
    std::string setUp;
    std::function<bool()> holds;
  } cases[] = {
      {"config game_settings.scene_variation 2", [] { return !GameManager::Instance()->sceneVariation; }},
      {"config game_settings.judge_active 2", [] { return GameManager::Instance()->judgeActive; }},
      {"pref walls_boolPrefs 0", [] { return GameplayManager::Instance()->walls.Value(); }},
      {"pref jumpDirectional_boolPrefs 0",
       [] { return GameplayManager::Instance()->jumpDirectional.Value(); }},
      {"pref controlsSelected_boolPrefs 1\npref jumpDirSelected_boolPrefs 0",
       [] { return !GameplayManager::Instance()->jumpDirectional; }},
      {"pref noTutorial_boolPrefs 0\nconfig game_settings.new_tutorial 0",
       [] { return GameplayManager::Instance()->maxBalls == 5; }},
      {"pref levelN_intPrefs 12", [] { return GameplayManager::Instance()->maxBalls == 5; }},
      // A reward below nothing would be shown as "+-50" and pay nothing.
      {"config game_settings.chest_gems -50\nconfig game_settings.room_gems -5\n"
       "config game_settings.gems_score_multiply -3",
       [] {
         const GameManager& manager = *GameManager::Instance();
         return manager.chestScreen->gemsReward == 0 && manager.chestRoom->gemsWin == 0 &&
                manager.customize->rewardCurrencyBtn->currencyCount == 0 &&
                GameplayManager::Instance()->gemMultiply == 0;
       }},
  };
  for (const auto& [setUp, holds] : cases) {
    Playtest game;
    game.Run(kVeteran + setUp + "\nlaunch");
    EXPECT_TRUE(holds()) << setUp;
  }
}

TEST(VersionChecker, MigratesOnlyWhatAKnownOlderVersionStored) {
  struct Case {
    const char* stored;
    int gemRushLevel;
    const char* after;
  };
  // From 0.0.0 the 9 of levelN_intPrefs is carried over to gemRushLevel_intPrefs. From 1.5.6 it is
  // not, yet the stored version still advances, and a newer 2.0.0 is not lowered.
  for (const Case& c :
       {Case{"0.0.0", 9, "1.6.1"}, {"1.5.6", 0, "1.6.1"}, {"1.6.1", 0, "1.6.1"}, {"2.0.0", 0, "2.0.0"}}) {
    TestEngine engine;
    Global<PublisherSettings>().version = "1.6.1.40";
    Prefs::SetString("previous_version", c.stored);
    Prefs::SetInt("levelN_intPrefs", 9);
    engine.LoadScene("[{prefab: variable_store}]");
    GetAsset<VersionChecker>("version_checker").Load();
    EXPECT_EQ(Prefs::GetInt("gemRushLevel_intPrefs"), c.gemRushLevel) << c.stored;
    EXPECT_EQ(Prefs::GetString("previous_version"), c.after);
  }
}

}  // namespace
}  // namespace rimshot
