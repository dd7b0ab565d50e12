#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>

#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "progression/missions/mission_model.h"
#include "progression/missions/missions_match.h"
#include "progression/missions/rank_model.h"
#include "shell/persistence/json_prefs_utility.h"
#include "support/match_fixture.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

using namespace std::chrono_literals;
using enum MissionType;

/// The shipped catalogue on a wall clock that the test moves.
class Missions : public ::testing::Test {
 protected:
  Missions() : engine_({.clock = [this] { return now_; }}) {}

  const MissionSettings& catalogue() const { return GetAsset<MissionSettings>("missions"); }
  MissionModule Load() const { return MissionModule(catalogue()); }
  static std::string Stored(MissionType type) {
    return Prefs::GetString("missionStateKey_" + MissionName(type));
  }
  static MissionState Record(MissionType type) { return FromJson<MissionState>(Stored(type)).value(); }

  /// The catalogue's kinds in its order, those that `keep` holds; what the tests expect follows from them,
  /// so that a kind added to the catalogue leaves them standing.
  std::vector<MissionType> Kinds(const std::function<bool(const Mission&)>& keep = {}) const {
    std::vector<MissionType> kinds;
    for (const Ref<Mission>& mission : catalogue().Missions) {
      if (!keep || keep(*mission)) kinds.push_back(mission->Type);
    }
    return kinds;
  }
  /// What a first run starts with: the first three that are active from the start.
  std::vector<MissionType> Starting() const {
    std::vector<MissionType> first = Kinds([](const Mission& mission) { return mission.First; });
    first.resize(3);
    return first;
  }
  /// Those that wait for their turn as successors, in the order they take it on a first run.
  std::vector<MissionType> Waiting() const {
    return Kinds([](const Mission& mission) { return !mission.First && !mission.Once; });
  }
  /// A kind that the game knows and the catalogue does not hold, as after one is taken out.
  std::string Dropped() const {
    for (int type = 1; type <= static_cast<int>(M10); ++type) {
      if (!catalogue().GetMission(static_cast<MissionType>(type)))
        return MissionName(static_cast<MissionType>(type));
    }
    return "M0";  // no kind has that name either
  }
  /// As the stored lists name them.
  static std::string Listed(const std::vector<MissionType>& types) {
    std::string names;
    for (const MissionType type : types) names += (names.empty() ? "" : ",") + MissionName(type);
    return names;
  }
  static std::vector<MissionType> Current(MissionModule& model) {
    std::vector<MissionType> current;
    for (const MissionState& state : model.GetMissionsByInit()) current.push_back(state.Type);
    return current;
  }

  /// Brings a current mission to its target and claims it.
  static void Finish(MissionModule& model, MissionType type) {
    if (model.GetState(type) == StateType::Lock) model.ChangeType(type, StateType::Active);
    const Mission& mission = model.GetMission(type);
    const MissionState& state = *model.Find(type);
    if (mission.ExecuteType == ExecuteType::Complete) {
      model.CompletedProgress(type, MissionExtension::Step(mission, state));
    } else {
      model.AddProgress(type, MissionExtension::Step(mission, state));
    }
    model.ChangeType(type, StateType::Claim);
  }

  DateTime now_ = Clock::ParseLocalText("2026-03-01 12:00:00").value();
  TestEngine engine_;
};

TEST_F(Missions, AFirstRunStartsWithTheFirstThreeAndStoresEverything) {
  MissionModule model = Load();
  EXPECT_EQ(Prefs::GetString("list_shuffle"), Listed(Kinds()));
  EXPECT_EQ(Current(model), Starting());
  EXPECT_EQ(Prefs::GetString("list_current"), Listed(Starting()));
  EXPECT_EQ(Prefs::GetInt("mission_autoshow"), 1);
  for (const MissionType type : Kinds()) {
    const MissionState record = Record(type);
    EXPECT_EQ(record.State, model.GetMission(type).First ? StateType::Active : StateType::Lock)
        << MissionName(type);
    EXPECT_EQ(record.UnlockTime, "") << MissionName(type);
  }
  const MissionType waiting = Waiting().front();
  EXPECT_EQ(Stored(waiting),
            fmt::format(R"({{"Type":{},"State":1,"Progress":0,"UnlockTime":"","OldProgress":0,)"
                        R"("HasOldProgress":false,"currentStep":1}})",
                        static_cast<int>(waiting)));
}

