/*
 * Writes the outcome of a ladder round into the saved progress and then plays the matching win or
 * loss sequence. PushParams has to run first: it moves levelN on after a win or back after a loss,
 * and keeps in notutor and failedLvl what the animations need of the state before that. Appear
 * then starts one coroutine, which marks the ladder and ends in a key, a cup or the failure marks.
 * On a loss, Update keeps the revive button in step with the rewarded ad, and an earned reward
 * puts levelN back, retracts the marks and restarts the round.
 */
#include "presentation/screens/ui_tourn_result_screen.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "match/bots/bot_difficulty_controller.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/modes/ladder.h"
#include "presentation/widgets/ad_poll.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/ui_button.h"
#include "progression/chests/chest_room.h"
#include "progression/missions/missions_match.h"
#include "shell/haptics.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

// Stages count from 1, the first round, to the final; 0 is the tutorial.
constexpr int kFinal = Ladder::kRounds;
// The number of rounds before the final, and so of the stages that have an animator. The assertion
// below ties five titles to kFinal + 1, which makes kFinal 4 and this 3.
constexpr int kSemiFinal = kFinal - 1;
// A title for each stage.
constexpr std::array kWinTitles{"tutorial", "first_round", "quarters", "semis", "tournament"};
// Differs from the win titles in the last entry alone: a won final is titled as the whole
// tournament, a lost one as the final.
constexpr std::array kLossTitles{"tutorial", "first_round", "quarters", "semis", "final"};
// A ladder of another length stops the build here, before a stage could index past the end of a
// title table.
static_assert(kWinTitles.size() == kFinal + 1 && kLossTitles.size() == kFinal + 1);

constexpr int kMaxBossCups = 3;
// What the analytics add to `levelN` to number a level. The publisher numbers its levels so, whatever the
// ladder: they do not follow `Ladder::kRounds`.
constexpr int kCompletedLevelOffset = 4;
constexpr int kFailedLevelOffset = 1;

constexpr float kSkippingSpeed = 100;  // at which the animation of a stage won earlier is over at once
constexpr float kStagePause = 0.2f;
constexpr float kMarksDelay = 1.2f;                 // from the first stage to the failure marks
// 0.05 radian turned into degrees, about 2.9; the minus sign sets the direction of the turn.
constexpr float kSpinnerStep = -0.05f * kRadToDeg;  // each frame

constexpr float kRetractDelay = 1;
constexpr float kRetractSeconds = 1;
constexpr float kReplayDelay = 3;
constexpr float kNoRewardDelay = 1;

// Under the level as it was played; sent by the round cycle after its interstitial, with the whole seconds
// from the go signal to then.
void ReportLevel(void (*track)(int level, int score), int level) {
  // The level is captured as a number because levelN changes right after this call, while the time
  // is read inside the callback, when it runs.
  GameManager::Instance()->ReportAtHandOver([track, level] {
    track(level, Truncate(Time::SinceLoad() - GameplayManager::Instance()->startedTime));
  });
}

}  // namespace

void UIWinScreen::Describe(Type<UIWinScreen>& type) {
  type.Field("textRound", &UIWinScreen::textRound, Required);
  type.Field("highlight", &UIWinScreen::highlight, Required);
  type.Field("winText", &UIWinScreen::winText);
  type.Field("tournament", &UIWinScreen::tournament, Required);
  type.Field("tournStagesText", &UIWinScreen::tournStagesText, Required);
  type.Field("tournStages", &UIWinScreen::tournStages, Required);
  type.Field("tournStagesNext", &UIWinScreen::tournStagesNext);
  type.Field("tournCupNext", &UIWinScreen::tournCupNext);
  type.Field("tournCupWin", &UIWinScreen::tournCupWin);
  type.Field("winCup", &UIWinScreen::winCup);
  type.Field("keys", &UIWinScreen::keys, Required);
  type.Field("newKey", &UIWinScreen::newKey);
  type.Field("newKeyGlow", &UIWinScreen::newKeyGlow);
  type.Field("newKeyIcon", &UIWinScreen::newKeyIcon);
  type.Field("simpleKey", &UIWinScreen::simpleKey);
  type.Field("nextBtn", &UIWinScreen::nextBtn);
  type.Field("chestRoomBtn", &UIWinScreen::chestRoomBtn);
}

