/*
 * Plays the real game with its debug scene, calls the debug menu's methods and reads the outcome
 * from shared variables, preferences, labels and the match itself. A test has to Launch before it
 * uses menu() or match(), since both dereference what the launched game brings; Begin then takes
 * the round past its menu. A restart or reset replaces the match, which is why the helpers look
 * their object up anew at each call.
 */
#include "debug/menu/debug_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "debug/menu/three_fingers_enabler.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/text/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/variables/variable.h"
#include "match/characters/hoop_character.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/opponents/name_flag_picker.h"
#include "match/opponents/symbols.h"
#include "playtest/playtest.h"
#include "playtest/round_steps.h"
#include "presentation/schemes/color_scheme.h"
#include "presentation/settings/ui_settings.h"
#include "progression/skins/game_customization.h"
#include "shell/variants/level_variant.h"
#include "support/layout.h"

namespace rimshot {
namespace {

/// The real game with its debug scene, at the menu of a round.
class DebugRound : public testing::Test {
 protected:
  DebugRound() : game({.debug = true}) { game.Run("state returning_player"); }

  // The level and the script's preferences are stored before the launch, because the court reads
  // them as it starts; a Level_Variant set later would not be seen by the switcher's Start.
  void Launch(int level, const std::string& script = "") {
    game.Run("pref levelN_intPrefs " + std::to_string(level) + "\n" + script);
    game.Launch();
  }
  void Begin() {
    GameManager::Instance()->TapToStart();
    // The tap alone is not yet play, so this waits for the signal before a test goes on.
    AwaitGoSignal(game);
  }

  static DebugMenu& menu() { return *FindFirst<DebugMenu>(); }
  static GameplayManager& match() { return *GameplayManager::Instance(); }
  static int Int(const char* variable) { return GetAsset<IntegerVariable>(variable).Value(); }
  static bool Bool(const char* variable) { return GetAsset<BooleanVariable>(variable).Value(); }

