#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "playtest/playtest.h"
#include "presentation/court/scheme_switch.h"
#include "presentation/screens/ui_main_menu_text.h"

namespace rimshot {
namespace {

// Where each landmark stands; a big wheel and a tower's needle are found in cities everywhere.
const std::map<std::string, std::set<std::string>> kLandmarkCities = {
    {"LatticeTower", {"PARIS", "TOKYO"}},
    {"SailTower", {"DUBAI"}},
    {"Pagoda", {"BANGKOK", "BEIJING", "TOKYO"}},
    {"Palms",
     {"LAS VEGAS", "LOS ANGELES", "MIAMI", "BARCELONA", "RIO DE JANEIRO", "BALI", "PHUKET", "NEW ORLEANS",
      "HOUSTON", "LIMA", "DUBAI", "SINGAPORE"}},
};

// The landmark of the court whose scene is loaded, by the name of the switch's shown child.
std::string ShownLandmark() {
  for (const SchemeSwitch* choice : FindAll<SchemeSwitch>()) {
    if (choice->property != "_Landmark") continue;
    for (const auto& child : choice->object().Children()) {
      if (child->ActiveSelf()) return child->name;
    }
  }
  return "none";
}

// A court never shows another city's landmark than the city named on it, all the way round the rotation.
TEST(Landmarks, BelongToTheCityNamedOnTheCourtOrToNone) {
  Playtest game;
  game.Run(
      "pref noTutorial_boolPrefs 1\npref rateShowed_boolPrefs 1\npref previous_version 1.6.1\n"
      "config game_settings.mission_popup_level 999\npref autoShowChallenge 1\n"
      "config game_settings.judge_active 0");
  for (int tournament = 0; tournament < 40; ++tournament) {
    game.Run("pref levelN_intPrefs " + std::to_string(4 * tournament + 1) + "\nlaunch\nwait 0.2");
    const std::string city = FindFirst<UITournamentLabel>()->cityLabel->text;
    const std::string landmark = ShownLandmark();
    ASSERT_NE(landmark, "none") << city;
    if (landmark == "BigWheel" || landmark == "Needle") continue;
    ASSERT_TRUE(kLandmarkCities.contains(landmark)) << landmark << " in " << city;
    EXPECT_TRUE(kLandmarkCities.at(landmark).contains(city)) << landmark << " in " << city;
  }
}

}  // namespace
}  // namespace rimshot