void UITournResultScreen::Describe(Type<UITournResultScreen>& type) {
  using Screen = UITournResultScreen;
  type.Extends<UIWinScreen>();
  type.Field("win", &Screen::win);
  type.Field("levelN", &Screen::levelN, Required);
  type.Field("bossCups", &Screen::bossCups, Required);
  type.Field("gemRushLevel", &Screen::gemRushLevel, Required);
  type.Field("noTutorial", &Screen::noTutorial, Required);
  type.Field("gemsFinished", &Screen::gemsFinished, Required);
  type.Field("fakeTutor", &Screen::fakeTutor, Required);
  type.Field("timerGems", &Screen::timerGems, Required);
  type.Field("cross", &Screen::cross);
  type.Field("cross2", &Screen::cross2);
  type.Field("badJobImgs", &Screen::badJobImgs);
  type.Field("reviveUIButton", &Screen::reviveUIButton);
  type.Field("loadingImg", &Screen::loadingImg);
  type.Field("successImg", &Screen::successImg);
  type.Field("noThanksText", &Screen::noThanksText);
  type.Field("keyReward", &Screen::keyReward);
  type.Field("hasReward", &Screen::hasReward);
  type.Action("Next", &Screen::Next);
  type.Action("Nothx", &Screen::Nothx);
  type.Action("ToTheEnd", &Screen::ToTheEnd);
  type.Action("GoToChestroom", &Screen::GoToChestroom);
  type.Action("Revive", &Screen::Revive);
}

// Writing the result.

void UITournResultScreen::PushParams() {
  // Tested before the result is written, because both WriteWin and WriteLoss can set noTutorial to
  // true. It is reported for a loss as well as for a win.
  if (!noTutorial) MissionsMatch::Report(MissionType::M6, true);
  // The animations run after noTutorial may have changed, so they ask this copy whether the round
  // counted for the ladder.
  notutor = noTutorial;
  win ? WriteWin() : WriteLoss();
}

void UITournResultScreen::WriteLoss() {
  if (fakeTutor) {
    // A try round of the controls is not a round: lost, it leaves the ladder, the bot and the analytics as
    // they were (a won one is reported as a completed level, as any win), and the round cycle goes straight
    // back to the controls.
    noTutorial = true;
    SingletonPlayerprefs::Save();
    return;
  }
  // Has to come before DropLevelN, since it needs the level as played. A loss at levelN 5 is sent
  // as 6, a win at 5 as 9.
  ReportLevel(KitWrapper::TrackLevelFailed, levelN + kFailedLevelOffset);
  // DropLevelN is about to overwrite levelN. The loss title, the marks and a revive all work from
  // this copy.
  failedLvl = levelN;
  DropLevelN();
  if (const auto difficulty = BotDifficultyController::Instance()) difficulty->OnLoose();
}

void UITournResultScreen::WriteWin() {
  ReportLevel(KitWrapper::TrackLevelCompleted, levelN + kCompletedLevelOffset);
  if (notutor) {
    AdvanceLadder();
    GameManager& manager = *GameManager::Instance();
    // A final's step is silent; any other's is shown as the key lands, and stored now.
    if (Ladder::RoundOf(levelN) == Ladder::Round::First) {
      // AdvanceLadder has already raised levelN, so the first round here means that the final has
      // just been won.
      manager.DoJudge(true, 0, notutor);
    } else {
      manager.TakeJudgeStep(notutor);
    }
  } else {
    noTutorial = true;
    // A tutorial win leaves levelN alone and lifts the gem rush level only from 0 to 1. Winning
    // such a round again, with the level above 0, does not raise it further.
    if (gemRushLevel == 0) IncreaseGemsLevel();
  }
}

