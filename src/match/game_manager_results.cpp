#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/gem_rush/ui_gem_rush_result_screen.h"
#include "match/modes/ladder.h"
#include "match/tutorial/ui_new_tutor.h"
#include "presentation/screens/mission_popup.h"
#include "presentation/screens/ui_challenge_result_screen.h"
#include "presentation/screens/ui_chest_screen.h"
#include "presentation/screens/ui_tourn_result_screen.h"
#include "presentation/widgets/ui_button.h"
#include "progression/chests/chest_room.h"
#include "progression/events/events_manager.h"
#include "progression/missions/missions_match.h"
#include "progression/skins/game_customization.h"
#include "shell/boot/scene_loader_so.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/kit_wrapper.h"

// The result screens one after another, and the reload that ends them.
namespace rimshot {

void GameManager::ResultContinue() {
  switch (std::exchange(resultIE, ResultStep::Over)) {
    case ResultStep::Outcome: resultIE = ShowOutcome(); break;
    case ResultStep::Chest:
      winScreen->Appear();
      resultIE = ResultStep::End;
      break;
    case ResultStep::End: TapToEnd(); break;
    case ResultStep::Over: break;
  }
}

// The result is the player's in the frame that decides the round, before its slow motion, so that a kill then
// loses nothing that the court has shown; what comes first on screen is decided here, on the values from
// before the writing.
void GameManager::StoreOutcome(bool won) {
  if (std::exchange(outcomeStored_, true)) {
    // A gem rush's goals in the slow motion still count, and are the player's as they show.
    if (outcome_ == Outcome::GemRush) gemRushScreen->CreditLate();
    return;
  }
  roundNoTutorial_ = noTutorial;
  // Of the round as it was played, before its result moves the ladder or marks the tutorial done.
  if (IsOrdinaryRound()) EventsManager::Instance()->IncreaseShowPopupPref();
  outcome_ = WriteOutcome(won);
}

GameManager::Outcome GameManager::WriteOutcome(bool won) {
  if (won && IsNewTutorialRound()) {
    FinishTutorial();
    return Outcome::Tutorial;
  }
  if (activeChallenge) {
    (won ? challengeWinScreen : challengeLooseScreen)->PushParams();
    return Outcome::Challenge;
  }
  if (won && gemsLevel) {
    gemRushScreen->PushParams();
    return Outcome::GemRush;
  }
  const bool semiFinal = Ladder::RoundOf(levelN) == Ladder::Round::SemiFinal;
  (won ? winScreen : looseScreen)->PushParams();
  if (fakeTutor) return Outcome::TryRound;
  if (won && semiFinal) {
    UIChestScreen::MarkOffered();
    return Outcome::ChestFirst;
  }
  return Outcome::Tournament;
}

GameManager::ResultStep GameManager::ShowOutcome() {
  gameplay->ClearWords();
  switch (outcome_) {
    case Outcome::Tutorial:
      newTutorRoadmap->SetActive(false);
      SingletonTimer::AddTimer(0.3f, {*this, [this] { tutorialResultScreen->Appear(); }});
      return ResultStep::End;
    case Outcome::Challenge:
      (win ? challengeWinScreen : challengeLooseScreen)->Appear();
      return ResultStep::End;
    case Outcome::GemRush: gemRushScreen->Appear(); return ResultStep::End;
    case Outcome::TryRound:
      Restart();  // at once, with no result screen and no bonus chest
      return ResultStep::Over;
    case Outcome::ChestFirst: chestScreen->Appear(); return ResultStep::Chest;
    case Outcome::Tournament: (win ? winScreen : looseScreen)->Appear(); return ResultStep::End;
  }
  return ResultStep::Over;
}

void GameManager::FinishTutorial() {
  MissionsMatch::Report(MissionType::M6, true);
  noTutorial = true;
  winScreen->IncreaseGemsLevel();
  GameplayManager::IncreaseTutorPhase();
  ReportAtHandOver([] { KitWrapper::TrackLevelCompleted(2, 1); });
}

void GameManager::TapToEnd() {
  if (std::exchange(leaving_, true)) return;
  DisableAllButtons(winScreen->object(), false);
  if (noTutorial && levelN > 1) KitWrapper::ShowInterstitial("ad_interstitial_round");
  TheEnd();
}

void GameManager::TheEnd() {
  scoreMy = 0;
  scoreHis = 0;
  SingletonPlayerprefs::Save();
  Restart();
}

void GameManager::Restart() { sceneLoader->Restart(); }

void GameManager::GoToChestRoom() {
  // A room under way keeps its entry of the loop.
  if (!ChestRoom::IsBuilt()) {
    roomLoopPos = roomLoopPos + 1;
    SingletonPlayerprefs::Save();
  }
  if (Camera* camera = Camera::Main()) camera->SetEnabled(false);
  chestRoom->SetActive(true);
  gemsObj->SetActive(true);
  StartFlash(1);
}

bool GameManager::JudgeCounts(bool noTutorial) const {
  return judgeActive && IsOrdinaryRound(noTutorial, gemsLevel) && !activeChallenge;
}

bool GameManager::DoJudge(bool isFinal, float timer, bool noTutorial) {
  if (!JudgeCounts(noTutorial)) return false;
  return GameCustomization::Instance()->JudgeProcess(isFinal, timer);
}

void GameManager::TakeJudgeStep(bool noTutorial) {
  if (JudgeCounts(noTutorial)) GameCustomization::Instance()->TakeJudgeStep();
}

void GameManager::DisableAllButtons(const GameObject& screen, bool withGODisable) {
  for (UIButton* button : screen.GetAllInChildren<UIButton>(Search::All)) {
    if (&button->object() == &screen) continue;
    button->interactable = false;
    if (withGODisable) button->SetActive(false);
  }
}

void GameManager::StartFlash(float flashTime) {
  flash->SetActive(true);
  flash->color.a = 1;
  KillTweens(*flash);
  TweenAlpha(*flash, 0, flashTime).OnComplete(*this, [this] { flash->SetActive(false); });
}

}  // namespace rimshot
