#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "playtest/playtest.h"
#include "presentation/screens/mission_popup.h"
#include "progression/missions/rank_model.h"
#include "shell/persistence/json_prefs_utility.h"

namespace rimshot {
namespace {

using namespace std::chrono_literals;

TEST(MissionCountdown, ShowsTheWholeHours) {
  for (auto [left, shown] : {std::pair{2h + 5min + 9s, "02:05:09"},
                             {26h + 0s, "26:00:00"},
                             {59s, "00:00:59"},
                             {100h + 30s, "100:00:30"}}) {
    EXPECT_EQ(Timer::Format(left), shown);
  }
}

TEST(MissionClaim, CountsOnceHoweverOftenItIsPressedWhileTheStarFlies) {
  Playtest game;
  game.Run(R"(config game_settings.judge_active 0
              pref noTutorial_boolPrefs 1
              pref rateShowed_boolPrefs 1
              pref previous_version 1.6.1
              pref levelN_intPrefs 5
              pref list_current M2,M5,M6
              pref missionStateKey_M2 {"Type":2,"State":3,"Progress":10,"UnlockTime":"","OldProgress":0,"HasOldProgress":false,"currentStep":1}
              launch
              expect shown Completed
              wait 0.5)");
  int stars = 0;
  Object listener;
  Completed::OnFlyStar().Subscribe(listener, [&](RectTransform&) { ++stars; });
  Completed& claim = *FindFirst<Completed>();
  for (int press = 0; press < 3; ++press) {
    claim.Claim();
    game.Run("wait 0.2");
  }
  EXPECT_EQ(stars, 1);
  EXPECT_EQ(FromJson<RankState>(Prefs::GetString("rankState"))->Progress, 1);
  EXPECT_EQ(Prefs::GetString("list_current"), "M1,M5,M6");
}

}  // namespace
}  // namespace rimshot
