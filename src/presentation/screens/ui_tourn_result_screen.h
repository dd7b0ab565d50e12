#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class Animator;
class Image;
class Sprite;
class Text;
class UIButton;

/// What the win and loss screens of a tournament round are made of.
class UIWinScreen : public Behaviour {
 public:
  static void Describe(Type<UIWinScreen>& type);

  Ref<Text> textRound;
  Ref<Image> highlight;  // behind `textRound`
  Ref<Text> winText;

  Ref<GameObject> tournament;                    // the ladder
  std::vector<Ref<Text>> tournStagesText;        // one for each round of the ladder
  std::vector<Ref<Animator>> tournStages;        // those before the final
  std::vector<Ref<GameObject>> tournStagesNext;  // likewise
  Ref<Transform> tournCupNext;
  Ref<Transform> tournCupWin;
  Ref<GameObject> winCup;

  std::vector<Ref<RectTransform>> keys;
  Ref<RectTransform> newKey;
  Ref<Transform> newKeyGlow;
  Ref<Image> newKeyIcon;
  Ref<Sprite> simpleKey;

  Ref<UIButton> nextBtn;
  Ref<UIButton> chestRoomBtn;
};

/// Writes the result of a tournament round into the player's progress, and shows it. The UI scene has one for
/// a win and one for a loss.
class UITournResultScreen : public UIWinScreen {
 public:
  static void Describe(Type<UITournResultScreen>& type);

  /// Writes the result, in the frame that decides the round, and leaves its analytics to the round cycle.
  /// Once a round, before `Appear`; a try round then reloads in place of `Appear`.
  void PushParams();
  void Appear();

  bool isWin() const { return win; }
  bool isLoose() const { return !win; }
  bool isRewardAvaiable() const;

  // Each of these three saves.
  void IncreaseLevelN();
  void IncreaseGemsLevel();
  void DropLevelN();

  // The buttons.
  void Next();
  void Nothx() { ToTheEnd(); }
  void ToTheEnd();
  void GoToChestroom();
  /// An earned reward has the lost round replayed. Works once.
  void Revive();

  // For the judge, who can take the win screen over.
  void NextBtnActive(bool active);
  void HideWinElements(float timeJudgeElementScale);

  void CancelFailed();
  void CompleteLoading(bool complete);
  void DoImgLoading();

  bool win = false;
  IntegerReference levelN, bossCups, gemRushLevel;
  BooleanReference noTutorial, gemsFinished, fakeTutor, timerGems;

  Ref<RectTransform> cross;            // set over the stage that was lost
  Ref<RectTransform> cross2;           // the bar
  std::vector<Ref<Image>> badJobImgs;  // one for each stage
  Ref<UIButton> reviveUIButton;
  Ref<Image> loadingImg, successImg;
  Ref<Text> noThanksText;
  std::string keyReward = "ad_rewarded_revive";
  bool hasReward = false;  // holds the spinner still

 private:
  void Update() override;

  void WriteLoss();
  void WriteWin();
  void AdvanceLadder();

  Routine WinRoutine();
  void MarkWonStages(int stage);
  Routine AwardKey(int slot);
  Routine AwardCup();

  Routine LooseRoutine();
  void MarkStage(int index, bool won);
  void OnReviveClosed(bool earned);
  void RetractMarks();

  bool doReviveAnimation = false;
  int failedLvl = 0;     // `levelN` of the lost round
  bool notutor = false;  // `noTutorial` before the result was written
  bool reviveUsed_ = false;
  std::string lostStageName_;  // its label's text before the failure mark
};

}  // namespace rimshot
