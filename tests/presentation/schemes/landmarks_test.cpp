#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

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

// The city named on the menu, and the landmark of the court behind it, at that level.
std::pair<std::string, std::string> CityAndLandmark(Playtest& game, int level) {
  game.Run("pref levelN_intPrefs " + std::to_string(level) + "\nlaunch\nwait 0.2");
  return {FindFirst<UITournamentLabel>()->cityLabel->text, ShownLandmark()};
}

bool Belongs(const std::string& landmark, const std::string& city) {
  return landmark == "BigWheel" || landmark == "Needle" ||
         (kLandmarkCities.contains(landmark) && kLandmarkCities.at(landmark).contains(city));
}

// A court never shows another city's landmark than the city named on it, all the way round the rotation, and
// in the finals that are played on the challenge courts too.
TEST(Landmarks, BelongToTheCityNamedOnTheCourtOrToNone) {
  Playtest game;
  game.Run(
      "state returning_player\n"
      "config game_settings.mission_popup_level 999\npref autoShowChallenge 1\n"
      "config game_settings.judge_active 0");
  for (int tournament = 0; tournament < 40; ++tournament) {
    const auto [city, landmark] = CityAndLandmark(game, 4 * tournament + 1);
    EXPECT_TRUE(Belongs(landmark, city)) << landmark << " in " << city;
  }
  game.Run("config game_settings.final_variant 1\nconfig game_settings.challenge_variant 0");
  for (int tournament = 0; tournament < 12; ++tournament) {
    const auto [city, landmark] = CityAndLandmark(game, 4 * tournament + 3);
    EXPECT_TRUE(Belongs(landmark, city)) << landmark << " in the final at " << city;
  }
}

}  // namespace
}  // namespace rimshot
