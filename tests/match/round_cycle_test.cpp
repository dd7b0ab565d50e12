#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "match/gameplay_manager.h"
#include "playtest/playtest.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

using namespace testing;

struct LevelEvent {
  std::string name;
  int level;
  bool timed;  // the publisher found the start of the same level

  bool operator==(const LevelEvent&) const = default;
  friend void PrintTo(const LevelEvent& event, std::ostream* out) {
    *out << event.name << " " << event.level << (event.timed ? " timed" : "");
  }
};

std::vector<LevelEvent> LevelEvents(const Playtest& game) {
  std::vector<LevelEvent> events;
  for (const EventRecord& record : game.Events()) {
    if (record.eventName.starts_with("level_"))
      events.push_back({record.eventName, record.level, record.param1 > 0});
  }
  return events;
}

// The tutorial's two levels pair up with their starts; a tournament round starts under one number and ends
// under another, so its end has no duration.
TEST(RoundCycle, ReportsEachRoundUnderItsLevelNumber) {
  const std::string veteran = "state returning_player\n";
  const struct {
    std::string script;
    std::vector<LevelEvent> events;
  } cases[] = {
      {kToTheTutorialsFreePlay + "play\nexpect text Well done",
       {{"level_started", 1, false},
        {"level_completed", 1, true},
        {"level_started", 2, false},
        {"level_completed", 2, true},
        {"level_completed", 2, true}}},
      {veteran + "pref levelN_intPrefs 4\nlaunch\npress GameManager.TapToStart\nwin\nexpect text You win!",
       {{"level_started", 7, false}, {"level_completed", 8, false}}},
      {veteran +
           "pref levelN_intPrefs 6\nlaunch\npress GameManager.TapToStart\nlose\nexpect text Knocked out",
       {{"level_started", 9, false}, {"level_failed", 7, false}}},
      // A try round of the controls is no level: lost, it is not reported as one.
      {veteran +
           "pref levelN_intPrefs 6\nlaunch\npress UISettings.SettingsPressed\nwait 0.5\n"
           "press ControlsSettings.Appear\nwait 1.3\npress ControlsSettings.PressDirection 0\nwait 0.7\n"
           "press ControlsSettings.PressTry 0\nlose\nexpect shown ControlsSettings",
       {}},
  };
  for (const auto& [script, events] : cases) {
    Playtest game({.language = "en"});
    game.Run(script);
    EXPECT_THAT(LevelEvents(game), ElementsAreArray(events)) << script;
  }
}

struct Report {
  std::string name;
  int level, param2;
  bool afterSlowMotion;  // sent once the round had been handed to its results

  bool operator==(const Report&) const = default;
  friend void PrintTo(const Report& report, std::ostream* out) {
    *out << report.name << " level " << report.level << " param2 " << report.param2
         << (report.afterSlowMotion ? " after the slow motion" : " in the round");
  }
};

// The end-of-round interstitial's first record, and what the result reports, each with whether the round had
// been handed over to its results when it was sent.
class RoundReports {
 public:
  explicit RoundReports(Playtest& game) : game_(game) {
    game.WatchCommits([this](bool shown) {
      if (!shown) return;
      const Ref<GameplayManager> match = GameplayManager::Instance();
      const bool handedOver = match && match->screenShown;
      for (; seen_ < game_.Events().size(); ++seen_) {
        const EventRecord& record = game_.Events()[seen_];
        const bool interstitial = record.extra == "ad_interstitial_endround" && !sawInterstitial_;
        if (interstitial || record.eventName.starts_with("level_completed") ||
            record.eventName.starts_with("level_failed") || record.eventName.starts_with("challenge_won") ||
            record.eventName.starts_with("challenge_lost")) {
          sawInterstitial_ |= interstitial;
          reports_.push_back({interstitial ? "interstitial" : record.eventName, record.level,
                              interstitial ? 0 : record.param2, handedOver});
        }
      }
    });
  }
  ~RoundReports() { game_.WatchCommits({}); }

  const std::vector<Report>& reports() const { return reports_; }

 private:
  Playtest& game_;
  std::size_t seen_ = 0;
  bool sawInterstitial_ = false;
  std::vector<Report> reports_;
};

// Ended that many seconds after the go signal: the seconds a tournament result reports are those up to the
// end of the slow motion, a whole second more here.
void EndAfter(Playtest& game, bool won, float seconds) {
  game.Run("press GameManager.TapToStart\nexpect text Go!");
  GameplayManager& match = *GameplayManager::Instance();
  game.WaitUntil([&] { return Time::SinceLoad() - match.startedTime >= seconds; }, "the clock stood still");
  match.EndGame(won);
  game.Wait(3);
}

// The round's result is stored as it is decided, but reported as the publisher reads it: after the
// end-of-round interstitial, which still counts under the level that was played, and with the seconds up to
// the end of the slow motion.
TEST(RoundCycle, ReportsTheResultAfterTheInterstitialOfTheRound) {
  constexpr float kAlmostThree = 2.9f;
  const std::string veteran =
      "state returning_player\nconfig game_settings.judge_active 0\nconfig game_settings.mission_popup_level "
      "99\n";
  const struct {
    int level;
    bool won;
    Report interstitial, result;
  } kRounds[] = {{4, true, {"interstitial", 7, 0, true}, {"level_completed", 8, 3, true}},
                 {6, false, {"interstitial", 9, 0, true}, {"level_failed", 7, 3, true}}};
  for (const auto& [level, won, interstitial, result] : kRounds) {
    Playtest game({.language = "en"});
    game.Run(veteran + "pref levelN_intPrefs " + std::to_string(level) + "\nlaunch\nwait 1");
    RoundReports reports(game);
    EndAfter(game, won, kAlmostThree);
    EXPECT_THAT(reports.reports(), ElementsAre(interstitial, result)) << level;
  }
  for (const bool won : {true, false}) {
    Playtest game({.language = "en"});
    game.Run(veteran + "pref levelN_intPrefs 12\nlaunch\nwait 2\npress ChallengeBtn.Activate");
    RoundReports reports(game);
    EndAfter(game, won, kAlmostThree);
    EXPECT_THAT(reports.reports(),
                ElementsAre(Report{"interstitial", 15, 0, true},
                            Report{won ? "challenge_won_first" : "challenge_lost_first", 15, 0, true}))
        << (won ? "won" : "lost");
  }
  {
    // The tutorial's second level is completed at its last goal, and again, for the round, after the slow
    // motion.
    Playtest game({.language = "en"});
    RoundReports reports(game);
    game.Run(kToTheTutorialsFreePlay + "play\nexpect text Well done");
    EXPECT_THAT(reports.reports(),
                ElementsAre(Report{"level_completed", 1, 1, false}, Report{"level_completed", 2, 1, false},
                            Report{"level_completed", 2, 1, true}));
  }
}

}  // namespace
}  // namespace rimshot
