/*
 * Checks the challenge menu and its result screens in whole matches, each started from a script of
 * stored values. Progress is set up through owned skins: a day counts as won when the player has
 * its prize, so the tests first read the prizes from the menu itself and then write them into the
 * store. Appear lays out the days and their states, and time run afterwards lets locks expire and
 * the list settle. The result tests push a screen's parameters directly and read the outcome back
 * from the store.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "presentation/screens/ui_challenge_result_screen.h"
#include "progression/challenges/challenge_node.h"
#include "progression/skins/customize_settings.h"
#include "progression/skins/game_customization.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

using State = ChallengeBtn::State;
using Restriction = ChallengeNode::FirstChallengeRestriction;

// Looks the menu up afresh on each call, so a test that builds one match after another gets the
// menu of the current one. A match has to be running.
ChallengeNode& Menu() { return *GameManager::Instance()->challenge; }
ChallengeBtn& Day(int index) { return *Menu().btns.at(index); }
int Days() { return static_cast<int>(Menu().btns.size()); }

// A day's reward skin: mark and index.
using Prize = std::pair<int, int>;

// Each day's prize, in order, as the menu in the scene gives it.
const std::vector<Prize>& Prizes() {
  // Runs once, in a match of its own that is gone when the lambda returns. Callers ask for the
  // prizes before their own match is constructed, if only while its script is being put together,
  // so the two do not overlap.
  static const std::vector<Prize> prizes = [] {
    MatchFixture game({.level = 12});
    std::vector<Prize> read;
    for (int day = 0; day < Days(); ++day) read.emplace_back(Day(day).mark, Day(day).prefIndex);
    return read;
  }();
  return prizes;
}

// The store lines of a player who has won the first `days` days.
std::string Owning(int days) {
  std::string script;
  // Zero days gives an empty script. A count beyond the list makes at() throw instead of yielding
  // a wrong skin.
  for (int day = 0; day < days; ++day)
    script += fmt::format("pref skin_{}_{} 1\n", Prizes().at(day).first, Prizes().at(day).second);
  return script;
}

TEST(ChallengeMenu, AdsGuardEveryPlayButAFreeFirstDay) {
  MatchFixture game({.level = 12});
  Menu().Appear(true);
  const struct {
    Restriction restriction;
    int day;
    State state;
    bool firstPlayed, ad;
  } cases[] = {
      {Restriction::Free, 0, State::Open, true, false},
      {Restriction::Free, 0, State::Completed, false, true},
      {Restriction::AdToReplay, 0, State::Open, false, false},
      {Restriction::AdToReplay, 0, State::Open, true, true},
      {Restriction::AdToReplay, 0, State::Completed, false, true},
      {Restriction::AdOnly, 0, State::Open, false, true},
      {Restriction::Free, 1, State::Open, false, true},
      {Restriction::Free, 0, State::Locked, false, true},
  };
  // The ad is spared just for an open first day, and then if the restriction is Free, or is
  // AdToReplay and the day has not been played. A completed or locked first day has one even under
  // Free, and so has the second day.
  for (const auto& [restriction, day, state, firstPlayed, ad] : cases) {
    Menu().firstChallengeRestriction = restriction;
    Menu().firstChallengePlayed = firstPlayed;
    Day(day).state = state;
    EXPECT_EQ(Day(day).HasAd(), ad) << static_cast<int>(restriction) << " day " << day << " state "
                                    << static_cast<int>(state) << " played " << firstPlayed;
  }
}

TEST(ChallengeMenu, TheNextDayOpensWhenItsLockTimeHasPassed) {
  const struct {
    std::string lock;
    State before, after;
  } cases[] = {
      {"", State::Open, State::Open},
      {"2999-01-01 00:00:00", State::Locked, State::Locked},
      {"2000-01-01 00:00:00", State::Locked, State::Open},
      {"next Tuesday", State::Locked, State::Open},  // unreadable: treated as passed
  };
  for (const auto& [lock, before, after] : cases) {
    std::string script = "pref autoShowChallenge 1\n" + Owning(1);
    // The first case leaves the key out altogether, and the day is then open from the start.
    if (!lock.empty()) script += "pref lockedChallengeTime " + lock;
    MatchFixture game({.level = 12, .script = script});
    Menu().Appear(true);
    EXPECT_EQ(Day(0).state, State::Completed) << lock;
    // Right after Appear even a lock from the year 2000 still shows as Locked; the day opens once
    // the menu has had time to run.
    EXPECT_EQ(Day(1).state, before) << lock;
    EXPECT_EQ(Day(2).state, State::Locked) << lock;
    game.Wait(0.2f);
    EXPECT_EQ(Day(1).state, after) << lock;
  }
}

// After the clock was set forward and back, or in an edited store, the lock waits one day from now, and the
// store says so: it opens a day later and not a year later.
TEST(ChallengeMenu, ALockFurtherAheadThanADayIsCutToADayFromNow) {
  for (const char* lock : {"2999-01-01 00:00:00", "9999-12-31 23:59:59"}) {
    MatchFixture game({.level = 12, .script = Owning(1) + "pref lockedChallengeTime " + lock});
    Menu().Appear(true);
    game.Wait(0.2f);
    EXPECT_EQ(Day(1).state, State::Locked) << lock;
    // A fifth of a second into a full day, the countdown reads 23:59 and some seconds.
    EXPECT_THAT(Day(1).timerText->text, testing::StartsWith("23:59:")) << lock;
    const std::optional<DateTime> stored = Clock::ParseLocalText(Prefs::GetString("lockedChallengeTime"));
    ASSERT_TRUE(stored) << lock;
    EXPECT_LE(*stored, Clock::Now() + ChallengeNode::kNextDayAfter) << lock;
    // Two seconds of slack for the time that passes between storing the lock and reading it here.
    // Together with the line above, the stored time must lie within the last two seconds before a
    // day from now.
    EXPECT_GT(*stored, Clock::Now() + ChallengeNode::kNextDayAfter - std::chrono::seconds(2)) << lock;
    // The stored lock is at most a day from now, so 24 hours reach it; the short wait lets the
    // menu notice.
    game.MoveClock(24);
    game.Wait(0.2f);
    EXPECT_EQ(Day(1).state, State::Open) << lock;
  }
}

// Three days to a row, left to right and each row below the last; a day links to the next in its row, and an
// open day lights its link.
TEST(ChallengeMenu, DaysGoThreeToARowEachLinkedToTheNextInItsRow) {
  MatchFixture game({.level = 12});
  Menu().Appear(true);
  for (int day = 0; day < Days(); ++day) {
    // Indexes 0 and 1 link onward and 2 ends its row; the last day has no link even if its row is
    // not full.
    const bool linked = day % 3 != 2 && day + 1 < Days();
    EXPECT_EQ(static_cast<bool>(Day(day).connection), linked) << "day " << day + 1;
    if (day == 0) continue;
    const Vec2 at = Day(day).rect().AnchoredPosition(), before = Day(day - 1).rect().AnchoredPosition();
    if (day % 3 == 0) {
      EXPECT_LT(at.y, before.y) << "day " << day + 1 << " begins a row";
      EXPECT_EQ(at.x, Day(0).rect().AnchoredPosition().x) << "day " << day + 1 << " begins a row";
    } else {
      EXPECT_EQ(at.y, before.y) << "day " << day + 1;
      EXPECT_GT(at.x, before.x) << "day " << day + 1;
    }
  }
  ASSERT_TRUE(Day(0).connection);
  // Nothing is won in this match, so the first day is open and the second is still closed.
  EXPECT_EQ(Day(0).connection->color, Day(0).connectionOpened);
  ASSERT_TRUE(Day(1).connection);
  EXPECT_EQ(Day(1).connection->color, Day(1).connectionClosed);
}

// Winning a day is the one way to a challenge skin: each day gives one that no other day gives, and every one
// of them is some day's.
TEST(ChallengeMenu, EachChallengeSkinIsThePrizeOfOneDay) {
  MatchFixture game({.level = 12});
  std::set<Prize> challengeSkins, given;
  // The mark serves both as the index into customizeSkins and as the first half of a prize, which
  // is what makes the two sets comparable.
  for (const int mark : {kHoops, kBalls}) {
    for (const CustomizeSkinsType& page :
         GameCustomization::Instance()->Settings().customizeSkins[mark].types) {
      if (!IsChallengeKind(page.type)) continue;
      for (const CustomizeSkin& skin : page.skins) challengeSkins.emplace(mark, skin.prefsIndex);
    }
  }
  for (int day = 0; day < Days(); ++day) {
    const Prize prize{Day(day).mark, Day(day).prefIndex};
    EXPECT_TRUE(challengeSkins.contains(prize))
        << "day " << day + 1 << " gives " << prize.first << "_" << prize.second << ", not a challenge skin";
    EXPECT_TRUE(given.insert(prize).second) << "day " << day + 1 << " gives an earlier day's skin";
  }
  // The checks in the loop name the day at fault; this one also catches a skin that is left over,
  // which no day could point to.
  EXPECT_EQ(given, challengeSkins) << "a challenge skin that no day gives cannot be won";
}

TEST(ChallengeMenu, ADayOutsideTheListHasNoRewardSkin) {
  MatchFixture game({.level = 12});
  // One below the list, one just past its end, and one far beyond: each has to give -1 and not
  // read outside the list.
  for (const int stored : {-1, Days(), 99}) {
    ChallengeNode::SetActivateIndexChallengePref(stored);
    EXPECT_EQ(Menu().GetMarkActive(), -1) << stored;
    EXPECT_EQ(Menu().GetIndexActive(), -1) << stored;
  }
  for (const int stored : {2, Days() - 1}) {
    ChallengeNode::SetActivateIndexChallengePref(stored);
    EXPECT_EQ(Menu().GetMarkActive(), Day(stored).mark) << stored;
    EXPECT_EQ(Menu().GetIndexActive(), Day(stored).prefIndex) << stored;
  }
  // GetMark and GetIndex go by bossFightN, while the Active pair above goes by the stored index.
  // Both count from zero, so Days() - 1 is the last day and Days() is already outside.
  Menu().bossFightN = Days() - 1;
  EXPECT_EQ(Menu().GetIndex(), Day(Days() - 1).prefIndex);
  Menu().bossFightN = Days();
  EXPECT_EQ(Menu().GetMark(), -1);
  EXPECT_EQ(Menu().GetIndex(), -1);
}

// The row at the top of the list shows whole, its cards and the ticks above their corners, wherever the days
// won put it and however tall the screen is.
TEST(ChallengeMenu, OpensWithNoRowCutAtTheTopOfTheList) {
  const int days = std::ssize(Prizes());
  for (const Vec2& screen : {Vec2{540, 960}, Vec2{540, 1170}}) {
    // Goes from nothing won to everything won, with a new match for each count, so that the list
    // is placed from scratch each time.
    for (int owned = 0; owned <= days; ++owned) {
      MatchFixture game(
          {.level = 12, .screenSize = screen, .script = "pref autoShowChallenge 1\n" + Owning(owned)});
      Menu().Appear(true);
      game.Wait(1);
      // The parent of the scrolled content is the window it is seen through; its top edge is the
      // line that no row may cross.
      const RectTransform& list = Menu().contentRT->Parent()->object().rect();
      const float top = list.LocalRect().max.y;
      // Takes a height from a rect's own space to the list's, so that cards, ticks and numbers can
      // be compared with the list's edges whatever their parents.
      const auto inList = [&](const RectTransform& rect, float y) {
        return list.InverseTransformPoint(rect.TransformPoint({0, y, 0})).y;
      };
      for (int day = 0; day < std::ssize(Menu().btns); ++day) {
        const RectTransform &card = Day(day).rect(), &tick = Day(day).tickImg->rect();
        // The tick reaches above the card's corner, so the higher of the two counts as the top of
        // the row.
        const float rowTop =
            std::max(inList(card, card.LocalRect().max.y), inList(tick, tick.LocalRect().max.y));
        const float rowFoot = inList(card, card.LocalRect().min.y);
        // A row is cut if it begins above the list's top and ends below it, each by more than 1.
        // With the top at 500, a row from 300 to 510 fails, while one from 505 to 700 is scrolled
        // out entirely and passes.
        EXPECT_FALSE(rowTop > top + 1 && rowFoot < top - 1)
            << screen.y << " high, " << owned << " owned, day " << day + 1 << ": " << rowTop - top << " over";
      }
      if (owned < days) {  // the day to play next is whole in view, its button too
        const RectTransform& card = Day(owned).rect();
        EXPECT_LE(inList(card, card.LocalRect().max.y), top + 1)
            << screen.y << " high, " << owned << " owned";
        EXPECT_GE(inList(card, card.LocalRect().min.y), list.LocalRect().min.y - 1)
            << screen.y << " high, " << owned << " owned";
      }
      if (owned > 0) {  // the number of the last day won is in view
        // With three days won, the last of them ends the first row and the next to play begins the
        // second. Putting the next day's row at the very top would lose this number, so both rows
        // have to be in view.
        const RectTransform& number = Day(owned - 1).dayText->rect();
        EXPECT_LT(inList(number, number.LocalRect().max.y), top)
            << screen.y << " high, " << owned << " owned";
        EXPECT_GT(inList(number, number.LocalRect().min.y), list.LocalRect().min.y)
            << screen.y << " high, " << owned << " owned";
      }
    }
  }
}

TEST(ChallengeResults, OnlyMenuChallengesKeepTheBossFightCounter) {
  // The counter starts at 3: variants 0 and 1 move it on to 4, and variant 2 leaves it at 3. The
  // cups go to 0 in all three.
  for (const auto& [variant, next] : {std::pair{0, 4}, {1, 4}, {2, 3}}) {
    MatchFixture game({.level = 12, .script = "pref bossfightN_intPrefs 3\npref bossCups_intPrefs 3"});
    GameManager& manager = *GameManager::Instance();
    manager.challengeVariant = variant;
    // Set for every variant, so that the outcomes differ by challengeVariant alone.
    ChallengeNode::SetActivateIndexChallengePref(0);
    manager.challengeWinScreen->PushParams();
    EXPECT_EQ(Prefs::GetInt("bossfightN_intPrefs"), next) << variant;
    EXPECT_EQ(Prefs::GetInt("bossCups_intPrefs"), 0) << variant;
  }
}

TEST(ChallengeResults, ALossIsMarkedAndSpendsTheCups) {
  MatchFixture game({.level = 12, .script = "pref bossCups_intPrefs 2\npref activateChallenge 1"});
  GameManager::Instance()->challengeLooseScreen->PushParams();
  EXPECT_EQ(Prefs::GetInt("challengeLost_boolPrefs"), 1);
  EXPECT_EQ(Prefs::GetInt("bossCups_intPrefs"), 0);
  EXPECT_FALSE(ChallengeNode::HasActiveChallenge());
  // A loss sets no lock, so the player is not made to wait for a day that was not won.
  EXPECT_FALSE(Prefs::HasKey("lockedChallengeTime"));
}

}  // namespace
}  // namespace rimshot