void UITournResultScreen::AdvanceLadder() {
  // Must be asked before IncreaseLevelN, after which levelN belongs to the next tournament.
  const bool wonTheFinal = Ladder::IsFinal(levelN);
  IncreaseLevelN();
  IncreaseGemsLevel();
  gemsFinished = false;
  if (const auto difficulty = BotDifficultyController::Instance()) difficulty->OnWin();
  if (wonTheFinal) {
    // levelN is already the raised number here, so a final won at level N earns a cup if N + 1
    // reaches challengeAppearLevel.
    const bool earnsCup = levelN >= GameManager::Instance()->challengeAppearLevel;
    // The inner limit brings a stored count above the cap down before the cup is added, the outer
    // one holds the sum. From 2 it gives 3; from 3, or from a stored 5, it gives 3 again.
    bossCups = std::min(std::min(bossCups.Value(), kMaxBossCups) + earnsCup, kMaxBossCups);
    ChestRoom::MarkDue();  // this screen leads only there
  }
  SingletonPlayerprefs::Save();  // a player who quits on this screen keeps the cup, and the gem rush that is
                                 // due
}

void UITournResultScreen::IncreaseLevelN() {
  levelN = levelN + 1;
  SingletonPlayerprefs::Save();
}

void UITournResultScreen::IncreaseGemsLevel() {
  gemRushLevel = gemRushLevel + 1;
  // A level that rises to exactly 0, from -1, leaves timerGems as it was.
  if (gemRushLevel != 0) timerGems = true;
  SingletonPlayerprefs::Save();
}

void UITournResultScreen::DropLevelN() {
  levelN = Ladder::TournamentStart(levelN);
  SingletonPlayerprefs::Save();
}

void UITournResultScreen::Appear() {
  SetActive(true);
  // Only this flag is cleared for a new showing; reviveUsed_ keeps its value.
  doReviveAnimation = false;
  StartRoutine(win ? WinRoutine() : LooseRoutine());
}

void UITournResultScreen::MarkStage(int index, bool won) {
  // The final has a label but no entry in tournStages, so for index 3 the text changes and no
  // animator is triggered.
  if (index < std::ssize(tournStages)) tournStages[index]->SetTrigger(won ? "Start" : "StartFail");
  tournStagesText[index]->text = Localized(won ? "win" : "fail");
}

// The win screen.

Routine UITournResultScreen::WinRoutine() {
  // PushParams has moved levelN on, so the zero-based round it now names equals the number of
  // rounds won. After a first-round win it is 1, the stage just won. After a final it wraps to 0,
  // which the next line turns into 4; notutor tells that case from a tutorial, which stays at 0.
  int stage = static_cast<int>(Ladder::RoundOf(levelN));
  if (stage == 0 && notutor) stage = kFinal;
  textRound->text = Localized(kWinTitles[stage]);
  // The keys of earlier rounds, without the new one: at stage 2 one key shows, and AwardKey flies
  // the new one to index 1.
  ShowFirst(keys, stage - 1);

  // A tutorial round has no place on the ladder, so the ladder is hidden and the button follows
  // without a key or a cup.
  if (!notutor) {
    tournament->SetActive(false);
    co_await Seconds{0.6f};
    NextBtnActive(true);
    co_return;
  }
  MarkWonStages(stage);
  if (stage == kFinal) {
    co_await AwardCup();
  } else {
    co_await AwardKey(stage - 1);
  }
}

void UITournResultScreen::MarkWonStages(int stage) {
  // At stage 2, stage 0 is rushed through, stage 1 plays at normal speed and stage 2 is shown as
  // next. At stage 4 the three stages before the final are all rushed, as the final itself has no
  // animator.
  for (int index = 0; index < std::min(stage, kSemiFinal); ++index) {
    MarkStage(index, true);
    if (index != stage - 1) tournStages[index]->speed = kSkippingSpeed;
  }
  if (stage < kSemiFinal) tournStagesNext[stage]->SetActive(true);
  if (stage == kSemiFinal) tournCupNext->SetActive(true);
}