TEST_F(Missions, ALockedMissionOpensAtLoadOnceItsTimeHasCome) {
  // A time that does not parse has come too, or the mission would wait for good.
  for (auto [unlock, opens] : {std::pair{"2026-03-01 11:59:59", true},
                               {"2026-03-01 12:01:00", false},
                               {"sometime soon", true},
                               {"", false}}) {
    JsonPrefsUtility::SetType(MissionState{.Type = M1, .State = StateType::Lock, .UnlockTime = unlock},
                              "missionStateKey_M1");
    MissionModule model = Load();
    EXPECT_EQ(model.GetState(M1), opens ? StateType::Active : StateType::Lock) << unlock;
    EXPECT_EQ(Record(M1).State, model.GetState(M1)) << unlock;
  }
}

// After the clock was set forward and back, or in an edited store, a wait is cut, but only one that no delay
// could have made: the delay in force, or a day, as the publisher may have lowered the delay since.
TEST_F(Missions, AWaitIsCutOnlyWhenNoDelayCouldHaveMadeIt) {
  const struct {
    int minutesToUnlock;
    const char* stored;
    const char* loaded;
  } kCases[] = {
      {720, "2027-03-01 12:00:00", "2026-03-02 12:00:00"},
      {720, "9999-12-31 23:59:59", "2026-03-02 12:00:00"},
      {720, "2026-03-02 12:00:00", "2026-03-02 12:00:00"},
      {720, "2026-03-01 18:00:00", "2026-03-01 18:00:00"},
      {60, "2026-03-01 23:00:00", "2026-03-01 23:00:00"},
      {60, "2026-03-02 18:00:00", "2026-03-02 12:00:00"},
      {2880, "2026-03-02 18:00:00", "2026-03-02 18:00:00"},
      {2880, "2026-03-04 12:00:00", "2026-03-03 12:00:00"},
  };
  for (const auto& [minutesToUnlock, stored, loaded] : kCases) {
    MissionModule::minutesToUnlock() = minutesToUnlock;
    JsonPrefsUtility::SetType(MissionState{.Type = M1, .State = StateType::Lock, .UnlockTime = stored},
                              "missionStateKey_M1");
    MissionModule model = Load();
    EXPECT_EQ(model.Find(M1)->UnlockTime, loaded) << stored << " " << minutesToUnlock;
    EXPECT_EQ(Record(M1).UnlockTime, loaded) << stored << " " << minutesToUnlock;
    EXPECT_EQ(Record(M1).State, StateType::Lock) << stored;
  }

  // The same in a running game: the clock set back two days leaves a wait of two days and a half.
  MissionModule::minutesToUnlock() = 720;
  JsonPrefsUtility::SetType(
      MissionState{.Type = M1, .State = StateType::Lock, .UnlockTime = "2026-03-02 00:00:00"},
      "missionStateKey_M1");
  MissionModule model = Load();
  model.CutWait(M1);
  EXPECT_EQ(Record(M1).UnlockTime, "2026-03-02 00:00:00") << "half a day is a wait that a claim makes";
  now_ -= 48h;
  model.CutWait(M1);
  EXPECT_EQ(model.Find(M1)->UnlockTime, "2026-02-28 12:00:00");
  EXPECT_EQ(Record(M1).UnlockTime, "2026-02-28 12:00:00");

  // While the missions are off, the load leaves even such a wait as it is.
  JsonPrefsUtility::SetType(
      MissionState{.Type = M1, .State = StateType::Lock, .UnlockTime = "9999-12-31 23:59:59"},
      "missionStateKey_M1");
  MissionModule off(catalogue(), {}, false);
  EXPECT_EQ(Record(M1).UnlockTime, "9999-12-31 23:59:59");
}

