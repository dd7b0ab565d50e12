#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "playtest/playtest.h"
#include "progression/challenges/challenge_node.h"

namespace rimshot {
namespace {

// The first day won: its replay comes first on the challenge menu, and the second day is open beside it.
const std::string kFirstDayWon =
    "state returning_player\npref levelN_intPrefs 12\npref skin_1_24 1\nlaunch\npress ChallengeBtn.Activate";

TEST(Press, ChoosesTheControlByWhereItIs) {
  const std::pair<const char*, int> cases[] = {
      {"", 0},  // without a choice, the first that a finger reaches
      {" in Day2", 1},
      {" in Days/Day2/Play", 1},
      {" in Canvas/ChallengeMenu/Panel/List/Days/Day2", 1},
      {" in Day1", 0},
      {" in /Canvas/ChallengeMenu/Panel/List/Days/Day2", 1},
  };
  for (const auto& [place, day] : cases) {
    Playtest game;
    game.Run(kFirstDayWon + place);
    EXPECT_EQ(ChallengeNode::GetActiveChallenge(), day) << place;
  }
}

TEST(Press, AFailureListsEveryControlBoundToTheAction) {
  using testing::HasSubstr;
  const struct {
    const char* rest;
    std::vector<std::string> listed;
  } cases[] = {
      // A part of a name is no name.
      {" in ay2",
       {"bound to ChallengeBtn.Activate are: [Canvas/ChallengeMenu/Panel/List/Days/Day1/Play, not in ay2]",
        "[Canvas/ChallengeMenu/Panel/List/Days/Day2/Play, not in ay2]",
        "[Canvas/ChallengeMenu/Panel/List/Days/Day3/Play, not in ay2, out of reach]"}},
      // From the root, the path is whole.
      {" in /Days/Day2", {"[Canvas/ChallengeMenu/Panel/List/Days/Day2/Play, not in /Days/Day2]"}},
      {" in Day3",
       {"[Canvas/ChallengeMenu/Panel/List/Days/Day3/Play, out of reach]", "Day2/Play, not in Day3]"}},
      {" now in Day2", {"Day2/Play, another argument]"}},
  };
  for (const auto& [rest, listed] : cases) {
    Playtest game;
    std::string complaint;
    try {
      game.Run(kFirstDayWon + rest);
    } catch (const StepFailed& failure) {
      complaint = failure.what();
    }
    EXPECT_THAT(complaint, HasSubstr("no control for that came within reach of a finger")) << rest;
    for (const std::string& control : listed) EXPECT_THAT(complaint, HasSubstr(control)) << rest;
  }
}

}  // namespace
}  // namespace rimshot
