/*
 * Decides at each scene load between replaying a revived round, going back to an interrupted prize
 * and showing the menu with its popups. Awake settles the tutorial, gem rush and control flags
 * that Start then branches on; a revive or a prize makes Start return before the menu and popups
 * are set up. The event popup, the challenge menu and the missions popup take turns in that order,
 * each held back by flags the earlier ones set. A chosen challenge reaches the next load through a
 * preference, while the cross-promotion flag lives in memory only.
 */
#include "match/game_manager.h"

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/gameplay_manager.h"
#include "match/gem_rush/ui_gem_rush_bar.h"
#include "match/gem_rush/ui_gem_rush_result_screen.h"
#include "match/modes/gem_rush_tester.h"
#include "match/modes/ladder.h"
#include "match/tutorial/ui_new_tutor.h"
#include "presentation/screens/mission_popup.h"
#include "presentation/screens/ui_challenge_result_screen.h"
#include "presentation/screens/ui_chest_screen.h"
#include "presentation/screens/ui_locked_button.h"
#include "presentation/screens/ui_main_menu_text.h"
#include "presentation/screens/ui_rank.h"
#include "presentation/screens/ui_rate_us_screen.h"
#include "presentation/screens/ui_tourn_result_screen.h"
#include "presentation/settings/controls_settings.h"
#include "presentation/settings/ui_settings.h"
#include "progression/challenges/challenge_node.h"
#include "progression/chests/chest_room.h"
#include "progression/events/events_manager.h"
#include "progression/missions/missions_match.h"
#include "progression/skins/customize_node.h"
#include "publisher_sdk/promotion/pyx_promo_box.h"
#include "publisher_sdk/pyx_kit.h"
#include "shell/boot/scene_loader_so.h"
#include "shell/localization/localize_manager.h"
#include "shell/persistence/singleton_playerprefs.h"

// A load's menu: what it shows at its start, the popups due over it, and the challenge button.
namespace rimshot {

namespace {

constexpr char kOldTutorialKey[] = "Tutorial_boolPrefs";  // 1 while the tutorial was pending

// The alpha, from 0 to 1, that ShowMenu gives the blackness; ClearMenuAway fades it back to 0.
constexpr float kMenuDarkness = 0.5f;
constexpr float kMenuFadeSeconds = 0.3f;

// Global looks its object up by type, so a struct of its own keeps this flag apart from other
// shared values.
struct CrossPromo {
  bool due = false;
};

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
  type.Field("levelN", &GameManager::levelN, Required);
  type.Field("scoreMy", &GameManager::scoreMy, Required);
  type.Field("scoreHis", &GameManager::scoreHis, Required);
  type.Field("gemRushLevel", &GameManager::gemRushLevel, Required);
  type.Field("roomLoopPos", &GameManager::roomLoopPos, Required);
  type.Field("noTutorial", &GameManager::noTutorial, Required);
  type.Field("newTutor", &GameManager::newTutor, Required);
  type.Field("rateShowed", &GameManager::rateShowed, Required);
  type.Field("gemsLevel", &GameManager::gemsLevel, Required);
  type.Field("gemsFinished", &GameManager::gemsFinished, Required);
  type.Field("fakeTutor", &GameManager::fakeTutor, Required);
  type.Field("fakeControls", &GameManager::fakeControls, Required);
  type.Field("fakeTutorNoRepeats", &GameManager::fakeTutorNoRepeats, Required);
  type.Field("jumpDirectional", &GameManager::jumpDirectional, Required);
  type.Field("controlsSelected", &GameManager::controlsSelected, Required);
  type.Field("jumpDirSelected", &GameManager::jumpDirSelected, Required);
  type.Field("sceneLoader", &GameManager::sceneLoader, Required);

