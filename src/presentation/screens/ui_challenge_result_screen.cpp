/*
 * Settles a finished challenge round in the stored progress, then shows the outcome and hands
 * control back to the game manager. PushParams does the bookkeeping and has to run before Appear,
 * because ShowStuff reads the locked, mark and index that FindReward left behind. Locked is a
 * snapshot from before the unlock, so after a first win it still says that the skin was new.
 */
#include "presentation/screens/ui_challenge_result_screen.h"

#include "engine/core/type.h"
#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "progression/challenges/challenge_node.h"
#include "progression/skins/customize_node.h"
#include "shell/localization/localize_manager.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
void UIChallengeResultScreen::Describe(Type<UIChallengeResultScreen>& type) {
  type.Field("win", &UIChallengeResultScreen::win);
  type.Field("challengeLost", &UIChallengeResultScreen::challengeLost, Required);
  type.Field("bossfightN", &UIChallengeResultScreen::bossfightN, Required);
  type.Field("bossCups", &UIChallengeResultScreen::bossCups, Required);
  type.Field("challenge", &UIChallengeResultScreen::challenge, Required);
  type.Field("customize", &UIChallengeResultScreen::customize, Required);
  type.Field("headerText", &UIChallengeResultScreen::headerText, Required);
  type.Field("nextText", &UIChallengeResultScreen::nextText, Required);
  type.Field("skinReward", &UIChallengeResultScreen::skinReward, Required);
  type.Field("skinIcon", &UIChallengeResultScreen::skinIcon, Required);
  type.Action("TapToEndChallenge", &UIChallengeResultScreen::TapToEndChallenge);
}

void UIChallengeResultScreen::CacheSingletons() {
  _localizeManager = LocalizeManager::Instance();
  _gameManager = GameManager::Instance();
}

void UIChallengeResultScreen::PushParams() {
  CacheSingletons();
  win ? PushParamsWin() : PushParamsLoose();
}

void UIChallengeResultScreen::FindReward() {
  const bool fromMenu = _gameManager->challengeVariant == GameManager::kChallengeMenu;
  mark = fromMenu ? challenge->GetMarkActive() : challenge->GetMark();
  index = fromMenu ? challenge->GetIndexActive() : challenge->GetIndex();
  // A mark of -1 means that there is no skin, and it is tested first so that GetSkinState is not
  // asked about it. State 0 is a skin still to be won.
  locked = mark != -1 && CustomizeNode::GetSkinState(mark, index) == 0;
}

void UIChallengeResultScreen::PushParamsWin() {
  FindReward();
  // Only a first win enters here. A replay neither equips the skin again nor moves the stored lock
  // time forward.
  if (locked) {
    customize->Unlock(mark, index);
    customize->Equip(mark, index);
    SingletonPlayerprefs::Save();
    Prefs::SetString(ChallengeNode::kLockedTimeKey,
                     Clock::ToLocalText(Clock::Now() + ChallengeNode::kNextDayAfter));
  }
  Report(locked ? "challenge_won_first" : "challenge_won_replay");
  // A round started from the challenge menu leaves bossfightN alone, while the cups go back to 0
  // in both cases.
  if (_gameManager->challengeVariant != GameManager::kChallengeMenu) bossfightN = bossfightN + 1;
  bossCups = 0;
  SingletonPlayerprefs::Save();
  ChallengeNode::CleanChallengeActivePref();
}

// No skin changes hands on a loss; the reward is looked up only to choose between the first and
// the replay event.
void UIChallengeResultScreen::PushParamsLoose() {
  FindReward();
  challengeLost = true;
  Report(locked ? "challenge_lost_first" : "challenge_lost_replay");
  bossCups = 0;
  SingletonPlayerprefs::Save();
  ChallengeNode::CleanChallengeActivePref();
}

void UIChallengeResultScreen::Report(const char* event) const {
  // The lambda runs later, so it holds copies: the day is read now, before the callers clear the
  // active challenge, and chosenChallenge 0 is sent as day 1. The event is kept as a bare pointer,
  // which is enough for the string literals passed here but not for a temporary string.
  _gameManager->ReportAtHandOver(
      [event, day = challenge->chosenChallenge + 1] { KitWrapper::TrackEvent(event, day); });
}

void UIChallengeResultScreen::Appear() {
  CacheSingletons();
  SetActive(true);
  ShowStuff();
}

void UIChallengeResultScreen::ShowStuff() {
  // The header's own text is the input of the lookup and is then overwritten with the translation.
  headerText->text = _localizeManager->GetValue(LocalizeManager::GetChallengeVariantName(headerText->text));
  if (!win) return;
  // Stays null on a replay or when no skin is found. The reward is then hidden and the button
  // reads "next" in place of "claim".
  const CustomizeSkin* skin = locked ? customize->GetSkinByPrefIndex(mark, index) : nullptr;
  if (skin) skinIcon->sprite = skin->spr;
  skinReward->SetActive(skin != nullptr);
  nextText->text = _localizeManager->GetValue(skin ? "claim" : "next");
}

void UIChallengeResultScreen::TapToEndChallenge() {
  GameManager::DisableAllButtons(object(), false);
  ToTheEnd();
}

void UIChallengeResultScreen::ToTheEnd() {
  SetActive(false);
  _gameManager->ResultContinue();
}

}  // namespace rimshot
