#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/singletons/singleton_mono.h"
#include "framework/variables/reference.h"

namespace rimshot {

class CanvasGroup;
class ChallengeNode;
class ChestRoom;
class ControlsSettings;
class EventsManager;
class MissionPopup;
class Rank;
class CustomizeNode;
class GameplayManager;
class Image;
class SceneLoaderSO;
class Text;
class TutorialResultScreen;
class UIChallengeResultScreen;
class UIGemRushBar;
class UIGemRushResultScreen;
class UINewTutor;
class UISettings;
class UILockedButton;
class UIMainMenuText;
class UIChestScreen;
class UIMenuRank;
class UIRateUsScreen;
class UITournResultScreen;

/// The cycle of one scene load: the menu with its popups, the start of the round, the result screens one
/// after another, and the reload for the next round. What the next round is, the next load decides afresh.
/// The menu and its popups are written in game_manager.cpp, the round's start and end in
/// game_manager_round.cpp, and the result sequence in game_manager_results.cpp.
class GameManager : public SingletonMono<GameManager> {
 public:
  static void Describe(Type<GameManager>& type);

  /// 1 when the next load replays a round after a watched revive: written by the loss screen, read and
  /// cleared here.
  static constexpr char kReviveKey[] = "revive_game";

  /// Set once a load has seen the tutorial done; the only thing that one load passes to the next in memory.
  static bool& showCrossPromo();

  /// Makes every game button below `screen` unpressable, and hides it too if asked.
  static void DisableAllButtons(const GameObject& screen, bool withGODisable);
  static bool SchemeExternalFalse(bool b) { return !b; }

  void TapToStart();
  /// The challenge button: the menu, the first challenge or the boss fight, by `challengeVariant`.
  void StartChallenge();
  /// Opens the challenge menu by itself, once ever.
  void ShowChallengesMenu();
  void RateUsEnded();
  /// The round is decided: writes its result and saves it, in the frame that decides it, before the slow
  /// motion. Only the first call of a load counts.
  void StoreOutcome(bool won);
  /// The match is over: the end-of-round interstitial, the result's analytics, and the first result screen.
  void EndGame(bool won);
  /// Keeps an analytics report of the result being stored, for `EndGame` to send.
  void ReportAtHandOver(std::function<void()> report);
  /// The next step of the results; nothing after the last.
  void ResultContinue();
  /// Leaves the results for the next round. Only the first call of a load counts.
  void TapToEnd();
  void TheEnd();
  void Restart();
  /// From the cup of a won tournament: the chest room, at the next entry of its loop.
  void GoToChestRoom();
  /// The judge's step for a won round, when the judge is on and the round counts; true when it took over.
  /// A final's is silent; any other's is shown on the win screen, stored by `TakeJudgeStep` if it was not.
  bool DoJudge(bool isFinal, float timer, bool noTutorial);
  /// Stores the step of a won round other than a final, when it counts, for `DoJudge` to show.
  void TakeJudgeStep(bool noTutorial);

  /// Opens the missions popup when it is due by itself.
  void ShowMissions();
  /// The menu's badge, while the missions are open to the player.
  void InitRank(const Rank& rank);
  bool IsShowMissionPopup() const;
  /// The seasonal event's button, while its gift waits.
  void InitEvent();

  void FadeMainScreen(bool enable);
  void StartFlash(float flashTime);
  void ChangeChallengeName(const std::string& newName);
  void WithdrawConsent();
  /// Refreshes the debug read-out of the bot's difficulty.
  void UpdateString();

  /// A round of the tournament or a challenge: the tutorial is behind and it is no gem rush.
  static bool IsOrdinaryRound(bool noTutorial, bool gemsLevel) { return noTutorial && !gemsLevel; }
  bool IsOrdinaryRound() const { return IsOrdinaryRound(noTutorial, gemsLevel); }
  /// This load replays a round after a watched revive.
  bool HasReviveGame() const { return hasReviveGame_; }
  /// This load goes back to a prize that a kill cut short, the chest room or the bonus chest, in place of
  /// the menu; its end reloads.
  bool ResumesReward() const;
  bool isCustomizeAvailable() const { return levelN >= customizeAppearLevel; }

