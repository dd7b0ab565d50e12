#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/playtest.h"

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
      {R"(launch
          expect text Tap right
          tap 0.8 0.3
          expect text Tap left
          tap 0.2 0.3
          expect text Now do it again
          play
          expect text Well done)",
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

}  // namespace
}  // namespace rimshot
