/*
 * Runs the chest offer from its entrance to the hand-over to the next screen. Update knocks and
 * polls for an ad while the player decides; OpenChest shows the ad, and its result leads to
 * SetToChestReward or straight to ToTheEnd. The prize is stored before its animation plays, so
 * ClaimReward has only display work left. The flags claimed_ and ended_ let their steps run once
 * and are not reset, so one instance serves one offer.
 */
#include "presentation/screens/ui_chest_screen.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "match/game_manager.h"
#include "presentation/currency/ui_currency_adder.h"
#include "presentation/widgets/ad_poll.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/ui_button.h"
#include "progression/chests/chest_room.h"
#include "progression/missions/missions_match.h"
#include "progression/skins/customize_node.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

constexpr float kAppearFlash = 0.35f;
constexpr float kLeaveFlash = 1;
constexpr float kFirstTap = 2;
constexpr float kOpenSeconds = 0.8f;  // of the chest's opening, before the prize shows
constexpr float kClaimedSeconds = 2.7f;

}  // namespace

void UIChestScreen::Describe(Type<UIChestScreen>& type) {
  type.Field("gemsReward", &UIChestScreen::gemsReward);
  type.Field("rewardLoop", &UIChestScreen::rewardLoop);
  type.Field("chestLoopPos", &UIChestScreen::chestLoopPos, Required);
  type.Field("tapTime", &UIChestScreen::tapTime);
  type.Field("openBtn", &UIChestScreen::openBtn, Required);
  type.Field("nothxBtn", &UIChestScreen::nothxBtn, Required);
  type.Field("claimBtn", &UIChestScreen::claimBtn, Required);
  type.Field("chestAnim", &UIChestScreen::chestAnim, Required);
  type.Field("openEffect", &UIChestScreen::openEffect, Required);
  type.Field("gemsFinal", &UIChestScreen::gemsFinal, Required);
  type.Field("gemsTarget", &UIChestScreen::gemsTarget, Required);
  type.Field("gemsNumber", &UIChestScreen::gemsNumber, Required);
  type.Field("skinReward", &UIChestScreen::skinReward, Required);
  type.Field("currencyAdderGlobal", &UIChestScreen::currencyAdderGlobal, Required);
  type.Field("chestRoom", &UIChestScreen::chestRoom, Required);
  type.Field("loadingImg", &UIChestScreen::loadingImg, Required);
  type.Field("adImg", &UIChestScreen::adImg, Required);
  type.Field("skinIcon", &UIChestScreen::skinIcon, Required);
  type.Field("gemsObj", &UIChestScreen::gemsObj, Required);
  type.Field("customize", &UIChestScreen::customize, Required);
  type.Action("OpenChest", &UIChestScreen::OpenChest);
  type.Action("NoThanks", &UIChestScreen::NoThanks);
  type.Action("ClaimReward", &UIChestScreen::ClaimReward);
}

// From the frame that wins the semi-final until it is opened or turned down: a launch after a kill, in the
// slow motion or on this screen, offers it again.
void UIChestScreen::MarkOffered() { Prefs::SetInt(kOfferedKey, 1); }

void UIChestScreen::Appear() {
  _gameManager = GameManager::Instance();
  SetActive(true);
  StartRoutine(AppearRoutine());
}

bool UIChestScreen::IsOffered() { return Prefs::GetInt(kOfferedKey) == 1; }

void UIChestScreen::OfferAgain() {
  // Has no effect on how the offer looks; ToTheEnd reads it to choose between Restart and
  // ResultContinue.
  reoffered_ = true;
  Appear();
}

Routine UIChestScreen::AppearRoutine() {
  _gameManager->StartFlash(kAppearFlash);
  tapTimer = kFirstTap;
  // Lets Update start counting. The first knock comes after kFirstTap, the later ones after
  // tapTime, and the open button pops in half a second from now, ahead of the refusal.
  tapping = true;
  co_await Seconds{0.5f};
  PopIn(openBtn->object(), {.from = 0.7f});
  co_await OfferNoThanks(nothxBtn, 2.5f);
}

void UIChestScreen::Update() {
  // The subtraction sits behind the test of tapping, so the timer stands still once the player has
  // chosen. With the defaults the chest knocks after 2 seconds and about every 2 seconds from then
  // on.
  if (tapping && (tapTimer -= Time::Delta()) < 0) {
    chestAnim->SetTrigger("Tap");
    tapTimer = tapTime;
  }
  AdButton{.button = openBtn, .ready = &adImg->object(), .loading = &loadingImg->object(), .pulse = true}
      .PollUntilFound(kOpenPlace, 3, rewardedAvailable);
}

