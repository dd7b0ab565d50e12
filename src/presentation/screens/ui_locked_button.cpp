/*
 * Decides at Start whether a menu button is usable, and otherwise what it looks like and answers
 * when pressed. Three cases are tried in order: a feature that is coming soon, one that waits for
 * a level, and the challenge button that waits for cups. The locked paths that have their own
 * message set it first and then call AnswerComingSoon. The challenge button can also keep a looped
 * timer running that swaps its caption with the coming skin.
 */
#include "presentation/screens/ui_locked_button.h"

#include <fmt/core.h>

#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "match/game_manager.h"
#include "match/modes/ladder.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/ui_button.h"
#include "progression/challenges/challenge_node.h"
#include "progression/skins/customize_node.h"

namespace rimshot {
namespace {

constexpr int kCupsToUnlock = 3;

constexpr float kTurnSeconds = 2;
constexpr float kSwapScale = 0.8f;
constexpr float kLeaveSeconds = 0.15f;
constexpr float kEnterSeconds = 0.65f;

// One object shrinks away in 0.15 seconds, and the other stays inactive until its delayed tween
// starts at that same moment, so they take turns in one place. The full swap lasts 0.15 + 0.65 =
// 0.8 seconds and has to stay shorter than kTurnSeconds, or the next turn would begin in the
// middle of it.
void Swap(GameObject& leaving, GameObject& entering) {
  // Starts the shrink from full size, whatever scale an earlier tween left.
  leaving.transform().SetLocalScale(1);
  ShrinkAway(leaving, kSwapScale, kLeaveSeconds, Ease::OutCirc);
  entering.transform().SetLocalScale(kSwapScale);
  TweenScale(entering.transform(), 1, kEnterSeconds)
      .Elastic()
      .Delay(kLeaveSeconds)
      .OnStart(entering, [&entering] { entering.SetActive(true); });
}

}  // namespace

void UILockedButton::Describe(Type<UILockedButton>& type) {
  type.Field("appearLevel", &UILockedButton::appearLevel);
  type.Field("delayType", &UILockedButton::delayType);
  type.Field("zeroIsComingSoon", &UILockedButton::zeroIsComingSoon);
  type.Field("isChallengeBtn", &UILockedButton::isChallengeBtn);
  type.Field("hasAutoScale", &UILockedButton::hasAutoScale);
  type.Field("localizationString", &UILockedButton::localizationString);
  type.Field("levelN", &UILockedButton::levelN, Required);
  type.Field("bossCups", &UILockedButton::bossCups, Required);
  type.Field("rateShowed", &UILockedButton::rateShowed, Required);
  type.Field("noTutorial", &UILockedButton::noTutorial, Required);
  type.Field("gemsLevel", &UILockedButton::gemsLevel, Required);
  type.Field("myBtn", &UILockedButton::myBtn, Required);
  type.Field("myBtnText", &UILockedButton::myBtnText, Required);
  type.Field("lockText", &UILockedButton::lockText, Required);
  type.Field("btnBG", &UILockedButton::btnBG, Required);
  type.Field("lockImg", &UILockedButton::lockImg, Required);
  type.Field("lock2Img", &UILockedButton::lock2Img, Required);
  type.Field("skinIcon", &UILockedButton::skinIcon);
  type.Field("lockedSprite", &UILockedButton::lockedSprite, Required);
  type.Field("lockedBtnTextClr", &UILockedButton::lockedBtnTextClr);
  type.Field("reward", &UILockedButton::reward);
  type.Field("cupsUnlocked", &UILockedButton::cupsUnlocked);
  type.Field("cupsPanel", &UILockedButton::cupsPanel);
}

void UILockedButton::ChangeBtnText(std::string s) { myBtnText->text = std::move(s); }

void UILockedButton::Start() {
  if (!localizationString.empty()) ChangeBtnText(Localized(localizationString));
  // The order of the tests matters: a button still waiting for its level does not get to the cups.
  // An appearLevel of 1 never locks, even at levelN 0, while an appearLevel of 5 locks up to
  // levelN 4.
  if (appearLevel == 0 && zeroIsComingSoon) {
    AnswerComingSoon();
  } else if (levelN < appearLevel && appearLevel > 1) {
    SetDelayUI();
    if (hasAutoScale) {
      myBtn->autoScale = false;
      myBtn->UpdateButton();
    }
  } else if (isChallengeBtn && GameManager::Instance()->challengeVariant < GameManager::kChallengeMenu) {
    // The boss scene and the first challenge are unlocked with cups.
    ChallengeCup();
  }
}

void UILockedButton::SetDelayUI() {
  // The comparisons rely on the order of the delay types: kHidden removes the button, values below
  // it leave it as it is, and only those above it go on to a message. A new type that needs a
  // message has to come after kHidden.
  if (delayType == kHidden) myBtn->SetActive(false);
  if (delayType <= kHidden) return;

  if (delayType == kNamesTournament || delayType == kShowsLock) {
    // The + 1 makes the number on screen count from 1: a result of 2 is shown as tournament 3.
    myBtn->comingSoonText =
        fmt::format("{} {}", Localized("unlocked_at_tournament"), Ladder::Tournament(appearLevel) + 1);
  } else if (delayType == kCountsMatches || delayType == kShowsProgress) {
    // The rounds still to go are wins: a loss sends the ladder back to the first round of its tournament.
    const int left = appearLevel - levelN;
    // With appearLevel 5 and levelN 3 this reads 2 and the plural text. Start comes here only
    // while levelN is below appearLevel, so the count is at least 1.
    myBtn->comingSoonText =
        fmt::format("{} {}", left, Localized(left == 1 ? "match_to_unlock" : "matches_to_unlock"));
  }

  // A second choice, independent of the message above: kShowsProgress and kShowsLock also change
  // the look, while kNamesTournament and kCountsMatches change only the answer.
  if (delayType == kShowsProgress) {
    GreyOut();
    lockImg->SetActive(true);
    lockText->text = fmt::format("{}/{}", levelN.Value(), appearLevel);
  } else if (delayType == kShowsLock) {
    GreyOut();
    // Moves the lock up one level in the hierarchy, so that it no longer follows the scale or the
    // active state of its former parent.
    lock2Img->object().SetParent(lock2Img->object().Parent()->Parent());
    lock2Img->SetActive(true);
  }
  AnswerComingSoon();
}

void UILockedButton::GreyOut() {
  btnBG->sprite = lockedSprite;
  myBtnText->color = lockedBtnTextClr;
}

void UILockedButton::AnswerComingSoon() {
  myBtn->comingSoon = true;
  myBtn->ComingSoonUpdate();
}

void UILockedButton::ChallengeCup() {
  // Keeps the count within the three cups on show: a stored 5 counts as 3 and unlocks, and a
  // negative value counts as 0.
  const int cups = std::clamp(bossCups.Value(), 0, kCupsToUnlock);
  cupsPanel->SetActive(true);
  ShowFirst(cupsUnlocked->object().Children(), cups);
  // Comes before the test for missing cups, so the skin is advertised on a locked button as well
  // as on an open one.
  ShowChallengeReward();

  // With 2 cups, missing is 1 and the singular text is used; with 3 the block is skipped and the
  // button opens.
  if (const int missing = kCupsToUnlock - cups; missing > 0) {
    myBtn->comingSoonText = fmt::format("{} {} {}", Localized("collect"), missing,
                                        Localized(missing == 1 ? "cup_to_unlock" : "cups_to_unlock"));
    AnswerComingSoon();
    return;
  }
  myBtn->comingSoon = false;
  myBtn->autoScale = true;
  if (GameManager::IsOrdinaryRound(noTutorial, gemsLevel)) myBtn->UpdateButton();
}

// The skin of the coming boss fight, while it is still to be won.
void UILockedButton::ShowChallengeReward() {
  const ChallengeNode& menu = *GameManager::Instance()->challenge;
  const int mark = menu.GetMark(), index = menu.GetIndex();
  // A mark of -1 means no skin and a state other than 0 one already won; in both cases the caption
  // stays as it is.
  if (mark == -1 || CustomizeNode::GetSkinState(mark, index) != 0) return;
  const CustomizeSkin* skin = menu.customize->GetSkinByPrefIndex(mark, index);
  // Neither skinIcon nor reward is a required field, so a button without them simply keeps its
  // caption.
  if (skin && skin->outlinedSpr && skinIcon && reward) AlternateWithReward(*skin->outlinedSpr);
}

void UILockedButton::AlternateWithReward(Sprite& prize) {
  // Stores a pointer to the prize, not a copy, so the sprite has to outlive its use by the icon.
  skinIcon->sprite = &prize;
  const auto takeTurns = [this] {
    GameObject& caption = myBtnText->object();
    // Whose turn it is gets read from the caption's active state, with no flag kept beside it.
    // This works because a swap is over before the next tick.
    caption.ActiveSelf() ? Swap(caption, reward->object()) : Swap(reward->object(), caption);
  };
  SingletonTimer::AddTimer(kTurnSeconds, {*this, takeTurns}, /*looped=*/true);
}

}  // namespace rimshot