  // Shared variables.
  IntegerReference levelN, scoreMy, scoreHis, gemRushLevel, roomLoopPos;
  BooleanReference noTutorial, newTutor, rateShowed, gemsLevel, gemsFinished;
  BooleanReference fakeTutor, fakeControls, fakeTutorNoRepeats;  // a round for trying out a control scheme
  BooleanReference jumpDirectional, controlsSelected, jumpDirSelected;
  Ref<SceneLoaderSO> sceneLoader;

  // The menu.
  Ref<GameObject> startScreen;  // all that vanishes at the tap
  Ref<CanvasGroup> uiMenuGroup;
  Ref<GameObject> gemsObj;
  Ref<Image> logo, flash;
  Ref<Text> botDifText;
  Ref<UISettings> settings;
  Ref<ControlsSettings> controlsSettings;

  // The tutorial.
  Ref<UINewTutor> newTutorRoadmap;
  Ref<TutorialResultScreen> tutorialResultScreen;
  Ref<UIMainMenuText> mainMenuText;
  Ref<UILockedButton> challengeBtn, customizeBtn;
  Ref<CustomizeNode> customize;
  Ref<UIRateUsScreen> rateUsScreen;
  Ref<MissionPopup> missionPopup;
  Ref<GameObject> missionBtn;
  Ref<UIMenuRank> uIMenuRank;
  Ref<GameObject> eventBtn, eventPopupGo;
  Ref<Image> eventBtnImg;

  // The results.
  Ref<UITournResultScreen> winScreen, looseScreen;
  Ref<UIGemRushResultScreen> gemRushScreen;
  Ref<UIChallengeResultScreen> challengeWinScreen, challengeLooseScreen;

  // The challenges and the gem rush.
  Ref<ChallengeNode> challenge;
  Ref<UIGemRushBar> gemRushBar;
  Ref<UIChestScreen> chestScreen;  // after a won semi-final, before the win screen
  Ref<ChestRoom> chestRoom;

  // Settings that the remote configuration may replace.
  int finalVariant = 0;
  /// What the challenge button leads to, as the configuration's `challenge_variant` numbers it.
  static constexpr int kBossScene = 0, kFirstChallenge = 1, kChallengeMenu = 2;
  int challengeVariant = kBossScene;
  int gemsGap = 7;
  int challengeAppearLevel = 10;
  int customizeAppearLevel = 0;
  int controlsSuggestion = 0;  // the level from which the controls panel is offered once; 0 for never
  bool sceneVariation = false;
  bool judgeActive = false, gemRushBarActive = false, activeTutorial = false;

  // The state of this load.
  Ref<GameplayManager> gameplay;
  bool activeChallenge = false;
  bool finalActive = false, blockFinalActive = false;
  bool win = false;
  std::string challengeNameString;

 private:
  enum class ResultStep { Outcome, Chest, End, Over };
  /// What the result sequence shows first, decided as the result is written.
  enum class Outcome { Tutorial, Challenge, GemRush, TryRound, ChestFirst, Tournament };

  void Awake() override;
  void Start() override;

  void OfferCrossPromo();
  bool ResumeReward();
  void ShowEventPopup();
  bool IsEventPopupDue() const;
  void ApplyTutorialAndControlFlags();
  void ShowMenu();
  void EndTryRound();
  bool IsRatingDue() const;
  void ClearMenuAway();
  void StartByItself();
  void ArmChallenge();
  Outcome WriteOutcome(bool won);
  /// Gives the step that follows.
  ResultStep ShowOutcome();
  bool IsNewTutorialRound() const { return !noTutorial && newTutor && !fakeTutor && levelN == 0; }
  void FinishTutorial();
  bool JudgeCounts(bool noTutorial) const;

  bool hasReviveGame_ = false;
  bool _showChallenge = false;  // the challenge menu opened by itself in this load
  bool eventPopupDue_ = false;  // and the event popup
  bool leaving_ = false;
  bool outcomeStored_ = false;
  bool roundNoTutorial_ = false;  // `noTutorial` while the round was played, before its result was written
  Outcome outcome_ = Outcome::Tournament;
  ResultStep resultIE = ResultStep::Outcome;
  std::vector<std::function<void()>> reports_;  // stored with the result, not sent yet
};

}  // namespace rimshot
