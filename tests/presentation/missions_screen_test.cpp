/*
 * Plays the missions popup in the real game and checks claims, promotions and what the rows and
 * the badge show. Each test writes the mission list, a mission's state and sometimes the rank as
 * prefs, then launches, because the popup builds itself from what is stored. Shared opening lines
 * put the player at a level where it appears by itself. Results are read back from prefs, texts
 * and the effect's playing state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/playtest.h"
#include "presentation/screens/mission_popup.h"
#include "presentation/screens/ui_rank.h"
#include "progression/missions/rank_model.h"
#include "shell/persistence/json_prefs_utility.h"

namespace rimshot {
namespace {

using namespace std::chrono_literals;

TEST(MissionCountdown, ShowsTheWholeHours) {
  // Hours don't roll over into days, so 26 hours stay 26, and a third digit appears when it is
  // needed.
  for (auto [left, shown] : {std::pair{2h + 5min + 9s, "02:05:09"},
                             {26h + 0s, "26:00:00"},
                             {59s, "00:00:59"},
                             {100h + 30s, "100:00:30"}}) {
    EXPECT_EQ(Timer::Format(left), shown);
  }
}

// A player past the tutorial, in the second tournament, whose missions popup opens by itself.
const std::string kAtLevelFive = R"(config game_settings.judge_active 0
pref noTutorial_boolPrefs 1
pref rateShowed_boolPrefs 1
pref previous_version 1.6.1
pref levelN_intPrefs 5
)";

TEST(MissionClaim, CountsOnceHoweverOftenItIsPressedWhileTheStarFlies) {
  Playtest game;
  // The stored mission M2 is complete and unclaimed, so the popup opens with a row to claim.
  game.Run(kAtLevelFive + R"(pref list_current M2,M5,M6
              pref missionStateKey_M2 {"Type":2,"State":3,"Progress":10,"UnlockTime":"","OldProgress":0,"HasOldProgress":false,"currentStep":1}
              launch
              expect shown Completed
              wait 0.5)");
  int stars = 0;
  // Owns the subscription below.
  Object listener;
  Completed::OnFlyStar().Subscribe(listener, [&](RectTransform&) { ++stars; });
  Completed& claim = *FindFirst<Completed>();
  // Presses 0.2 seconds apart fall within the star's flight, while the row is still there to be
  // pressed.
  for (int press = 0; press < 3; ++press) {
    claim.Claim();
    game.Run("wait 0.2");
  }
  EXPECT_EQ(stars, 1);
  EXPECT_EQ(FromJson<RankState>(Prefs::GetString("rankState"))->Progress, 1);
  // The claimed mission is replaced in its own place in the list, and the rank has moved by one,
  // not three.
  EXPECT_EQ(Prefs::GetString("list_current"), "M1,M5,M6");
}

// The star lights the chain at once; only the claim that fills it flares the new badge, a second after.
TEST(MissionClaim, APromotionAloneThrowsStarsOutOfTheNewBadge) {
  // From progress 2, one claim fills the chain of rank 1 and promotes to rank 2. From 0 the same
  // claim only lights the first link.
  for (const auto& [progress, promotes] : {std::pair{2, true}, {0, false}}) {
    SCOPED_TRACE(progress);
    Playtest game;
    game.Run(kAtLevelFive + R"(pref list_current M2,M5,M6
                pref missionStateKey_M2 {"Type":2,"State":3,"Progress":10,"UnlockTime":"","OldProgress":0,"HasOldProgress":false,"currentStep":1}
                pref rankState {"Type":1,"Progress":)" +
             std::to_string(progress) + R"(}
                launch
                expect shown Completed
                wait 0.5)");
    const ParticleSystem& effect = *FindFirst<MissionFlyTweener>()->_newRankEffect;
    FindFirst<Completed>()->Claim();
    // The two checks, at 1.5 and 2.1 seconds, stand on either side of the moment when the effect
    // starts. A claim without promotion must be silent at both.
    game.Run("wait 1.5");
    EXPECT_FALSE(effect.IsPlaying()) << "not before the flash has held";
    game.Run("wait 0.6");
    EXPECT_EQ(effect.IsPlaying(), promotes);
    game.Run(promotes ? "expect text Rank 2" : "expect text Rank 1");
  }
}

// A quick win is done in one go, so its bar counts to one; and the top rank has nothing left to chain.
TEST(MissionPopup, ShowsOneGoMissionsAndTheTopRank) {
  Playtest game;
  game.Run(kAtLevelFive + R"(pref list_current M4,M5,M6
              pref missionStateKey_M4 {"Type":4,"State":2,"Progress":0,"UnlockTime":"","OldProgress":0,"HasOldProgress":false,"currentStep":2}
              pref rankState {"Type":10,"Progress":0,"OldProgress":0,"OldType":0,"HasOldProgress":false,"HasOldType":false}
              launch
              expect shown MissionPopup
              expect text Win a round within 30 seconds
              expect text Rank 10
              expect hidden UIChain)");
  const std::vector<Active*> rows = FindAll<Active>();
  // The order of the rows isn't relied on, so the row is found by its mission.
  const auto progress = std::ranges::find_if(
      rows, [](const Active* row) { return row->missionState->Type == MissionType::M4; });
  ASSERT_NE(progress, rows.end());
  EXPECT_EQ((*progress)->_progress->text, "0 / <color=#FFD21F>1</color>");

  const UIMenuRank& badge = *FindFirst<UIMenuRank>();
  EXPECT_TRUE(badge._bg->object().ActiveSelf()) << "the top rank's badge has its background";
  // The lowest rank and the one just below the top have no background. Each launch builds the menu
  // anew, so the badge is looked up again and the reference above is not used.
  for (const int rank : {1, 9}) {
    game.Run("pref rankState {\"Type\":" + std::to_string(rank) + "}\nlaunch\nwait 0.5");
    EXPECT_FALSE(FindFirst<UIMenuRank>()->_bg->object().ActiveSelf()) << rank;
  }
}

}  // namespace
}  // namespace rimshot