  type.Field("startScreen", &GameManager::startScreen, Required);
  type.Field("uiMenuGroup", &GameManager::uiMenuGroup, Required);
  type.Field("gemsObj", &GameManager::gemsObj, Required);
  type.Field("logo", &GameManager::logo, Required);
  type.Field("flash", &GameManager::flash, Required);
  // Not Required: UpdateString returns early when there is no such text.
  type.Field("botDifText", &GameManager::botDifText);
  type.Field("settings", &GameManager::settings, Required);
  type.Field("controlsSettings", &GameManager::controlsSettings, Required);
  type.Field("newTutorRoadmap", &GameManager::newTutorRoadmap, Required);
  type.Field("tutorialResultScreen", &GameManager::tutorialResultScreen, Required);
  type.Field("mainMenuText", &GameManager::mainMenuText, Required);
  type.Field("challengeBtn", &GameManager::challengeBtn, Required);
  type.Field("customizeBtn", &GameManager::customizeBtn, Required);
  type.Field("customize", &GameManager::customize, Required);
  type.Field("rateUsScreen", &GameManager::rateUsScreen, Required);
  type.Field("missionPopup", &GameManager::missionPopup, Required);
  type.Field("missionBtn", &GameManager::missionBtn, Required);
  type.Field("uIMenuRank", &GameManager::uIMenuRank, Required);
  type.Field("eventBtn", &GameManager::eventBtn, Required);
  type.Field("eventBtnImg", &GameManager::eventBtnImg, Required);
  type.Field("eventPopupGo", &GameManager::eventPopupGo, Required);
  type.Field("winScreen", &GameManager::winScreen, Required);
  type.Field("looseScreen", &GameManager::looseScreen, Required);
  type.Field("gemRushScreen", &GameManager::gemRushScreen, Required);
  type.Field("challengeWinScreen", &GameManager::challengeWinScreen, Required);
  type.Field("challengeLooseScreen", &GameManager::challengeLooseScreen, Required);
  type.Field("challenge", &GameManager::challenge, Required);
  type.Field("gemRushBar", &GameManager::gemRushBar, Required);
  type.Field("chestScreen", &GameManager::chestScreen, Required);
  type.Field("chestRoom", &GameManager::chestRoom, Required);

  // These three may be left out, and then keep the header's defaults of 10, 0 and 0.
  type.Field("challengeAppearLevel", &GameManager::challengeAppearLevel);
  type.Field("customizeAppearLevel", &GameManager::customizeAppearLevel);
  type.Field("controlsSuggestion", &GameManager::controlsSuggestion);

