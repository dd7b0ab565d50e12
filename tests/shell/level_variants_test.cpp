/*
 * Steps the LevelVariantSwitcher of a launched game through its looks and checks which are active,
 * what is stored in Level_Variant and which colours the court material wears. The Court fixture
 * launches the game and reports the active looks by name, and the tests relaunch to see what a
 * stored choice brings back.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "engine/render/material.h"
#include "match/gameplay_manager.h"
#include "match/modes/ladder.h"
#include "playtest/playtest.h"
#include "presentation/schemes/color_scheme.h"
#include "shell/variants/level_variant.h"

namespace rimshot {
namespace {

/// The first court, whose looks are its default scenery and the variants Neon and Autumn (which shows with
/// the scenery).
class Court : public testing::Test {
 protected:
  // The caller's lines come after the default level, so a script that sets levelN_intPrefs again
  // overrides it.
  void Launch(const std::string& script = "") {
    game.Run(
        "state returning_player\n"
        "pref levelN_intPrefs 1\n" +
        script);
    game.Launch();
  }

  // Looked up on each call, because a relaunch may replace the switcher. The result is
  // dereferenced unchecked, so the loaded court must have one.
  static LevelVariantSwitcher& switcher() { return *FindFirst<LevelVariantSwitcher>(); }

  // Names the active looks, the default first and then the variants in child order. Autumn keeps
  // the scenery on, so it reads "Scenery Autumn".
  static std::string Shown() {
    std::vector<GameObject*> looks{&switcher().defaultLevel->object()};
    for (const auto& variant : switcher().variantsParent->object().Children()) looks.push_back(variant.get());
    std::string shown;
    for (const GameObject* look : looks) {
      if (look->ActiveSelf()) shown += (shown.empty() ? "" : " ") + look->name;
    }
    return shown;
  }

  Playtest game;
};

TEST_F(Court, StepsGoRoundThroughTheDefaultLookAndAreRemembered) {
  Launch();
  EXPECT_EQ(Shown(), "Scenery");
  // The ring has three places, stored as -1 for the default look, 0 for Neon and 1 for Autumn.
  // Going forward from 1 wraps to -1, and going back from -1 wraps to 1.
  const std::tuple<int, const char*, int> steps[] = {
      {1, "Neon", 0},  {1, "Scenery Autumn", 1}, {1, "Scenery", -1},        {-1, "Scenery Autumn", 1},
      {-1, "Neon", 0}, {-1, "Scenery", -1},      {-1, "Scenery Autumn", 1},
  };
  for (auto [by, shown, stored] : steps) {
    by > 0 ? switcher().NextVariant() : switcher().PreviousVariant();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Prefs::GetInt("Level_Variant"), stored);
  }
  switcher().PreviousVariant();
  game.Frame();  // which commits the choice
  game.Launch();
  EXPECT_EQ(Shown(), "Neon");
  EXPECT_EQ(switcher().GetVariant(), switcher().variantsParent->object().Children()[0]->Get<LevelVariant>());
}

TEST_F(Court, AStoredChoiceThatThisCourtLacksShowsTheDefaultLook) {
  // Two variants make 0 and 1 the valid indexes, so 2 is the first past the end, and -5 is
  // negative without being the default's -1.
  for (int stored : {2, 7, -5}) {
    Launch("pref Level_Variant " + std::to_string(stored));
    EXPECT_EQ(Shown(), "Scenery") << stored;
    EXPECT_EQ(switcher().GetVariantN(), LevelVariantSwitcher::kDefault) << stored;
    EXPECT_EQ(switcher().GetVariant(), nullptr) << stored;
  }
}

TEST_F(Court, ForgettingTheChoiceOrTheBackgroundsChangesNothingShownUntilTheNextSwitch) {
  Launch("pref Level_Variant 0");
  GameObject& back = *switcher().defaultLevel->back;
  // Taken while Neon is still the choice, since GetVariant gives null for the default look.
  GameObject& neonBack = *switcher().GetVariant()->back;
  switcher().ResetVariant();
  // The fallback of 5 tells a stored -1 from a key that was removed.
  EXPECT_EQ(Prefs::GetInt("Level_Variant", 5), -1);
  EXPECT_EQ(Shown(), "Neon");

  switcher().DisableBack(false);
  EXPECT_FALSE(back.ActiveSelf() || neonBack.ActiveSelf());
  switcher().DisableBack(true);
  EXPECT_EQ(Shown(), "Scenery");
  EXPECT_FALSE(back.ActiveSelf());
}

// Back from a variant, the default look wears the colours of the court's tournament again, with its landmark
// and weather, whichever look the court was made with.
TEST_F(Court, TheDefaultLookComesBackInTheColoursOfItsTournament) {
  constexpr int kLevel = 13;  // the fourth tournament, whose court is not the first's
  const auto showsOwn = [] {
    const GameplayManager& match = *GameplayManager::Instance();
    // The tournament number wraps round when it runs past the list of schemes.
    const ColorSchemeSO& own = *match.levelSchemes.at(Ladder::Tournament(kLevel) % match.levelSchemes.size());
    const ColorSchemeSO::ConfigurationElement& court = own.elements.at(0).elements.at(0);
    const Material& material = GetAsset<Material>("court");
    return material.GetColor("_Sky") == court.colorData.at(0) &&
           material.GetInt("_Landmark") == court.intData.at(0) &&
           material.GetInt("_Weather") == court.intData.at(1);
  };
  // Each list of steps ends on the default look: three steps either way make a full round from -1,
  // one step back leaves 0, and one forward leaves 1.
  const struct {
    int stored;
    std::vector<int> steps;
  } cases[] = {{-1, {1, 1, 1}}, {-1, {-1, -1, -1}}, {0, {-1}}, {1, {1}}};
  for (const auto& [stored, steps] : cases) {
    Launch(fmt::format("pref levelN_intPrefs {}\npref Level_Variant {}", kLevel, stored));
    game.Frame();
    ASSERT_TRUE(FindFirst<LevelVariantSwitcher>()) << "the court with variants";
    // A court launched in a variant must not wear the tournament's colours yet, or the check after
    // the steps would prove nothing.
    EXPECT_EQ(showsOwn(), stored == -1) << "stored " << stored;
    for (const int by : steps) by > 0 ? switcher().NextVariant() : switcher().PreviousVariant();
    ASSERT_EQ(Shown(), "Scenery") << "stored " << stored;
    EXPECT_TRUE(showsOwn()) << "stored " << stored << ", " << steps.size() << " steps";
  }
}

}  // namespace
}  // namespace rimshot