TEST_F(Missions, ARecordThatCannotBeRightStartsAfreshAlone) {
  JsonPrefsUtility::SetType(MissionState{.Type = M2, .State = StateType::Active, .Progress = 7},
                            "missionStateKey_M2");
  for (const char* text :
       {"{not json", R"({"Type":5,"State":9})", R"({"Type":5,"State":2,"currentStep":0})",
        R"({"Type":5,"State":2,"currentStep":4})", R"({"Type":3,"State":2})", R"({"State":"x"})"}) {
    Prefs::SetString("missionStateKey_M5", text);
    MissionModule model = Load();
    EXPECT_EQ(Stored(M5), ToJson(MissionState{.Type = M5, .State = StateType::Active})) << text;
    EXPECT_EQ(model.Find(M2)->Progress, 7) << text;
  }
}

TEST_F(Missions, UnknownNamesInTheListsAreDroppedAndTheThreeFilledUp) {
  const std::vector<MissionType> start = Starting();
  const MissionType a = start[0], b = start[1], c = start[2];
  const MissionType early = Waiting().front(), late = Waiting().back();
  Prefs::SetString("list_shuffle", fmt::format("{},{},bogus,{},{},{}", Listed({late}), Dropped(),
                                               Listed({a, late}), Listed({b, c}), Listed({early})));
  Prefs::SetString("list_current", Listed({b}) + ",bogus," + Listed({b}));
  MissionModule model = Load();
  EXPECT_EQ(Prefs::GetString("list_shuffle"), Listed({late, a, b, c, early}));
  // The missions under way come first, in the offer order.
  EXPECT_EQ(Current(model), (std::vector{b, a, c}));
  EXPECT_EQ(Prefs::GetString("list_current"), Listed({b, a, c}));

  // With no other under way, a fresh one, which starts its wait.
  Prefs::SetString("list_shuffle", "nothing,known");
  Prefs::SetString("list_current", Listed({a, b, a}));
  for (const MissionType type : Kinds([&](const Mission& mission) { return mission.First; })) {
    if (type == a || type == b) continue;
    JsonPrefsUtility::SetType(MissionState{.Type = type, .State = StateType::Claim},
                              "missionStateKey_" + MissionName(type));
  }
  MissionModule again = Load();
  EXPECT_EQ(Prefs::GetString("list_shuffle"), Listed(Kinds()));
  EXPECT_EQ(again.GetMissionsByInit().at(2).Type, early);
  EXPECT_EQ(Record(early).UnlockTime, "2026-03-02 00:00:00");
  EXPECT_EQ(Prefs::GetString("list_current"), Listed({a, b, early}));
}

TEST_F(Missions, StoredListsTooShortToPlayFromAreMadeUpAgain) {
  // An offer order that has lost missions which may still come back cannot keep three going.
  const std::vector<MissionType> start = Starting();
  Prefs::SetString("list_shuffle", Listed({start[0], start[1], Waiting().front()}));
  MissionModule model = Load();
  EXPECT_EQ(Prefs::GetString("list_shuffle"), Listed(Kinds()));
  EXPECT_EQ(model.GetMissionsByInit().size(), 3u);

  // Every mission but the two under way has had its turn, and the third slot names a claimed one: a claimed
  // one comes back to wait in it.
  for (const MissionType type : Kinds()) {
    if (type == start[0] || type == start[1]) continue;
    JsonPrefsUtility::SetType(MissionState{.Type = type, .State = StateType::Claim},
                              "missionStateKey_" + MissionName(type));
  }
  Prefs::SetString("list_current", Listed({start[0], start[1], Waiting().back()}));
  MissionModule used = Load();
  const std::vector<MissionState> current = used.GetMissionsByInit();
  ASSERT_EQ(current.size(), 3u);
  EXPECT_EQ(current[2].State, StateType::Lock);
  EXPECT_FALSE(current[2].UnlockTime.empty());
  EXPECT_FALSE(used.GetMission(current[2].Type).Once);
}