// Runs for about 2.2 seconds in all: 1 before the flight, 0.4 in the air and 0.8 after landing.
Routine UITournResultScreen::AwardKey(int slot) {
  constexpr float kFlightSeconds = 0.4f;
  co_await Seconds{0.35f};
  newKey->SetActive(true);
  co_await Seconds{0.65f};

  // Position and size are tweened over the same time, so the icon arrives with the exact shape of
  // the key in that slot. The glow is gone halfway through the flight.
  TweenMove(newKeyIcon->transform(), keys[slot]->Position(), kFlightSeconds).Eased(Ease::InOutSine);
  TweenSize(newKeyIcon->rect(), keys[slot]->SizeDelta(), kFlightSeconds).Eased(Ease::InOutSine);
  TweenScale(*newKeyGlow, 0, 0.2f).Eased(Ease::OutCirc);
  co_await Seconds{kFlightSeconds};

  SingletonHaptic::ForceHaptic(HapticFeedback::MediumImpact);
  newKeyIcon->sprite = simpleKey;
  // A full judge's card takes the screen over, and ends it itself.
  const bool judgeTookOver = GameManager::Instance()->DoJudge(false, 0, notutor);
  co_await Seconds{0.8f};
  if (!judgeTookOver) NextBtnActive(true);
}

Routine UITournResultScreen::AwardCup() {
  constexpr float kLadderExitSeconds = 0.4f;
  PopIn(tournCupWin->object(), {.from = 0.35f, .ease = Ease::OutBounce});
  co_await Seconds{2};
  // The ladder is shrunk completely before the chest room button pops in. The next button is not
  // turned on in this branch.
  TweenScale(tournament->transform(), 0, kLadderExitSeconds).Eased(Ease::InSine);
  co_await Seconds{kLadderExitSeconds};
  PopIn(chestRoomBtn->object(), {.from = 0.7f});
  co_await Seconds{0.1f};
  winCup->SetActive(true);
}

void UITournResultScreen::NextBtnActive(bool active) { nextBtn->SetActive(active); }

void UITournResultScreen::HideWinElements(float timeJudgeElementScale) {
  for (GameObject* element : {&textRound->object(), &highlight->object(), &nextBtn->object(),
                              tournament.get(), &winText->object()}) {
    ShrinkAway(*element, 0, timeJudgeElementScale);
  }
  // Switched off at once, unlike the elements above, which shrink over the given time.
  newKey->SetActive(false);
}

void UITournResultScreen::Next() { GameManager::Instance()->ResultContinue(); }

void UITournResultScreen::ToTheEnd() {
  SetActive(false);
  Next();
}

void UITournResultScreen::GoToChestroom() {
  SetActive(false);
  GameManager::Instance()->GoToChestRoom();
}

// The loss screen.

Routine UITournResultScreen::LooseRoutine() {
  // Zero-based, while the titles count from 1 after the tutorial: a loss in round index 2 takes
  // title 3, the semis.
  const int lost = static_cast<int>(Ladder::RoundOf(failedLvl));
  textRound->text = Localized(kLossTitles[notutor ? lost + 1 : 0]);
  // MarkStage overwrites this label with the failure text, so it is kept for RetractMarks to put
  // back.
  lostStageName_ = tournStagesText[lost]->text;
  noThanksText->SetActive(false);
  ShowFirst(keys, lost);
  co_await Seconds{kStagePause};

  for (int index = 0; index < lost; ++index) {
    MarkStage(index, true);
    co_await Seconds{kStagePause};
  }
  MarkStage(lost, false);
  badJobImgs[lost]->SetActive(true);  // the final has no animator to do it
  // Waits out what the stage pauses have left of 1.2 seconds. For lost = 2 they took 0.6, so 0.6
  // remains; for the final, lost = 3, they took 0.8 and 0.4 remains. The cross thus comes at the
  // same moment whichever round was lost.
  co_await Seconds{kMarksDelay - kStagePause * (lost + 1)};

  cross->object().SetParent(&badJobImgs[lost]->object(), false);
  PopIn(cross->object(), {.from = 0.5f, .seconds = 0.7f});
  co_await Seconds{0.8f};

  // The full size is read before the width is set to zero, as it is the target the bar grows back
  // to.
  const Vec2 size = cross2->SizeDelta();
  cross2->SetActive(true);
  cross2->SetSizeDelta({0, size.y});
  TweenSize(*cross2, size, 0.6f).Elastic();
  co_await Seconds{1};
  // Reached about 3 seconds in (1.2 + 0.8 + 1), so the revive offer stands alone for a while
  // before the way out is shown.
  if (reviveUIButton->object().ActiveSelf()) noThanksText->SetActive(true);
}

