#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "playtest/playtest.h"
#include "shell/variants/level_variant.h"

namespace rimshot {
namespace {

/// The first court, whose looks are its default scenery and the variants Neon and Autumn (which shows with
/// the scenery).
class Court : public testing::Test {
 protected:
  void Launch(const std::string& script = "") {
    game.Run(
        "state returning_player\n"
        "pref levelN_intPrefs 1\n" +
        script);
    game.Launch();
  }

  static LevelVariantSwitcher& switcher() { return *FindFirst<LevelVariantSwitcher>(); }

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
  GameObject& neonBack = *switcher().GetVariant()->back;
  switcher().ResetVariant();
  EXPECT_EQ(Prefs::GetInt("Level_Variant", 5), -1);
  EXPECT_EQ(Shown(), "Neon");

  switcher().DisableBack(false);
  EXPECT_FALSE(back.ActiveSelf() || neonBack.ActiveSelf());
  switcher().DisableBack(true);
  EXPECT_EQ(Shown(), "Scenery");
  EXPECT_FALSE(back.ActiveSelf());
}

}  // namespace
}  // namespace rimshot