TEST_F(Missions, ACurrentMissionWhoseRecordStartedAfreshWaitsInItsSlot) {
  // The third one's record is gone, so it comes back locked with no time, while the list still holds it.
  const std::vector<MissionType> start = Starting();
  const MissionType fresh = Waiting().front();
  Prefs::SetString("list_current", Listed({start[0], start[1], fresh}));
  JsonPrefsUtility::SetType(MissionState{.Type = start[1], .State = StateType::Completed, .currentStep = 2},
                            "missionStateKey_" + MissionName(start[1]));
  MissionModule model = Load();
  EXPECT_EQ(model.GetMissionsByInit().at(2).Type, fresh);
  EXPECT_EQ(Record(fresh).UnlockTime, "2026-03-02 00:00:00") << "it waits like any other locked slot";

  // Its successor is then some other mission, not a second copy of it.
  model.ChangeType(start[1], StateType::Claim);
  const std::vector<std::string> current = Split(Prefs::GetString("list_current"), ",");
  EXPECT_EQ(std::set(current.begin(), current.end()).size(), 3u) << Prefs::GetString("list_current");
}

TEST_F(Missions, AGoalReachedBeforeTheMissionsCouldHearOfItCountsAsDoneAtLoad) {
  // The tutorial was finished before the missions began: its mission is done, and can be claimed.
  MissionModule model(catalogue(), {M6});
  EXPECT_EQ(Record(M6).State, StateType::Completed);
  EXPECT_EQ(Record(M6).Progress, 1);
  EXPECT_TRUE(Record(M6).HasOldProgress) << "the popup fills its bar";
  EXPECT_EQ(Current(model), Starting());

  // Only an active record moves: a claimed one stays claimed, and without the goal reached nothing changes.
  for (const auto& [before, reached, after] : {std::tuple{StateType::Claim, true, StateType::Claim},
                                               {StateType::Lock, true, StateType::Lock},
                                               {StateType::Active, false, StateType::Active}}) {
    JsonPrefsUtility::SetType(MissionState{.Type = M6, .State = before}, "missionStateKey_M6");
    MissionModule again(catalogue(), reached ? std::vector{M6} : std::vector<MissionType>{});
    EXPECT_EQ(Record(M6).State, after) << static_cast<int>(before) << reached;
  }
}

TEST_F(Missions, ProgressStopsAtTheTargetAndKeepsWhatThePlayerLastSaw) {
  MissionModule model = Load();
  model.AddProgress(M2, 4);
  model.AddProgress(M2, 3);
  EXPECT_EQ(Record(M2).Progress, 7);
  EXPECT_EQ(Record(M2).OldProgress, 0);
  model.AddProgress(M2, 50);
  const MissionState done = Record(M2);
  EXPECT_EQ(done.State, StateType::Completed);
  EXPECT_EQ(done.Progress, 10);
  EXPECT_TRUE(done.HasOldProgress);
  EXPECT_EQ(done.OldProgress, 0);

  // A quick win counts when it took no longer than the target.
  for (auto [seconds, completes] : {std::pair{40, true}, {41, false}, {12, true}}) {
    JsonPrefsUtility::SetType(MissionState{.Type = M4, .State = StateType::Active}, "missionStateKey_M4");
    MissionModule fresh = Load();
    fresh.CompletedProgress(M4, seconds);
    EXPECT_EQ(Record(M4).State, completes ? StateType::Completed : StateType::Active) << seconds;
    EXPECT_EQ(Record(M4).Progress, completes ? 1 : 0) << seconds;
  }
}

