/*
 * Plays the real game from its start menu to the result screens, and checks what a player can see,
 * press and keep. Menu writes config and prefs before the launch, since the screens read them as
 * they are built, and Finish takes a match to its result. Later launches within a test show what
 * was stored. Many numbers follow from the ladder of four rounds: level / 4 counts the tournaments
 * already passed, and level % 4 is the round. Positions are compared on the screen's plane, so
 * that rects from different parents can be measured against each other.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/web.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/modes/ladder.h"
#include "match/opponents/symbols.h"
#include "playtest/playtest.h"
#include "presentation/screens/ui_locked_button.h"
#include "presentation/screens/ui_main_menu_text.h"
#include "presentation/screens/ui_tourn_result_screen.h"
#include "presentation/widgets/ui_button.h"
#include "progression/challenges/challenge_node.h"
#include "progression/skins/customize_node.h"
#include "progression/skins/customize_widgets.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/config/remote_config.h"

namespace rimshot {
namespace {

/// The real game at the menu of a player who is past the tutorial, with no popup in the way.
class Menu : public Playtest {
 public:
  // The caller's setup comes after the default lines, so it can override them, and before the
  // launch, so that the game starts with it. The rating tests use this to bring their panel back.
  explicit Menu(int level, const std::string& setup = {}, const std::string& language = "en",
                std::optional<Vec2> size = {})
      : Playtest({.size = size, .language = language}) {
    Run(fmt::format(R"(state returning_player
                       config game_settings.judge_active 0
                       config game_settings.mission_popup_level 999
                       pref autoShowChallenge 1
                       pref levelN_intPrefs {}
                       {}
                       launch
                       wait 1)",
                    level, setup));
  }

  // The outcome is a playtest command, such as win or lose. It returns as soon as the result
  // screen is shown, before its animations have run, so tests wait by themselves.
  void Finish(const std::string& outcome) {
    Run("press GameManager.TapToStart\n" + outcome + "\nexpect shown UITournResultScreen");
  }

  // Looked up at each call, because a launch in the middle of a test builds a new game.
  static GameManager& manager() { return *GameManager::Instance(); }
};

/// Where a rect lies on the screen's plane.
Rect Spread(const RectTransform& rect) {
  // A turned or mirrored rect can swap its corners, so the smaller and larger coordinates are
  // sorted out again.
  const Vec3 low = rect.TransformPoint(Vec3(rect.LocalRect().min, 0));
  const Vec3 high = rect.TransformPoint(Vec3(rect.LocalRect().max, 0));
  return {glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))};
}

// Rects that only share an edge don't overlap, since the comparisons are strict.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

int ShownKeys(const UITournResultScreen& screen) {
  return std::ranges::count_if(screen.keys, [](const auto& key) { return key->object().ActiveSelf(); });
}

TEST(StartScreen, NamesTheTournamentItsCityAndTheRound) {
  const struct {
    int level;
    // Level 7 is 4 * 1 + 3, the last round of tournament 2. Level 154 is 4 * 38 + 2, the third
    // round of tournament 39, where the cities have come round to the first again.
    const char *language, *tournament, *city, *round, *nameless;
  } cases[] = {{0, "en", "Tournament 1", "LAS VEGAS", "First round", "Player"},
               {7, "de", "Turnier 2", "NEW YORK", "Finale", "Spieler"},
               {154, "ru", "Турнир 39", "LAS VEGAS", "Полуфинал", "Игрок"}};
  for (const auto& [level, language, tournament, city, round, nameless] : cases) {
    Menu menu(level, "", language);
    for (const char* words : {tournament, city, round, nameless}) EXPECT_TRUE(IsTextVisible(words)) << words;
    // The menu's words must be gone soon after the tap, not merely covered.
    menu.Run("press GameManager.TapToStart\nwait 0.4");
    for (const char* words : {tournament, round}) EXPECT_FALSE(IsTextVisible(words)) << words;
  }
}

TEST(StartScreen, ALockedButtonSaysWhatIsMissing) {
  const struct {
    int level, style, variant, cups;
    // The challenges open at level 10, which lies in tournament 3: from level 5 that is 5 wins,
    // from level 9 one, with a singular of its own. The case with variant 1 counts cups instead,
    // and 2 of them leave 1 to collect. A null answer stands for a button that can't be pressed.
    const char* answer;
  } cases[] = {{5, 1, 2, 0, "Unlocks at tournament 3"},
               {5, 2, 2, 0, "5 more wins to unlock"},
               {9, 3, 2, 0, "1 more win to unlock"},
               {9, 4, 2, 0, "Unlocks at tournament 3"},
               {9, 7, 2, 0, "Coming soon"},
               {10, 3, 1, 2, "Collect 1 cup to unlock"},
               {9, 0, 2, 0, nullptr}};
  // The shortest screen and the tallest.
  for (const Vec2& size : {Vec2{540, 960}, Vec2{540, 1170}}) {
    for (const auto& [level, style, variant, cups, answer] : cases) {
      Menu menu(level,
                fmt::format("config game_settings.challenge_delay_type {}\n"
                            "config game_settings.challenge_variant {}\npref bossCups_intPrefs {}",
                            style, variant, cups),
                "en", size);
      const std::string at = fmt::format("{}x{}, style {}", size.x, size.y, style);
      EXPECT_EQ(IsTextVisible("9/10"), level == 9 && style == 3) << at << ": the level reached, of 10";
      // Press reports whether the button took the press, so a locked button must still be
      // pressable to give its answer.
      EXPECT_EQ(menu.Press(*menu.manager().challengeBtn->myBtn), answer != nullptr) << at;
      menu.Wait(0.5f);
      EXPECT_TRUE(!answer || IsTextVisible(answer)) << at << ": " << answer;
      if (!answer) continue;
      // The answer keeps clear of what the screen asks for, and of its edges.
      const GameObject& answers = *UIButtonManager::instance()->animationComingSoon->Parent();
      // The answers are siblings of which one is active at a time, so the shown one is found by
      // that.
      const auto shown =
          std::ranges::find_if(answers.Children(), [](const auto& child) { return child->ActiveSelf(); });
      ASSERT_NE(shown, answers.Children().end());
      const Rect popup = Spread((*shown)->rect()), screen = Spread(answers.Parent()->rect());
      EXPECT_FALSE(Overlap(popup, Spread(UIMainMenuText::Instance()->tapToStart->rect()))) << at;
      EXPECT_GE(popup.min.x - screen.min.x, 0.48f) << at << ": 48 units of the canvas at least";
      EXPECT_GE(screen.max.x - popup.max.x, 0.48f) << at;
      EXPECT_LT(popup.max.y, Spread(UIMainMenuText::Instance()->finalText->rect()).min.y)
          << at << ": below the round's name";
    }
  }
}

// In every language, the answer puts the wins still to go first, and the level reached and the level that
// unlocks stand on the locked button in letters of 36 or more, beside its lock and inside its pill.
TEST(StartScreen, TheLockIsReadableInEachLanguage) {
  const std::map<std::string_view, std::array<const char*, 2>> answers = {
      {"de", {"1 Sieg bis zur Freigabe", "10 Siege bis zur Freigabe"}},
      {"ru", {"1 победа до открытия", "10 поб. до открытия"}},
      {"ja", {"1 勝で解放", "10 勝で解放"}}};
  // The exact wording is checked for the three languages in the table above. The others are still
  // measured for size and room.
  for (const std::string_view language : RemoteLocalizedMessages::kLanguages) {
    for (const int left : {1, 10}) {
      // With 1 win left the level is 9, and with 10 it is 0, so the label reads 9/10 and 0/10.
      Menu menu(10 - left, "config game_settings.challenge_delay_type 3", std::string(language));
      const UILockedButton& button = *menu.manager().challengeBtn;
      const Text& count = *button.lockText;
      const std::string at = fmt::format("{} in {}", count.text, language);
      EXPECT_EQ(count.text, fmt::format("{}/10", 10 - left)) << language;
      if (const auto answer = answers.find(language); answer != answers.end()) {
        // The comparison gives 0 or 1, which picks the singular or the plural answer.
        EXPECT_EQ(button.myBtn->comingSoonText, answer->second[left == 10]);
      }
      ASSERT_TRUE(count.object().ActiveInHierarchy()) << at;
      EXPECT_GE(count.Layout().fontSize, 36) << at;
      const Rect words = count.Layout().bounds, room = count.rect().LocalRect();
      // Measured in the label's own units, with one unit of tolerance on each side.
      EXPECT_TRUE(words.min.x >= room.min.x - 1 && words.max.x <= room.max.x + 1 &&
                  words.min.y >= room.min.y - 1 && words.max.y <= room.max.y + 1)
          << at << " runs over its room";
      // Spread would measure the label's whole rect, which may be wider than its text. Here the
      // bounds of the letters themselves are carried to the screen's plane.
      const Vec3 low = count.rect().TransformPoint(Vec3(words.min, 0)),
                 high = count.rect().TransformPoint(Vec3(words.max, 0));
      const Rect shown{glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))};
      const GameObject* lock = count.object().Parent()->Find("Lock");
      ASSERT_TRUE(lock);
      EXPECT_FALSE(Overlap(shown, Spread(lock->rect()))) << at << " touches the lock";
    }
  }
}

TEST(StartScreen, CaptionAndRewardTakeTurns) {
  Menu menu(4);
  UILockedButton& button = *menu.manager().challengeBtn;
  button.AlternateWithReward(GetAsset<Sprite>("gem"));
  // Shifts the checks to 2.5, 4.5 and 6.5 seconds, away from the moments at which the two change
  // places.
  menu.Wait(0.5f);
  for (const bool reward : {true, false, true}) {
    menu.Wait(2);
    EXPECT_EQ(button.reward->object().ActiveSelf(), reward);
    EXPECT_NE(button.myBtnText->object().ActiveSelf(), reward);
  }
}

TEST(StartScreen, TheNewLayoutPutsTheChallengesInTheMiddle) {
  Menu menu(4, "config game_settings.new_ui 1");
  EXPECT_NEAR(menu.manager().challengeBtn->rect().AnchoredPosition().x, 0, 0.01);
  EXPECT_LT(menu.manager().customizeBtn->rect().AnchoredPosition().x, -300);
}

TEST(StartScreen, TheNameIsStoredAndNeverBlank) {
  // The name that the store keeps for a player who gave none shows as one never given: the placeholder, in
  // the player's language.
  Menu menu(4, "pref Player_Name PLAYER", "ru");
  // Both halves are needed: the placeholder has to show, and the stored word must not.
  const auto shownAsNone = [] { return IsTextVisible("Игрок") && !IsTextVisible("PLAYER"); };
  EXPECT_TRUE(shownAsNone());
  // Enters a name as a player would, by tapping the field, typing and pressing Enter, and returns
  // what was stored. The field is emptied first so that the old name doesn't mix with the new one.
  // If something covers the field, there is no reachable point and value() throws.
  const auto enter = [&](const char* name) {
    InputField& field = *FindFirst<InputField>();
    field.SetValue("");
    menu.Tap(ReachablePoint(field).value() / Vec2(540, 960));
    Input::PushText(name);
    Input::PushKey(Key::Enter, true);
    Input::PushKey(Key::Enter, false);
    menu.Wait(0.1f);
    return Prefs::GetString("Player_Name");
  };
  // Spaces alone count as no name, so the store goes back to its own word for none.
  EXPECT_EQ(enter("   "), "PLAYER");
  EXPECT_TRUE(shownAsNone());
  EXPECT_EQ(enter("Zoë"), "Zoë");
  // A fresh launch proves that the name is read back from the store.
  menu.Run("launch\nexpect text Zoë");
}

TEST(RatePanel, ShowsOnceAndOpensTheStoreOnlyWhenAsked) {
  for (const std::string action : {"RateUs", "NoRate"}) {
    Menu menu(0, "pref rateShowed_boolPrefs 0");
    Global<PublisherSettings>().storeHost = "https://store.example";
    int opened = 0;
    // Stands in for the browser, so that opening the store is only counted.
    SetBrowser([&](const std::string&) { ++opened; });
    EXPECT_FALSE(IsTextVisible("Tap to start"));
    menu.Run("press UIRateUsScreen." + action + "\nexpect text Tap to start\nexpect text First round");
    // The comparison turns the bool into 1 or 0, so opening the store twice would fail as well.
    EXPECT_EQ(opened, action == "RateUs");
    EXPECT_TRUE(menu.manager().gemsObj->ActiveSelf());
    // The answer was remembered, so the second launch goes straight to the menu.
    menu.Run("launch\nexpect text Tap to start");
  }
}

// Each of the stars, which look pressable, rates the game as the button does.
TEST(RatePanel, EveryStarRatesTheGame) {
  for (int star = 0; star < 5; ++star) {
    Menu menu(0, "pref rateShowed_boolPrefs 0");
    Global<PublisherSettings>().storeHost = "https://store.example";
    int opened = 0;
    SetBrowser([&](const std::string&) { ++opened; });
    menu.Wait(0.5f);  // the panel has popped in
    const GameObject& stars = *FindObject("RatePanel/Panel/Stars");
    // Only active pictures are taken, and there must be exactly five, or the index below could
    // point at something else.
    const std::vector<Image*> pictures = stars.GetAllInChildren<Image>(Search::Active);
    ASSERT_EQ(pictures.size(), 5u);
    const Vec3 middle = pictures[star]->transform().Position();
    // Tap takes shares of the screen, so the star's position goes from the world to pixels and is
    // then divided by the screen's size.
    menu.Tap(stars.GetInParents<Canvas>()->WorldToScreen(middle) / Screen::Size());
    menu.Wait(0.5f);
    EXPECT_EQ(opened, 1) << star;
    EXPECT_TRUE(IsTextVisible("Tap to start")) << star;
  }
}

TEST(RatePanel, LeadsToTheChallengesOnceTheyAreInReach) {
  // The player is at level 1, so the challenges are in reach when they appear at 1 and not when
  // they appear at 10. The pref autoShowChallenge is put back to 0 because Menu sets it to 1,
  // which keeps the challenges from opening by themselves.
  for (const int appearLevel : {1, 10}) {
    Menu menu(
        1, "pref rateShowed_boolPrefs 0\npref autoShowChallenge 0\nconfig game_settings.active_tutorial 0");
    menu.manager().challengeAppearLevel = appearLevel;
    menu.Run("expect hidden ChallengeNode\npress UIRateUsScreen.NoRate");
    EXPECT_EQ(menu.manager().challenge->object().ActiveSelf(), appearLevel == 1) << appearLevel;
  }
}

TEST(ResultScreen, AWonFinalEarnsAStoredCupOnceChallengesAreInReach) {
  // Levels 7 and 11 are both finals, but only the second lies past level 10, where the challenges
  // open. It adds a cup to none, while a player who has 3 stays at 3.
  for (const auto& [level, before, after] : {std::tuple{7, 0, 0}, {11, 0, 1}, {11, 3, 3}}) {
    Menu menu(level, fmt::format("pref bossCups_intPrefs {}", before));
    menu.Finish("win");
    EXPECT_EQ(Prefs::GetInt("levelN_intPrefs"), level + 1);
    EXPECT_EQ(Prefs::GetInt("bossCups_intPrefs"), after) << level;

    menu.Wait(4);
    const UITournResultScreen& screen = *menu.manager().winScreen;
    // A won final shows all three keys, so the way on leads to the chest room and the next button
    // can't be reached.
    EXPECT_EQ(ShownKeys(screen), 3);
    EXPECT_TRUE(screen.winCup->ActiveSelf());
    EXPECT_TRUE(ReachablePoint(*screen.chestRoomBtn));
    EXPECT_FALSE(ReachablePoint(*screen.nextBtn));
  }
}

TEST(ResultScreen, TheNewKeyLandsInTheFirstFreeSlot) {
  Menu menu(5);
  menu.Finish("win");
  menu.Wait(1.5f);
  const UITournResultScreen& screen = *menu.manager().winScreen;
  // Level 5 is the second round, so one key is already there. The new one has flown to the second
  // slot, index 1, but isn't counted as shown until it settles.
  EXPECT_EQ(ShownKeys(screen), 1);
  EXPECT_LT(glm::distance(screen.newKeyIcon->transform().Position(), screen.keys[1]->Position()), 1e-3);
  // Index 2 is the round that comes next.
  EXPECT_TRUE(screen.tournStagesNext[2]->ActiveSelf());
  EXPECT_FALSE(ReachablePoint(*screen.nextBtn)) << "not before the key has settled";
}

TEST(ResultScreen, ALossMarksItsStageAndDropsToTheFirstRound) {
  for (const int level : {4, 7}) {
    Menu menu(level);
    menu.Finish("lose");
    menu.Wait(1.5f);
    const UITournResultScreen& screen = *menu.manager().looseScreen;
    // Both levels belong to tournament 2, which begins at level 4. The difference is the round
    // that was lost and also the number of rounds won before it: 0 for level 4, and 3 for level 7.
    const int lost = level - 4;
    EXPECT_EQ(Prefs::GetInt("levelN_intPrefs"), 4);
    EXPECT_EQ(ShownKeys(screen), lost);
    for (int stage = 0; stage < 4; ++stage) {
      // Rounds before the lost one read as won, the lost one carries the mark, and those after it
      // have neither.
      EXPECT_EQ(screen.tournStagesText[stage]->text == "Win", stage < lost);
      EXPECT_EQ(screen.badJobImgs[stage]->object().ActiveSelf(), stage == lost);
    }
  }
}

// The screens index their lists by the round, so the scenes must hold one entry for each round of the ladder.
TEST(ResultScreen, TheScenesHoldAPlaceForEachRoundOfTheLadder) {
  Menu menu(0);
  const auto rounds = static_cast<std::size_t>(Ladder::kRounds);
  for (const UITournResultScreen* screen :
       {menu.manager().winScreen.get(), menu.manager().looseScreen.get()}) {
    EXPECT_EQ(screen->tournStagesText.size(), rounds) << screen->object().Path();
    // One key for each round but the last, so three for the four rounds.
    EXPECT_EQ(screen->keys.size(), rounds - 1) << screen->object().Path();
  }
  EXPECT_EQ(menu.manager().winScreen->tournStages.size(), rounds - 1);
  EXPECT_EQ(menu.manager().winScreen->tournStagesNext.size(), rounds - 1);
  EXPECT_EQ(menu.manager().looseScreen->badJobImgs.size(), rounds);
  // The start screen's banners: one for each round, and the gem rush's.
  const UIMainMenuText& banners = *menu.manager().mainMenuText;
  EXPECT_EQ(banners.final->Children().size(), rounds + 1);
  EXPECT_EQ(banners.finalSizes.size(), rounds + 1);
  EXPECT_EQ(banners.finalshiftY.size(), rounds + 1);
  EXPECT_EQ(banners.finalcolor.size(), rounds + 1);
}

// The hoop that climbs the ladder, or falls off it, is the one that the player wears.
TEST(ResultScreen, TheLadderCarriesTheWornHoop) {
  for (const std::string outcome : {"win", "lose"}) {
    Menu menu(5, "pref skin_0_15 1\npref currentSkin_0 15");
    menu.Finish(outcome);
    menu.Wait(2);
    // Looked up while the game runs, and compared by address: an icon must show the very sprite of
    // the skin, not one that looks like it.
    const Sprite* worn = CustomizeNode::instance()->GetSkinByPrefIndex(0, 15)->spr;
    std::vector<const Sprite*> shown;
    for (const WornSkinIcon* icon : FindAll<WornSkinIcon>())
      shown.push_back(icon->object().Get<Image>()->sprite);
    // all_of holds for an empty list, so without this check a screen with no icon would pass.
    ASSERT_FALSE(shown.empty()) << outcome;
    EXPECT_TRUE(std::ranges::all_of(shown, [&](const Sprite* sprite) { return sprite == worn; })) << outcome;
  }
}

// What is written on the court, the praise of the last goal and the name plates, would show through the veil
// of a result.
TEST(ResultScreen, HidesTheWordsOfTheCourt) {
  for (const std::string outcome : {"play", "lose"}) {
    Menu menu(5);
    menu.Finish(outcome);
    EXPECT_TRUE(FindAll<Symbols>().empty()) << outcome;
    EXPECT_FALSE(GameplayManager::Instance()->scoreUIText->object().ActiveInHierarchy()) << outcome;
  }
}

TEST(ResultScreen, ReviveWorksOnceAndSurvivesQuitting) {
  Menu menu(6);
  menu.Finish("lose");
  menu.Run("press UITournResultScreen.Revive\nad watch");
  // A second request straight after the first ad, made by a direct call because the button may no
  // longer take a press. An ad would pause the world, so a running world shows that none was
  // started.
  menu.manager().looseScreen->Revive();
  menu.Wait(0.2f);
  EXPECT_FALSE(Global<World>().Paused()) << "no second ad";
  menu.Wait(2);
  const UITournResultScreen& screen = *menu.manager().looseScreen;
  // Level 6 is 4 + 2, so the lost round has index 2.
  EXPECT_LT(screen.badJobImgs[2]->transform().LocalScale().x, 0.01f) << "the semi-final is no longer lost";
  EXPECT_NE(screen.tournStagesText[2]->text, "Fail");
  // The loss alone would have dropped the level to 4. After the revive it is 6 again, and the
  // right to replay the round outlasts a restart.
  menu.Run("launch\nexpect pref levelN_intPrefs 6");
  EXPECT_TRUE(menu.manager().HasReviveGame());
}

TEST(ResultScreen, WithoutAnAdOnlyNoThanksLeadsOn) {
  // Switches off the one ad place that the revive uses.
  Menu menu(6, R"(config ads_places [{"place": "ad_rewarded_revive", "status": "off", "type": "rewarded"}])");
  menu.Finish("lose");
  menu.Wait(4);
  const UITournResultScreen& screen = *menu.manager().looseScreen;
  // The button is shown as waiting for an ad, so the player still needs a way on without one.
  EXPECT_FALSE(screen.reviveUIButton->interactable);
  EXPECT_TRUE(screen.loadingImg->object().ActiveSelf());
  menu.Run("press UITournResultScreen.Nothx\nexpect text Tap to start");
}

}  // namespace
}  // namespace rimshot