void UITournResultScreen::Update() {
  if (win) return;
  CompleteLoading(isRewardAvaiable());
  DoImgLoading();
}

bool UITournResultScreen::isRewardAvaiable() const { return KitWrapper::isRewardedAvailable(keyReward); }

void UITournResultScreen::CompleteLoading(bool complete) {
  // The button is offered only while no revive has been used and no marks are being retracted; ad
  // availability is passed in separately, to choose between the ready and the loading picture.
  AdButton{.button = reviveUIButton, .ready = &successImg->object(), .loading = &loadingImg->object()}.Show(
      complete, !doReviveAnimation && !reviveUsed_);
  noThanksText->raycastTarget = !doReviveAnimation;
}

void UITournResultScreen::DoImgLoading() {
  if (hasReward) return;
  Transform& spinner = loadingImg->transform();
  // Rounding errors add up when a rotation is multiplied frame after frame; normalising keeps it a
  // unit quaternion.
  spinner.SetLocalRotation(glm::normalize(spinner.LocalRotation() * AngleAxis(kSpinnerStep, {0, 0, 1})));
}

void UITournResultScreen::Revive() {
  // A second press during the half-second shrink must not request another ad. Nothing in this
  // class sets the flag back.
  if (std::exchange(reviveUsed_, true)) return;
  TweenScale(reviveUIButton->transform(), 0.8f, 0.5f).Eased(Ease::InCirc).OnComplete(*this, [this] {
    reviveUIButton->SetActive(false);
    noThanksText->SetActive(false);
  });
  KitWrapper::ShowRewarded(keyReward, {*this, [this](bool earned) { OnReviveClosed(earned); }});
}

void UITournResultScreen::OnReviveClosed(bool earned) {
  if (!earned) {
    // Closing the ad early ends the screen as a refusal does, with levelN left where DropLevelN
    // put it.
    SingletonTimer::AddTimer(kNoRewardDelay, {*this, [this] { ToTheEnd(); }});
    return;
  }
  // Undoes DropLevelN. RetractMarks also finds the lost stage through levelN, so this has to
  // precede it.
  levelN = failedLvl;
  Prefs::SetInt(GameManager::kReviveKey, 1);
  SingletonPlayerprefs::Save();
  CancelFailed();
  // The round counted from 1, with the last one as 0: levelN 5 gives 6 % 4 = 2, levelN 7 gives 0.
  KitWrapper::TrackEvent("watch_revive", (levelN + 1) % Ladder::kRounds);
  // The marks start to retract after 1 second and take 1 more, which leaves a second of the
  // cleared ladder before the restart.
  SingletonTimer::AddTimer(kReplayDelay, {*this, [] { GameManager::Instance()->Restart(); }});
}

void UITournResultScreen::CancelFailed() {
  doReviveAnimation = true;
  SingletonTimer::AddTimer(kRetractDelay, {*this, [this] { RetractMarks(); }});
}

void UITournResultScreen::RetractMarks() {
  StopRoutines();  // after a quick revive, marks that are still to come must not appear
  const auto stage = static_cast<std::size_t>(Ladder::RoundOf(levelN));
  if (stage < badJobImgs.size()) {
    TweenScale(badJobImgs[stage]->transform(), 0, kRetractSeconds).Eased(Ease::InOutBack);
    tournStagesText[stage]->text = lostStageName_;
  }
  // Only the width goes to zero; the height is kept, mirroring how the bar grew.
  TweenSize(*cross2, {0, cross2->SizeDelta().y}, kRetractSeconds).Eased(Ease::InOutBack);
  TweenScale(*cross, 0, kRetractSeconds).Eased(Ease::InOutBack);
  // Cleared as the retraction starts; the revive button still stays away, because reviveUsed_ is
  // set.
  doReviveAnimation = false;
}

}  // namespace rimshot