// The successor is the first mission in the offer order that waits for its turn.
TEST_F(Missions, AClaimHandsTheSlotToASuccessor) {
  MissionModule::minutesToUnlock() = 90;
  MissionModule model = Load();
  std::vector<MissionType> current = Current(model);
  const std::vector<MissionType> waiting = Waiting();
  const MissionType first = current[0];
  Finish(model, first);  // a starting mission on its first step: the successor is there at once
  current[0] = waiting[0];
  EXPECT_EQ(Prefs::GetString("list_current"), Listed(current));
  EXPECT_EQ(Record(waiting[0]).State, StateType::Active);
  EXPECT_EQ(Record(first).State, StateType::Claim);
  EXPECT_EQ(Record(first).currentStep, 2);

  Finish(model, waiting[0]);
  current[0] = waiting[1];
  EXPECT_EQ(Prefs::GetString("list_current"), Listed(current));
  EXPECT_EQ(Record(waiting[1]).State, StateType::Lock);
  EXPECT_EQ(Record(waiting[1]).UnlockTime, "2026-03-01 13:30:00");

  // One that is done once is never offered again.
  const auto once =
      std::ranges::find_if(current, [&](MissionType type) { return model.GetMission(type).Once; });
  ASSERT_NE(once, current.end()) << "the starting three hold a mission that is done once";
  const MissionType oneOff = *once;
  Finish(model, oneOff);
  EXPECT_EQ(Prefs::GetString("list_shuffle"),
            Listed(Kinds([&](const Mission& mission) { return mission.Type != oneOff; })));
  EXPECT_EQ(Load().Find(oneOff), nullptr);

  // The claim of the last step starts the mission over.
  const MissionType stepped = waiting.back();
  const int steps = std::ssize(model.GetMission(stepped).Step);
  ASSERT_GT(steps, 1);
  JsonPrefsUtility::SetType(
      MissionState{.Type = stepped, .State = StateType::Completed, .currentStep = steps},
      "missionStateKey_" + MissionName(stepped));
  Prefs::SetString("list_current", Listed({waiting[1], current[1], stepped}));
  MissionModule later = Load();
  later.ChangeType(stepped, StateType::Claim);
  EXPECT_EQ(Record(stepped).currentStep, 1);
}

TEST_F(Missions, ClaimAfterClaimAlwaysLeavesThreeMissionsUnderWay) {
  MissionModule model = Load();
  std::set<std::string> shuffles;
  model.GetMissionsByInit();
  for (int claim = 0; claim < 200; ++claim) {
    // The stored three as the claims left them, before any load could make them up again.
    const std::vector<std::string> names = Split(Prefs::GetString("list_current"), ",");
    ASSERT_EQ(std::set(names.begin(), names.end()).size(), 3u) << "claim " << claim << ": " << names.size();
    for (const std::string& name : names) {
      const MissionType type = ParseEnum<MissionType>(name).value();
      ASSERT_NE(model.GetState(type), StateType::Claim) << "claim " << claim << ": " << name;
      ASSERT_FALSE(Record(type).State == StateType::Lock && Record(type).UnlockTime.empty()) << name;
    }
    ASSERT_EQ(model.GetMissionsByInit().size(), 3u);
    Finish(model, ParseEnum<MissionType>(names[claim % 3]).value());
    shuffles.insert(Prefs::GetString("list_shuffle"));
    if (claim % 50 == 49) model = Load();  // and so across loads too
  }
  // Once every mission had its turn the claimed ones came back, and the offer order was dealt again.
  EXPECT_GT(shuffles.size(), 2u);
}

TEST_F(Missions, ClaimsClimbTheRankLadderUpToItsTop) {
  RankModule ranks(catalogue());
  std::vector<RankType> reached;
  Object listener;
  RankModule::OnNew().Subscribe(listener, [&](const Rank& rank) { reached.push_back(rank.Type); });
  for (int claim = 0; claim < 3; ++claim) ranks.RankIncrease();
  const RankState promoted = ranks.Current();
  EXPECT_EQ(promoted.Type, RankType::Rank2);
  EXPECT_EQ(promoted.Progress, 0);
  EXPECT_EQ(promoted.OldType, RankType::Rank1);
  EXPECT_TRUE(promoted.HasOldType);
  EXPECT_EQ(promoted.OldProgress, 0);
  EXPECT_EQ(reached, std::vector{RankType::Rank2});
  EXPECT_EQ(Prefs::GetString("rankState"),
            R"({"Type":2,"Progress":0,"OldProgress":0,"OldType":1,"HasOldProgress":true,"HasOldType":true})");

  JsonPrefsUtility::SetType(RankState{.Type = RankType::Rank10, .Progress = 2}, "rankState");
  RankModule top(catalogue());
  EXPECT_TRUE(top.LastRank());
  const std::string before = Prefs::GetString("rankState");
  top.RankIncrease();
  EXPECT_EQ(Prefs::GetString("rankState"), before);

  for (const char* text : {"[1]", R"({"Type":11})", R"({"Type":0,"Progress":1})"}) {
    Prefs::SetString("rankState", text);
    EXPECT_EQ(RankModule(catalogue()).Current().Type, RankType::Rank1) << text;
    EXPECT_EQ(Prefs::GetString("rankState"), ToJson(RankState{})) << text;
  }
}