void UIChestScreen::OpenChest() {
  // Availability is asked again at the press, since the button may show a state polled earlier.
  // Returning here leaves both buttons usable for another try.
  if (!KitWrapper::isRewardedAvailable(kOpenPlace)) return;
  tapping = false;
  // Both buttons go dead before the ad is shown, so the offer can't be refused or opened a second
  // time while the ad's result is pending.
  nothxBtn->interactable = false;
  openBtn->interactable = false;
  KitWrapper::ShowRewarded(kOpenPlace, {*this, [this](bool earned) { OnOpenClosed(earned); }});
}

void UIChestScreen::OnOpenClosed(bool earned) {
  // An ad that was not earned counts as a refusal: ToTheEnd drops the stored offer and the chest
  // is not offered again.
  if (!earned) return ToTheEnd();
  MissionsMatch::Report(MissionType::M3, true);
  SetToChestReward();
}

void UIChestScreen::SetToChestReward() {
  chestAnim->SetTrigger("Open");
  // The prize is settled now: a reload while the chest opens must not lose it.
  SetReward();
  // The callback reads skinChest, so SetReward has to come before it. The claim button is set to
  // half size before it is activated, otherwise it would show at full size before growing.
  SingletonTimer::AddTimer(kOpenSeconds, {*this, [this] {
                                            claimBtn->transform().SetLocalScale(0.5f);
                                            claimBtn->SetActive(true);
                                            TweenScale(claimBtn->transform(), 1, 0.5f);
                                            openBtn->SetActive(false);
                                            nothxBtn->SetActive(false);
                                            (skinChest ? *skinReward : gemsFinal->object()).SetActive(true);
                                            gemsObj->SetActive(!skinChest);
                                            chestAnim->SetActive(false);
                                            openEffect->SetActive(true);
                                          }});
}

void UIChestScreen::SetReward() {
  const CustomizeSkin* skin = nullptr;
  // Picks this chest's entry of the loop and, for a skin, points skin at it. The pointer is used
  // unchecked below, so an id above kGems has to come with a skin.
  const int id = RewardUtils2::GetReward(chestRoom->GetClosedSkins(false), rewardLoop, chestLoopPos, skin);
  // Advances for gems and skins alike, so the next chest takes the next entry.
  chestLoopPos = chestLoopPos + 1;
  // Cleared together with granting the prize and ahead of the Save below, so that a later launch
  // does not offer a chest that has already paid.
  Prefs::DeleteKey(kOfferedKey);
  skinChest = id > RewardUtils2::kGems;
  if (skinChest) {
    const int mark = RewardUtils2::MarkOf(id);
    customize->Unlock(mark, skin->prefsIndex);
    customize->Equip(mark, skin->prefsIndex);
    skinIcon->sprite = skin->spr;
  } else {
    gemsNumber->text = "+" + std::to_string(gemsReward);
    currencyAdderGlobal->Credit(gemsReward);  // Claim only flies them in
  }
  SingletonPlayerprefs::Save();
}

void UIChestScreen::ClaimReward() {
  // Sets the flag and returns its old value in one step: the first press gets false and goes on, a
  // later one gets true and stops.
  if (std::exchange(claimed_, true)) return;
  claimBtn->interactable = false;
  // The skin was unlocked and equipped in SetReward, so there is nothing to fly and the screen
  // closes at once.
  if (skinChest) return ToTheEnd();
  currencyAdderGlobal->FlyCredited(gemsReward, gemsTarget->Position());
  TweenScale(*gemsFinal, 0, 0.5f).Delay(0.7f);
  TweenScale(claimBtn->transform(), 0, 0.5f);
  // Keeps the screen up while the gems fly. The shrinking number is gone after 0.7 + 0.5 = 1.2
  // seconds, well inside the 2.7 seconds waited here.
  SingletonTimer::AddTimer(kClaimedSeconds, {*this, [this] { ToTheEnd(); }});
}

void UIChestScreen::NoThanks() {
  tapping = false;
  nothxBtn->interactable = false;
  openBtn->interactable = false;
  ToTheEnd();
}

void UIChestScreen::ToTheEnd() {
  // Refusal, unearned ad and claim all end here; only the first call goes through, so the game
  // manager is told to move on once.
  if (std::exchange(ended_, true)) return;
  // Needed for a refusal or an unearned ad, where SetReward has not run. After an opened chest the
  // key is already gone.
  Prefs::DeleteKey(kOfferedKey);
  _gameManager->StartFlash(kLeaveFlash);
  SetActive(false);
  gemsObj->SetActive(false);
  // Offered again at a launch, it leads to the menu that the launch would have shown.
  reoffered_ ? _gameManager->Restart() : _gameManager->ResultContinue();
}

}  // namespace rimshot