  Playtest game;
};

TEST_F(DebugRound, BossesOnlySkipsOnceToTheNextTournament) {
  for (auto [level, skipped] : {std::pair{5, 8}, {8, 8}, {11, 12}}) {
    // The flag has to be there when the round starts, so it goes in through the hook, and is set
    // again for each level.
    game.BeforeLaunch([] { GetAsset<BooleanVariable>("alwaysBossLevel").SetValue(true); });
    Launch(level);
    // Leaves time for a second skip to show: from 5 the level must come to rest at 8, and 8 itself
    // must stay.
    game.Wait(1);
    EXPECT_EQ(match().levelN, skipped) << "level " << level;
    EXPECT_EQ(Prefs::GetInt("levelN_intPrefs"), skipped) << "level " << level;
  }
}

// Whether the court wears that scheme of the match's: its sky and its landmark.
bool Shows(int scheme) {
  // The first entry of the first element stands for the whole scheme. With at(), a number that the
  // match has no scheme for throws instead of reading past the end.
  const ColorSchemeSO::ConfigurationElement& court =
      GameplayManager::Instance()->levelSchemes.at(scheme)->elements.at(0).elements.at(0);
  const Material& material = GetAsset<Material>("court");
  return material.GetInt("_Landmark") == court.intData.at(0) &&
         material.GetColor("_Sky") == court.colorData.at(0);
}

TEST_F(DebugRound, ColourSchemesAreFixedByTheLevelNumberAndStepRound) {
  Launch(1);  // scheme 1 by the level number, where the match itself takes 0 by the tournament
  const int schemes = static_cast<int>(match().levelSchemes.size());
  // The walk below goes up to scheme 2, so there must be at least three.
  ASSERT_GT(schemes, 2);
  EXPECT_TRUE(Shows(0));
  menu().FixColorScheme();
  EXPECT_TRUE(Bool("schemeFixed"));
  EXPECT_EQ(Int("schemeChosen"), 1);
  EXPECT_EQ(menu().fixSchemeText->text, "Fixed");

  const int last = schemes - 1;
  // Starts from scheme 1 and crosses both ends of the ring: down to 0, below it to the last, up
  // again to 0, then to 2 and back.
  for (auto [by, chosen] : {std::pair{-1, 0}, {-1, last}, {1, 0}, {1, 1}, {1, 2}, {-1, 1}, {-1, 0}}) {
    by < 0 ? menu().PrevColorScheme() : menu().NextColorScheme();
    EXPECT_EQ(Int("schemeChosen"), chosen);
    EXPECT_TRUE(Shows(chosen)) << chosen;
  }
  menu().FixColorScheme();
  EXPECT_FALSE(Bool("schemeFixed"));
  // Unfixed, the court returns to the scheme of the level number, 1, and does not keep the 0
  // chosen last.
  EXPECT_TRUE(Shows(1));
  EXPECT_EQ(menu().fixSchemeText->text, "Unfixed");

  // The choice outlives the court, and keeps the match from applying its own.
  menu().PrevColorScheme();
  menu().Restart();
  game.Wait(0.1f);
  EXPECT_TRUE(match().schemeExternal);
  // The step back counted from the stored choice, 0, and so wrapped to the last scheme; counted
  // from the 1 that showed, it would have given 0.
  EXPECT_TRUE(Shows(last));
}

TEST_F(DebugRound, TheDefaultLookComesBackInTheSchemeFixedHere) {
  Launch(1);
  menu().NextColorScheme();
  const int fixed = Int("schemeChosen");
  ASSERT_TRUE(Bool("schemeFixed"));
  LevelVariantSwitcher& variants = *FindFirst<LevelVariantSwitcher>();
  // With two variants, three steps make a full round back to the default look; the assertion below
  // guards that count.
  for (int step = 0; step < 3; ++step) variants.NextVariant();
  ASSERT_EQ(variants.GetVariant(), nullptr);
  EXPECT_TRUE(Shows(fixed)) << fixed;
}

TEST_F(DebugRound, ASchemeIsNotChosenWhileALevelVariantShows) {
  Launch(1, "pref Level_Variant 0");
  EXPECT_TRUE(match().schemeExternal);
  menu().NextColorScheme();
  menu().FixColorScheme();
  EXPECT_FALSE(Bool("schemeFixed"));
  // Neither call got through: the choice is still 0 and nothing is fixed.
  EXPECT_EQ(Int("schemeChosen"), 0);
}

TEST_F(DebugRound, TheEventAndTheBotsSkinGoRound) {
  Launch(1);
  // Begins with no event, so the third call closes the ring at 0.
  for (auto [stored, label] : {std::pair{1, "Christmas"}, {2, "China"}, {0, "No event"}}) {
    menu().SetEvent();
    EXPECT_EQ(Prefs::GetInt("EVENT_DBG"), stored);
    EXPECT_EQ(menu().eventText->text, label);
  }

  const int last = GameCustomization::Instance()->GetMaxHoops() - 1;
  menu().NextSkin();  // steps down, from "not forced"
  EXPECT_EQ(Int("skinN"), last);
  // PrevSkin steps up, from the last skin round to 0, and NextSkin then steps down from 0 to the
  // last. Neither passes through -1, the value for "not forced", on its way round.
  menu().PrevSkin();
  EXPECT_EQ(Int("skinN"), 0);
  menu().NextSkin();
  EXPECT_EQ(Int("skinN"), last);
}

TEST_F(DebugRound, ThePanelOpensOnlyInARoundAndHoldsIt) {
  Launch(1);
  ThreeFingersEnabler& toggle = *ThreeFingersEnabler::Instance();
  GameObject& panel = *toggle.object().Children().at(0);
  // No round has begun yet, so the call must leave the panel shut.
  toggle.GoChange();
  EXPECT_FALSE(panel.ActiveSelf());

  Begin();
  toggle.GoChange();
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(menu().wallsText->text, "Walls on");
  EXPECT_TRUE(match().paused);
  toggle.GoChange();
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FALSE(match().paused);
}

// The debug aids keep off the game's own: the frame time stays clear of the settings in their corner, and the
// button that opens the panel shows only while a round is played, not over the menu, its popups or the
// results.
TEST_F(DebugRound, ItsLabelAndButtonKeepOffTheGamesOwn) {
  Launch(1);
  game.Wait(0.5f);
  const std::vector<Text*> labels = FindAll<Text>();
  // Known by its ending, since the numbers before it change from frame to frame.
  const auto frameTime =
      std::ranges::find_if(labels, [](const Text* label) { return label->text.ends_with("fps)"); });
  ASSERT_NE(frameTime, labels.end());
  EXPECT_FALSE(
      Overlap(OnScreen((*frameTime)->rect()), OnScreen(FindFirst<UISettings>()->settimgsImg->rect())));

  const GameObject& opener = *ThreeFingersEnabler::Instance()->opener;
  EXPECT_FALSE(opener.ActiveInHierarchy()) << "on the menu";
  Begin();
  // Gives the button a frame to follow the start of the round.
  game.Frame();
  EXPECT_TRUE(opener.ActiveInHierarchy()) << "in the round";
  match().EndGame(true);
  // The button is looked at once the result screen is up, not at the moment the match ends.
  game.Run("expect shown UITournResultScreen");
  EXPECT_FALSE(opener.ActiveInHierarchy()) << "on the result";
}

TEST_F(DebugRound, AForcedFlagBeforeAnyOpponentKeepsThePlatesAsTheyAre) {
  Launch(1);
  const NameFlagPicker& picker = *NameFlagPicker::Instance();
  const TextMesh& nickname = *match().enemy->symbols->nickname;
  const std::string shown = nickname.text;
  // Makes sure that no opponent has been picked yet; with one, a forced flag or nickname would be
  // tested in another state.
  ASSERT_EQ(picker.lastNameID, -1);
  menu().NextFlag();
  menu().PrevNick();
  EXPECT_EQ(nickname.text, shown);
  EXPECT_EQ(Int("flagN"), 0);

  // Forced, both hold from the start of the round.
  const int nick = Int("nickN");
  Begin();
  EXPECT_EQ(nickname.text, NameFlagPicker::names()[nick]);
  EXPECT_EQ(picker.lastIconID, 0);
}

TEST_F(DebugRound, ResetTakesBackEveryLookAndStartsTheRoundAgain) {
  Launch(1, "pref Level_Variant 0");
  LevelVariantSwitcher& variants = *FindFirst<LevelVariantSwitcher>();
  GameObject& neonBack = *variants.GetVariant()->back;
  menu().SetBackGround();
  EXPECT_FALSE(neonBack.ActiveSelf());
  EXPECT_EQ(Camera::Main()->background, Color::Hex(0x00FF00));

  // The score switch has always shown the scores while it is on.
  menu().SetScoreDisable();
  menu().SetScoreDisable();
  EXPECT_FALSE(match().textMy->object().ActiveSelf() || match().scoresDotsHisParent->ActiveSelf());
  // Moves each value off its default, so that the reset has something to take back. The score
  // switch was turned on and off above, so this third call leaves it on; PrevSkin goes from -1 to
  // 0.
  for (auto step : {&DebugMenu::PrevNick, &DebugMenu::NextFlag, &DebugMenu::PrevSkin,
                    &DebugMenu::SetScoreDisable, &DebugMenu::Endless})
    (menu().*step)();

  ASSERT_TRUE(Bool("backDisabled") && Bool("numbersDisabled") && Bool("endless") && Int("skinN") == 0);
  // A Ref turns null when its target is destroyed, so finding it empty below proves that the old
  // match is gone.
  const Ref<GameplayManager> before = &match();
  menu().ResetValues();
  game.Wait(0.1f);
  EXPECT_FALSE(before);
  for (const char* forced : {"nickN", "flagN", "skinN"}) EXPECT_EQ(Int(forced), -1) << forced;
  for (const char* off : {"backDisabled", "numbersDisabled", "endless"}) EXPECT_FALSE(Bool(off)) << off;
  EXPECT_EQ(Prefs::GetInt("Level_Variant"), -1);
  EXPECT_EQ(FindFirst<LevelVariantSwitcher>()->GetVariant(), nullptr);
}

TEST_F(DebugRound, AutowinAndEndlessRounds) {
  Launch(1);
  menu().SetAlwaysWin();
  EXPECT_EQ(menu().alwaysWinText->text, "Autowin");
  menu().Endless();
  Begin();
  EXPECT_EQ(match().maxBalls, 1'000'000);
  EXPECT_EQ(match().gameTime, 1e6f);
  // With a million balls and a million seconds to go, neither can have ended the round, so the win
  // comes from the autowin.
  game.Wait(2.1f);
  EXPECT_TRUE(match().ended && match().won);
}

}  // namespace
}  // namespace rimshot