TEST(MissionFacts, PassOnlyWhatCountsAndOnlyWhileMissionsAreOn) {
  TestEngine engine;
  engine.LoadScene("[{name: Facts, MissionsMatch: {_levelN: levelN}}]");
  MissionsMatch& facts = engine.At<MissionsMatch>("Facts");
  std::vector<std::pair<MissionType, int>> passed;
  Object listener;
  MissionsMatch::OnIncreaseMission().Subscribe(
      listener, [&](MissionType type, int value) { passed.emplace_back(type, value); });

  facts.Match(M2, {5});
  EXPECT_TRUE(passed.empty()) << "missions are off";
  facts.SetParams(2, 3);
  using Fact = std::tuple<MissionType, MissionsMatch::Value, int>;  // -1: dropped
  for (auto [type, value, counted] :
       {Fact{M1, 0, 0}, Fact{M2, 0, -1}, Fact{M2, 6, 6}, Fact{M3, true, 1}, Fact{M3, false, -1},
        Fact{M4, 60, 60}, Fact{M5, true, 1}, Fact{M6, true, 1}, Fact{M7, 3, -1}, Fact{M8, -2, -1},
        Fact{M9, 1, -1}, Fact{M10, true, -1}}) {
    passed.clear();
    facts.Match(type, {value});
    EXPECT_EQ(passed.empty() ? -1 : passed.front().second, counted) << MissionName(type);
  }

  // With the button from level 5 and the popup from 8, level 6 has the one and not the other.
  facts.SetParams(5, 8);
  facts._levelN = 6;
  EXPECT_TRUE(facts.IsShowbutton());
  EXPECT_FALSE(facts.IsShowPopup());
  facts.SetParams(0, 0);
  EXPECT_FALSE(facts.IsShowbutton());
  EXPECT_FALSE(facts.IsShowPopup());
}

}  // namespace
}  // namespace rimshot

namespace rimshot {
namespace {

TEST(MissionFacts, AWonRoundCountsItsGoalsItsPaceAndTheWin) {
  MatchFixture game({.level = 5,
                     .script = "pref rateShowed_boolPrefs 1\nconfig game_settings.mission_popup_level 99\n"
                               "pref list_current M2,M5,M4\npref missionStateKey_M4 "
                               R"({"Type":4,"State":2,"Progress":0,"UnlockTime":"","currentStep":1})"});
  game.BeginUnopposed();
  while (!game.match().ended) game.Dunk(game.player());
  ASSERT_GT(game.match().scoreMy.Value(), 0);
  const auto record = [](const char* key) { return FromJson<MissionState>(Prefs::GetString(key)).value(); };
  EXPECT_EQ(record("missionStateKey_M2").Progress, game.match().scoreMy.Value());
  EXPECT_EQ(record("missionStateKey_M5").Progress, 1);
  EXPECT_EQ(record("missionStateKey_M4").State, StateType::Completed) << "won well within 40 seconds";
  EXPECT_EQ(record("missionStateKey_M7").Progress, 0) << "not one of the current three";
}

// A player past the tutorial has done its mission, but while missions are off nothing changes a mission:
// neither it nor the popup's flag moves until a load that has them on.
TEST(MissionFacts, TheTutorialsMissionCountsAsDoneOnlyWhileMissionsAreOn) {
  for (const auto& [buttonLevel, state, autoshow] :
       {std::tuple{0, StateType::Active, 0}, {-1, StateType::Active, 0}, {1, StateType::Completed, 1}}) {
    MatchFixture game({.script = fmt::format("pref mission_autoshow 0\n"
                                             "config game_settings.mission_button_level {}",
                                             buttonLevel)});
    const MissionState tutorial = FromJson<MissionState>(Prefs::GetString("missionStateKey_M6")).value();
    EXPECT_EQ(tutorial.State, state) << buttonLevel;
    EXPECT_EQ(tutorial.HasOldProgress, state == StateType::Completed) << buttonLevel;
    EXPECT_EQ(Prefs::GetInt("mission_autoshow"), autoshow) << buttonLevel;
  }
}

}  // namespace
}  // namespace rimshot
