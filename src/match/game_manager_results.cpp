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

GameManager::ResultStep GameManager::ShowOutcome() {
  gameplay->ClearWords();
  if (win && IsNewTutorialRound()) {
    FinishTutorial();
    return ResultStep::End;
  }
  if (activeChallenge) {
    UIChallengeResultScreen& screen = win ? *challengeWinScreen : *challengeLooseScreen;
    screen.PushParams();
    screen.Appear();
    return ResultStep::End;
  }
  if (win && gemsLevel) {
    gemRushScreen->PushParams();
    gemRushScreen->Appear();
    return ResultStep::End;
  }
  const bool semiFinal = Ladder::RoundOf(levelN) == Ladder::Round::SemiFinal;
  const bool tryRound = fakeTutor;
  UITournResultScreen& screen = win ? *winScreen : *looseScreen;
  screen.PushParams();
  if (tryRound) return ResultStep::Over;  // it reloads at once, with no result screen and no bonus chest
  if (win && semiFinal) {
    chestScreen->Appear();
    return ResultStep::Chest;
  }
  screen.Appear();
  return ResultStep::End;
}

void GameManager::FinishTutorial() {
  MissionsMatch::Report(MissionType::M6, true);
  noTutorial = true;
  winScreen->IncreaseGemsLevel();
  GameplayManager::IncreaseTutorPhase();
  KitWrapper::TrackLevelCompleted(2, 1);
  newTutorRoadmap->SetActive(false);
  SingletonTimer::AddTimer(0.3f, {*this, [this] { tutorialResultScreen->Appear(); }});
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

bool GameManager::DoJudge(bool isFinal, float timer, bool noTutorial) {
  if (!judgeActive || !IsOrdinaryRound(noTutorial, gemsLevel) || activeChallenge) return false;
  return GameCustomization::Instance()->JudgeProcess(isFinal, timer);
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
