/*
 * Carries out the buttons of the debug menu, which change the match rules, the look of the court
 * and the opponent on show. Start finds the managers, settles level and colour scheme, and hooks
 * the menu to the match: opening it refreshes the labels and stops the world, closing it starts
 * the world again. OnStart runs with the match's start actions and puts the stored choices into
 * force again. Toggle and Step change a stored switch or index and save it, and the private
 * helpers then apply the result to the objects in the scene.
 */
#include "debug/menu/debug_menu.h"

#include <array>

#include "debug/menu/three_fingers_enabler.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/text/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "match/characters/hoop_character.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/modes/ladder.h"
#include "match/opponents/name_flag_picker.h"
#include "presentation/schemes/color_scheme.h"
#include "progression/skins/game_customization.h"
#include "shell/boot/scene_loader_so.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/variants/level_variant.h"

namespace rimshot {
namespace {

constexpr std::array kEventNames{"No event", "Christmas", "China"};
// As a game time this is more than eleven days.
constexpr int kEndless = 1'000'000;  // goals, and seconds
constexpr float kAutoWinDelay = 2;
constexpr Color kGreenScreen = Color::Hex(0x00FF00);

/// Moves `index` within 0..count-1, round at the ends, and saves.
void Step(IntegerReference& index, int by, std::size_t count) {
  // With a count of 5, stepping on from 4 gives 0 and back from 0 gives 4. An index of -1, which
  // forces nothing, steps on to 0 and back to 4.
  const int next = index + by;
  index = next < 0 ? static_cast<int>(count) - 1 : next >= static_cast<int>(count) ? 0 : next;
  SingletonPlayerprefs::Save();
}

}  // namespace

void DebugMenu::Describe(Type<DebugMenu>& type) {
  type.Field("wallsText", &DebugMenu::wallsText, Required);
  type.Field("controlsText", &DebugMenu::controlsText, Required);
  type.Field("fixSchemeText", &DebugMenu::fixSchemeText, Required);
  type.Field("bossThingText", &DebugMenu::bossThingText, Required);
  type.Field("alwaysWinText", &DebugMenu::alwaysWinText, Required);
  type.Field("eventText", &DebugMenu::eventText, Required);
  type.Field("botDifText", &DebugMenu::botDifText);
  type.Field("panel1", &DebugMenu::panel1, Required);
  type.Field("panel2", &DebugMenu::panel2, Required);
  type.Field("switcher1", &DebugMenu::switcher1, Required);
  type.Field("switcher2", &DebugMenu::switcher2, Required);
  type.Field("disabledSprite", &DebugMenu::disabledSprite, Required);
  type.Field("enabledSprite", &DebugMenu::enabledSprite, Required);
  type.Field("clearance", &DebugMenu::clearance, Required);
  type.Field("schemeFixed", &DebugMenu::schemeFixed);
  type.Field("alwaysBossLevel", &DebugMenu::alwaysBossLevel);
  type.Field("alwaysWin", &DebugMenu::alwaysWin);
  type.Field("backDisabled", &DebugMenu::backDisabled);
  type.Field("numbersDisabled", &DebugMenu::numbersDisabled);
  type.Field("endless", &DebugMenu::endless);
  type.Field("schemeChosen", &DebugMenu::schemeChosen);
  type.Field("nickN", &DebugMenu::nickN);
  type.Field("flagN", &DebugMenu::flagN);
  type.Field("skinN", &DebugMenu::skinN);

  type.Action("SetPanel", &DebugMenu::SetPanel);
  type.Action("Win", &DebugMenu::Win);
  type.Action("SetAlwaysWin", &DebugMenu::SetAlwaysWin);
  type.Action("SetWalls", &DebugMenu::SetWalls);
  type.Action("SetControls", &DebugMenu::SetControls);
  type.Action("SetEvent", &DebugMenu::SetEvent);
  type.Action("BossLevelFix", &DebugMenu::BossLevelFix);
  type.Action("Endless", &DebugMenu::Endless);
  type.Action("ResetValues", &DebugMenu::ResetValues);
  type.Action("Restart", &DebugMenu::Restart);
  type.Action("FixColorScheme", &DebugMenu::FixColorScheme);
  type.Action("NextColorScheme", &DebugMenu::NextColorScheme);
  type.Action("PrevColorScheme", &DebugMenu::PrevColorScheme);
  type.Action("NextNick", &DebugMenu::NextNick);
  type.Action("PrevNick", &DebugMenu::PrevNick);
  type.Action("NextFlag", &DebugMenu::NextFlag);
  type.Action("PrevFlag", &DebugMenu::PrevFlag);
  type.Action("NextSkin", &DebugMenu::NextSkin);
  type.Action("PrevSkin", &DebugMenu::PrevSkin);
  type.Action("SetBackGround", &DebugMenu::SetBackGround);
  type.Action("SetScoreDisable", &DebugMenu::SetScoreDisable);
  type.Action("FixateBotPlayerSkin", &DebugMenu::FixateBotPlayerSkin);
}

void DebugMenu::OnEnable() { clearance->SetSchemeToGame(); }

void DebugMenu::Start() {
  // The gameplay manager, the GameManager and the ThreeFingersEnabler are used here without a null
  // test, so they must exist by the time Start runs. The variant switcher may be missing, and is
  // tested wherever it is used.
  _gameplay = GameplayManager::Instance();
  _levelVariantSwitcher = FindFirst<LevelVariantSwitcher>();
  GameManager::Instance()->botDifText = botDifText;

  IntegerReference& levelN = _gameplay->levelN;
  // A level whose round is First is left alone. That is what ends the skipping: the restarted
  // scene must find such a level, or it would move on and restart again.
  if (alwaysBossLevel && Ladder::RoundOf(levelN) != Ladder::Round::First) {
    levelN = Ladder::TournamentStart(levelN) + Ladder::kRounds;
    SingletonPlayerprefs::Save();  // or the next load would read the old level back, and skip again for ever
    SingletonTimer::AddTimer(0, {*this, [this] { Restart(); }});  // once the scene choice has its settings
  }

  // A level variant takes precedence over a fixed scheme. Both mark the scheme as external, but
  // only the fixed one is applied from here.
  if (_levelVariantSwitcher && _levelVariantSwitcher->GetVariant()) {
    _gameplay->schemeExternal = true;
  } else if (schemeFixed) {
    ApplyScheme(schemeChosen);
    _gameplay->schemeExternal = true;
  }

  ThreeFingersEnabler& toggle = *ThreeFingersEnabler::Instance();
  toggle.onActivate.Subscribe(*this, [this] {
    // Walls, controls and the event are kept outside this menu and may have changed while it was
    // closed, so the labels are written afresh at each opening.
    TextUpdate();
    _gameplay->StopWorld();
  });
  toggle.onDeactivate.Subscribe(*this, [this] { _gameplay->StartWorld(); });
  _gameplay->onStart.push_back(Callback<>(*this, [this] { OnStart(); }));
}

void DebugMenu::OnStart() {
  // The callback stays in the start actions when the menu is disabled, so the test has to be made
  // here, at each start.
  if (!Enabled()) return;
  // The match draws its opponent after the start actions.
  SingletonTimer::AddTimer(0, {*this, [this] { ShowPerson(nickN, flagN); }});
  if (endless) MakeEndless();
  if (backDisabled && _levelVariantSwitcher) HideBackgrounds();
  if (numbersDisabled) ShowScores(false);
  // Win looks at `started` when the delay is over, so the timer has no effect if no match is
  // running by then.
  if (alwaysWin) SingletonTimer::AddTimer(kAutoWinDelay, {*this, [this] { Win(); }});
}

void DebugMenu::TextUpdate() {
  wallsText->text = _gameplay->walls ? "Walls on" : "Walls off";
  controlsText->text = _gameplay->jumpDirectional ? "Dir Jump" : "Mono Jump";
  fixSchemeText->text = schemeFixed ? "Fixed" : "Unfixed";
  bossThingText->text = alwaysBossLevel ? "Bosses only" : "Capmaign";
  alwaysWinText->text = alwaysWin ? "Autowin" : "No autowin";
  // A negative stored value turns into a huge unsigned one, so this one comparison refuses both
  // ends of the range. The label then keeps its old text.
  if (const std::size_t event = Prefs::GetInt(SceneLoaderSO::kEventDebugKey); event < kEventNames.size())
    eventText->text = kEventNames[event];
}

void DebugMenu::Toggle(BooleanReference& flag) {
  // Flipped first, because TextUpdate reads the switch back for its label and the save must store
  // the new value.
  flag = !flag;
  TextUpdate();
  SingletonPlayerprefs::Save();
}

void DebugMenu::SetPanel(int n) {
  // Any other number leaves both panels and their switchers as they are.
  if (n != 1 && n != 2) return;
  panel1->SetActive(n == 1);
  panel2->SetActive(n == 2);
  switcher1->sprite = n == 1 ? enabledSprite : disabledSprite;
  switcher2->sprite = n == 2 ? enabledSprite : disabledSprite;
}

void DebugMenu::Win() {
  if (_gameplay->started) _gameplay->EndGame(true);
}

void DebugMenu::SetAlwaysWin() {
  alwaysWin = !alwaysWin;
  TextUpdate();
}

void DebugMenu::SetWalls() { Toggle(_gameplay->walls); }
void DebugMenu::SetControls() { Toggle(_gameplay->jumpDirectional); }
void DebugMenu::BossLevelFix() { Toggle(alwaysBossLevel); }
void DebugMenu::Restart() { GameManager::Instance()->Restart(); }

void DebugMenu::SetEvent() {
  const int event = Prefs::GetInt(SceneLoaderSO::kEventDebugKey);
  // Goes round 0, 1, 2 and back to 0. Any other stored value also returns to 0.
  Prefs::SetInt(SceneLoaderSO::kEventDebugKey, event == 0 || event == 1 ? event + 1 : 0);
  TextUpdate();
}

void DebugMenu::Endless() {
  Toggle(endless);
  // Switching on only raises the limits of the current match. Switching off needs a restart,
  // because MakeEndless overwrites the limits and keeps no copy of them.
  endless ? MakeEndless() : Restart();
}

void DebugMenu::MakeEndless() const {
  _gameplay->maxBalls = kEndless;
  _gameplay->gameTime = kEndless;
}

// Clears the forced nick, flag and skin, the three switches named here and the level variant. The
// colour scheme, bosses only and autowin keep their settings. The save comes before the restart,
// so that the scene reads the cleared values when it loads.
void DebugMenu::ResetValues() {
  for (IntegerReference* index : {&nickN, &flagN, &skinN}) *index = kNotForced;
  for (BooleanReference* flag : {&backDisabled, &numbersDisabled, &endless}) *flag = false;
  if (_levelVariantSwitcher) _levelVariantSwitcher->ResetVariant();
  SingletonPlayerprefs::Save();
  Restart();
}

bool DebugMenu::ShowsVariant() const {
  return _levelVariantSwitcher && _levelVariantSwitcher->currentVariant != LevelVariantSwitcher::kDefault;
}

// Courts have different numbers of schemes, and the choice outlives the court that it was made on.
void DebugMenu::ApplyScheme(int index) const {
  const auto& schemes = _gameplay->levelSchemes;
  // A choice of 7 on a court with 5 schemes gives 7 % 5 = 2. The test for an empty list also keeps
  // the remainder from dividing by zero.
  if (!schemes.empty()) schemes[index % schemes.size()]->SetSchemeToGame();
}

bool DebugMenu::ApplyFixedScheme() const {
  if (schemeFixed) ApplyScheme(schemeChosen);
  // Tells whether a scheme is fixed, not whether one was applied: on a court without schemes a set
  // switch still gives true.
  return schemeFixed;
}

void DebugMenu::FixColorScheme() {
  if (ShowsVariant()) return;
  // The level's own scheme: level 12 with 5 schemes gives 2. The minimum of 1 avoids a division by
  // zero on a court without schemes.
  const int index = _gameplay->levelN % std::max<int>(_gameplay->levelSchemes.size(), 1);
  // Unfixing puts the level's own scheme back on the court, while fixing takes its index as the
  // choice. The switch itself flips only afterwards, so this still tests the old state.
  if (schemeFixed) {
    ApplyScheme(index);
  } else {
    schemeChosen = index;
  }
  Toggle(schemeFixed);
}

void DebugMenu::StepScheme(int by) {
  if (ShowsVariant()) return;
  // Choosing a scheme also fixes it. The switch is set before Step, so that the save in there
  // covers both values.
  schemeFixed = true;
  Step(schemeChosen, by, _gameplay->levelSchemes.size());
  TextUpdate();
  ApplyScheme(schemeChosen);
}

void DebugMenu::StepNick(int by) {
  if (!NameFlagPicker::Instance()) return;
  Step(nickN, by, NameFlagPicker::names().size());
  // Only the name is forced here, so the flag shown is the last one drawn, even if another was
  // chosen in the menu. StepFlag does the reverse.
  ShowPerson(nickN, kNotForced);
}

void DebugMenu::StepFlag(int by) {
  const Ref<NameFlagPicker> picker = NameFlagPicker::Instance();
  if (!picker) return;
  Step(flagN, by, picker->flags.size());
  ShowPerson(kNotForced, flagN);
}

void DebugMenu::ShowPerson(int nick, int flag) const {
  const Ref<NameFlagPicker> picker = NameFlagPicker::Instance();
  if (!picker) return;
  // A negative number stands for the last one drawn: nick 3 and flag -1, after a draw of flag 7,
  // show name 3 with flag 7.
  if (nick < 0) nick = picker->lastNameID;
  if (flag < 0) flag = picker->lastIconID;
  if (nick < 0 || flag < 0) return;  // no opponent has been drawn: the plates stay as they are
  picker->SetPerson(nick, flag, *_gameplay->enemy->symbols, *_gameplay->enemy->symbolsVision);
}

void DebugMenu::StepSkin(int by) {
  GameCustomization& skins = *GameCustomization::Instance();
  // Step wraps and saves the index before the enemy gets the skin, so what is shown matches what
  // is stored.
  Step(skinN, by, skins.GetMaxHoops());
  skins.SetEnemySkin(skinN);
}

void DebugMenu::FixateBotPlayerSkin() { GameCustomization::Instance()->ResetBotPlayerBasket(); }

void DebugMenu::SetBackGround() {
  Toggle(backDisabled);
  if (backDisabled) {
    HideBackgrounds();
  } else if (_levelVariantSwitcher) {
    // The argument says whether the backgrounds are to show: true brings them back here, and
    // HideBackgrounds passes false.
    _levelVariantSwitcher->DisableBack(true);
  }
}

void DebugMenu::HideBackgrounds() const {
  if (_levelVariantSwitcher) _levelVariantSwitcher->DisableBack(false);
  // The camera's own colour is what shows where the backgrounds are gone. Without a main camera
  // this step is skipped.
  if (Camera* camera = Camera::Main()) camera->background = kGreenScreen;
}

void DebugMenu::SetScoreDisable() {
  Toggle(numbersDisabled);
  // The button switches the delimiter along with the scores, whereas OnStart leaves it as it is.
  ShowScores(true);
}

void DebugMenu::ShowScores(bool withDelimiter) const {
  // A null entry stands for a delimiter that is to be left alone, and the loop passes over it. The
  // parents of the score dots are not tested, so they must be set.
  for (TextMesh* text :
       {_gameplay->textMy, _gameplay->textHis, withDelimiter ? _gameplay->delimiter : nullptr}) {
    if (text) text->SetActive(numbersDisabled);
  }
  _gameplay->scoresDotsMyParent->SetActive(numbersDisabled);
  _gameplay->scoresDotsHisParent->SetActive(numbersDisabled);
}

}  // namespace rimshot