  type.Action("TapToStart", &GameManager::TapToStart);
  type.Action("StartChallenge", &GameManager::StartChallenge);
  type.Action("RateUsEnded", &GameManager::RateUsEnded);
  type.Action("TapToEnd", &GameManager::TapToEnd);
  type.Action("Restart", &GameManager::Restart);
  type.Action("WithdrawConsent", &GameManager::WithdrawConsent);
}

bool& GameManager::showCrossPromo() { return Global<CrossPromo>().due; }

void GameManager::Awake() {
  // A revive is good for one load: the key is cleared as soon as it is read, so the load after
  // this one starts normally.
  if (Prefs::HasKey(kReviveKey)) {
    hasReviveGame_ = Prefs::GetInt(kReviveKey) != 0;
    Prefs::SetInt(kReviveKey, 0);
  }
  // This and the gem rush test below read noTutorial before ApplyTutorialAndControlFlags may
  // change it.
  OfferCrossPromo();
  gemsLevel = GemRushTester::isGemRush(gemRushLevel, noTutorial, gemsFinished, fakeTutor, fakeTutorNoRepeats);
  if (gemsLevel) {
    customizeBtn->SetActive(false);
    challengeBtn->SetActive(false);
    logo->SetActive(false);
  }
  ApplyTutorialAndControlFlags();
}

void GameManager::OfferCrossPromo() {
  if (showCrossPromo()) {
    // The box takes the logo's place itself, once it has something to play.
    if (auto* box = FindFirst<PyxPromoBox>()) box->Show();
  }
  // Set after the test above, so the first load that finds the tutorial done shows no box and the
  // next one does. A new process begins again with false.
  if (noTutorial) showCrossPromo() = true;
}

// The steps build on each other: the try round may mark the tutorial done, the choice of controls
// reads that mark, and the old key may still overrule it before the start screen is hidden.
void GameManager::ApplyTutorialAndControlFlags() {
  if (fakeTutor) {
    if (!fakeTutorNoRepeats) noTutorial = true;
    SingletonPlayerprefs::Save();
  }
  // A try round being played uses the scheme on trial; any other load uses the player's own
  // choice. Until a choice has been made, jumpDirectional keeps its value.
  if (controlsSelected) jumpDirectional = (fakeTutor && !noTutorial ? fakeControls : jumpDirSelected).Value();
  // Carries the old key over once, then deletes it so that it cannot overrule noTutorial again.
  // The meaning is reversed: a stored 1 gives noTutorial = false, any other number gives true.
  if (Prefs::HasKey(kOldTutorialKey)) {
    noTutorial = Prefs::GetInt(kOldTutorialKey) != 1;
    Prefs::DeleteKey(kOldTutorialKey);
    SingletonPlayerprefs::Save();
  }
  if (!noTutorial) {
    startScreen->SetActive(false);
    gemsObj->SetActive(false);
  }
  // With controlsSuggestion at 5, level 4 passes by and level 5 opens the panel, as long as no
  // scheme has been selected. The scheme in use is copied first, so that the selection starts from
  // what the player already has.
  if (controlsSuggestion > 0 && levelN >= controlsSuggestion && !controlsSelected) {
    jumpDirSelected = jumpDirectional.Value();
    controlsSettings->Appear(ControlsSettings::kCurrent);
    SingletonPlayerprefs::Save();
  }
  // Needed besides the choice above, which is skipped while controlsSelected is false and runs
  // before the old key can change noTutorial.
  if (fakeTutor && noTutorial) jumpDirectional = jumpDirSelected.Value();
}

void GameManager::Start() {
  // Must come first: ShowMenu and ClearMenuAway reach the blackness through this pointer.
  gameplay = GameplayManager::Instance();
  UISettings::HapticUpdate();
  UpdateString();
  // The replayed round skips everything below, so no popup or event button is set up in this load.
  if (hasReviveGame_) {
    ClearMenuAway();
    StartByItself();
    return;
  }
  if (ResumeReward()) return;
  ShowMenu();
  if (fakeTutor) EndTryRound();
  if (IsRatingDue()) rateUsScreen->ShowRatePopup();
  // An armed challenge takes the place of the event popup. Both are decided before the challenge
  // menu and the missions, which check whether the event popup is due.
  if (ChallengeNode::HasActiveChallenge() && IsOrdinaryRound()) {
    ArmChallenge();
  } else if (IsOrdinaryRound() && EventsManager::Instance()->IsAutoShowPopup()) {
    ShowEventPopup();
  }
  const int menuLevel = challengeBtn->appearLevel;
  // With a button level of 10, level 9 is too early and level 10 will do; a button level of 1 or
  // less lets in level 0 too.
  if ((levelN >= menuLevel || menuLevel <= 1) && challengeVariant == kChallengeMenu && rateShowed &&
      IsOrdinaryRound())
    ShowChallengesMenu();
  missionBtn->SetActive(MissionsMatch::Instance()->IsShowbutton());
  if (rateShowed) ShowMissions();
  // Comes after ArmChallenge, which sets activeChallenge, and after the popups, which set
  // blockGemsTimer, so both are settled before Setup runs.
  if (!gemRushBarActive || activeChallenge) {
    gemRushBar->SetActive(false);
  } else {
    gemRushBar->Setup(false);
  }
  InitEvent();
}

// Only asks, where ResumeReward acts on the same two tests; a further kind of prize has to be
// added to both.
bool GameManager::ResumesReward() const {
  return !hasReviveGame_ && (ChestRoom::IsDue() || UIChestScreen::IsOffered());
}

// A kill cut short a prize that a result screen had given: the launch goes back to it, and its end reloads.
bool GameManager::ResumeReward() {
  // The chest room goes first if both prizes are due. The menu is cleared before GoToChestRoom
  // because that call switches gemsObj on again, which the clearing switches off.
  if (ChestRoom::IsDue()) {
    ClearMenuAway();
    GoToChestRoom();
    return true;
  }
  if (UIChestScreen::IsOffered()) {
    ClearMenuAway();
    chestScreen->OfferAgain();
    return true;
  }
  return false;
}

void GameManager::ShowMenu() {
  mainMenuText->Appear();
  // A gem rush load shows neither the menu group nor the blackness.
  uiMenuGroup->SetActive(!gemsLevel);
  gameplay->blackness->SetActive(!gemsLevel);
  if (!gemsLevel) gameplay->blackness->color.a = kMenuDarkness;
}

// Right after the first win, whether that was the tutorial's or a tournament round's.
bool GameManager::IsRatingDue() const {
  // With activeTutorial, the first win is the tutorial's own, so the level is still 0 and
  // noTutorial is true. Without it, the first win is a round that has moved the level to 1.
  return !rateShowed && (activeTutorial ? levelN == 0 && noTutorial : levelN == 1);
}

// A try round takes two loads: the one that plays it makes sure that the next comes back to the menu.
void GameManager::EndTryRound() {
  // In the first load noTutorial is false, so only fakeTutorNoRepeats is cleared. That makes Awake
  // of the second load set noTutorial, which leads here to the other branch: the trial ends, the
  // player's own scheme returns and the panel opens on the one just tried.
  if (noTutorial) {
    fakeTutor = false;
    jumpDirectional = jumpDirSelected.Value();
    controlsSettings->Appear(fakeControls ? 1 : 0);
  } else {
    fakeTutorNoRepeats = false;
  }
  SingletonPlayerprefs::Save();
}

// Shared by a tapped start, a revive and a resumed prize. It needs gameplay to be set, so it
// cannot be called before Start has assigned it.
void GameManager::ClearMenuAway() {
  startScreen->SetActive(false);
  TweenAlpha(*gameplay->blackness, 0, kMenuFadeSeconds);
  gemsObj->SetActive(false);
}

void GameManager::FadeMainScreen(bool enable) {
  TweenAlpha(*uiMenuGroup, enable ? 1 : 0, kMenuFadeSeconds);
  mainMenuText->FinalTextActivate(enable);
}

void GameManager::ShowEventPopup() {
  EventsManager::Instance()->BlockedCounter();
  eventPopupGo->SetActive(true);
  gemRushBar->blockGemsTimer = true;
  // Stays true for the rest of the load, so IsEventPopupDue holds back the other popups whatever
  // IsAutoShowPopup answers from now on.
  eventPopupDue_ = true;
}

// Due at this start, whether it is still to open or has just opened by itself.
bool GameManager::IsEventPopupDue() const {
  return eventPopupDue_ || EventsManager::Instance()->IsAutoShowPopup();
}

void GameManager::InitEvent() {
  const EventsManager& events = *EventsManager::Instance();
  const bool shown = !events.isActivatedCurrentEvent() && events.remoteConfEvent != QXEventType::None &&
                     levelN >= Ladder::kSecondTournament;
  eventBtn->SetActive(shown);
  // Without a gift setting the button keeps the sprite it already has.
  if (shown && events.currentGiftSetting) eventBtnImg->sprite = events.currentGiftSetting->buttonImg;
}

// This load plays the challenge that the last one chose; a boss fight starts by itself.
void GameManager::ArmChallenge() {
  // Cleared before the challenge is played, so that a later load does not arm it again unless it
  // is chosen anew.
  ChallengeNode::CleanChallengeActivePref();
  activeChallenge = true;
  gemsObj->SetActive(false);
  uiMenuGroup->SetActive(false);
  settings->SetActive(false);
  mainMenuText->SetChallengeText();
  // Other variants leave the start screen up and wait for the tap.
  if (challengeVariant != kBossScene) return;
  startScreen->SetActive(false);
  StartByItself();
}

void GameManager::ShowChallengesMenu() {
  // Returning here for a due event popup leaves the mark below unwritten, so the single automatic
  // opening is saved for a later load. Once it is written, a second call from Start or RateUsEnded
  // does nothing.
  if (ChallengeNode::HasAutoShowChallenge() || IsEventPopupDue()) return;
  ChallengeNode::AutoShowChallengePopupPref();
  challenge->Appear(false);
  mainMenuText->FinalTextActivate(false);
  blockFinalActive = true;
  gemRushBar->blockGemsTimer = true;
  // Read by IsShowMissionPopup, so Start has to call this method before ShowMissions.
  _showChallenge = true;
}

void GameManager::RateUsEnded() {
  // Here a challengeAppearLevel of 0 or less means never, whereas Start takes a low button level
  // to mean from the beginning.
  if (levelN >= challengeAppearLevel && challengeAppearLevel > 0 && challengeVariant == kChallengeMenu)
    ShowChallengesMenu();
}

void GameManager::StartChallenge() {
  switch (challengeVariant) {
    case kChallengeMenu:
      // Pressing again while the menu is open does not make it appear twice.
      if (!challenge->object().ActiveSelf()) challenge->Appear(true);
      break;
    case kFirstChallenge: challenge->StartChallenge1(); break;
    case kBossScene:
      // Written before the scene changes, because Start of the next load learns from it that a
      // challenge is to be armed.
      ChallengeNode::ActivateChallengePRef();
      sceneLoader->StartBossScene();
      break;
    default: Log::Error(fmt::format("challengeVariant {} not announced", challengeVariant));
  }
}

void GameManager::ChangeChallengeName(const std::string& newName) {
  // The label is first turned into a localization key, then into the text that the button and the
  // headers share.
  challengeNameString =
      LocalizeManager::Instance()->GetValue(LocalizeManager::GetChallengeKeyByLabel(newName));
  challengeBtn->ChangeBtnText(challengeNameString);
  // Only this header may be absent; those of the two result screens are written without a check
  // and must be set.
  if (challenge->challengeHeader) challenge->challengeHeader->text = challengeNameString;
  challengeWinScreen->headerText->text = challengeNameString;
  challengeLooseScreen->headerText->text = challengeNameString;
}

void GameManager::ShowMissions() {
  if (!IsShowMissionPopup()) return;
  missionPopup->Appear();
  gemRushBar->blockGemsTimer = true;
}

bool GameManager::IsShowMissionPopup() const {
  // The missions popup comes last in line: a challenge menu opened in this load or a due event
  // popup keeps it closed.
  const MissionsMatch& missions = *MissionsMatch::Instance();
  return missions.HasAutoShowPopup && missions.IsShowPopup() && !_showChallenge && !IsEventPopupDue() &&
         IsOrdinaryRound();
}

void GameManager::InitRank(const Rank& rank) {
  const bool open = MissionsMatch::Instance()->IsShowbutton();
  uIMenuRank->SetActive(open);
  // The badge is filled only when it is shown, so a hidden one keeps its former content.
  if (open) uIMenuRank->FillRank(rank);
}

void GameManager::WithdrawConsent() {
  // Nothing is revoked unless the kit reports that GDPR applies.
  if (PyxKit::isGdprApplicable() == true) PyxKit::revokeGdprConsent();
}

}  // namespace rimshot
