/*
 * Offers the player gems for watching a video. The first Show picks the offer for the current
 * variant and fixes its price; every Show then opens the popup only if the matching ad is
 * available. WatchVideo plays it, OnVideoClosed credits the gems and swaps the choice panel for
 * the claim panel, and Claim sends the gems flying and closes the popup. A video that earned
 * nothing just closes it.
 */
#include "presentation/settings/ui_watch_video.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/currency/ui_currency_adder.h"
#include "presentation/screens/ui_chest_screen.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/small_widgets.h"
#include "progression/chests/chest_room.h"
#include "progression/skins/customize_node.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {

void WVSetting::Describe(Type<WVSetting>& type) {
  type.Field("WVVideoType", &WVSetting::WVVideoType, Required);
  type.Field("AdsKey", &WVSetting::AdsKey, Required);
  type.Field("DescriptionKey", &WVSetting::DescriptionKey, Required);
}

void UIWatchVideo::Describe(Type<UIWatchVideo>& type) {
  type.Field("watchOrCancelPanel", &UIWatchVideo::watchOrCancelPanel, Required);
  type.Field("claimPanel", &UIWatchVideo::claimPanel, Required);
  type.Field("interstitialButton", &UIWatchVideo::interstitialButton, Required);
  type.Field("rewardButton", &UIWatchVideo::rewardButton, Required);
  type.Field("chestRoom", &UIWatchVideo::chestRoom, Required);
  type.Field("chestScreen", &UIWatchVideo::chestScreen, Required);
  type.Field("currencyAdderGlobal", &UIWatchVideo::currencyAdderGlobal, Required);
  type.Field("gemsObj", &UIWatchVideo::gemsObj, Required);
  type.Field("hasDebug", &UIWatchVideo::hasDebug);
  type.Field("DebugText", &UIWatchVideo::DebugText);
  type.Field("wvSettings", &UIWatchVideo::wvSettings, Required);
  type.Field("gemsTargetPosition", &UIWatchVideo::gemsTargetPosition, Required);
  type.Field("container", &UIWatchVideo::container, Required);
  type.Field("darknessBG", &UIWatchVideo::darknessBG, Required);
  type.Field("settings", &UIWatchVideo::settings, Required);
  type.Field("description", &UIWatchVideo::description, Required);
  type.Field("price", &UIWatchVideo::price, Required);
  type.Action("WatchVideo", &UIWatchVideo::WatchVideo);
  type.Action("Claim", &UIWatchVideo::Claim);
  type.Action("Hide", &UIWatchVideo::Hide);
}

void UIWatchVideo::Start() {
  if (DebugText) DebugText->SetActive(hasDebug);
  bgColor = settings->bgColor;
  bgColor.a = 0;
}

void UIWatchVideo::InitSettings() {
  // The offer and its price are settled on the first call and kept for later ones, even if the
  // variant or the amounts change.
  if (std::exchange(hasSettings, true)) return;
  // Taken before this popup's Hide has shrunk the container; read later, it could record the
  // reduced scale as the normal one.
  containerScale_ = container->LocalScale();
  const WVVideoType variant = CustomizeNode::instance()->WatchVideoVariant;
  const auto offer = std::ranges::find(wvSettings, variant, &WVSetting::WVVideoType);
  if (offer == wvSettings.end()) return;  // no offer for this variant: the popup stays away
  currentSettings = *offer;
  // The amount is stored with the offer, so the label, the credit and the flying gems all use one
  // number.
  currentSettings.SetPrice(Price(currentSettings.WVVideoType));
  description->text = Localized(currentSettings.DescriptionKey);
  price->text = "+" + std::to_string(currentSettings.Price());
}

// A rewarded video pays what the chest screen gives as its reward, an interstitial the chest
// room's gemsMax, and no video pays 0.
int UIWatchVideo::Price(WVVideoType type) const {
  switch (type) {
    case WVVideoType::Reward: return chestScreen->gemsReward;
    case WVVideoType::Interstitial: return chestRoom->gemsMax;
    case WVVideoType::None: break;
  }
  return 0;
}

// Asks about the kind of ad this offer uses, under its own key. Without a kind the answer is no,
// which keeps Show from opening.
bool UIWatchVideo::IsAdsAvaiable() const {
  switch (currentSettings.WVVideoType) {
    case WVVideoType::Reward: return KitWrapper::isRewardedAvailable(currentSettings.AdsKey);
    case WVVideoType::Interstitial: return KitWrapper::isInterstitialAvailable(currentSettings.AdsKey);
    case WVVideoType::None: break;
  }
  return false;
}

void UIWatchVideo::Show() {
  InitSettings();
  // InitSettings has to come first, since the kind of ad and its key come from the chosen offer.
  // With no ad ready the call ends here, and the popup is left as it was.
  if (!IsAdsAvaiable()) return;
  if (DebugText) DebugText->text.clear();
  // Claim sets this to block repeats, so each new showing has to clear it.
  claimed_ = false;
  ShowButtonPanel(WVPanelType::watchOrCancel);
  SetGoButton();
  // A closing shrink may still be running; left alive, it would go on scaling the container after
  // the reset below.
  KillTweens(*container);
  container->SetLocalScale(containerScale_);  // a popup shown again comes back at its own size
  FadeBackdropIn(*darknessBG, settings->bgColor);
  SetActive(true);
}

void UIWatchVideo::ShowButtonPanel(WVPanelType panel) {
  watchOrCancelPanel->SetActive(panel == WVPanelType::watchOrCancel);
  claimPanel->SetActive(panel == WVPanelType::claim);
}

void UIWatchVideo::SetGoButton() {
  // The two buttons share one action and differ only in look, so at most one of them is shown.
  interstitialButton->SetActive(currentSettings.WVVideoType == WVVideoType::Interstitial);
  rewardButton->SetActive(currentSettings.WVVideoType == WVVideoType::Reward);
}

void UIWatchVideo::WatchVideo() {
  const std::string& place = currentSettings.AdsKey;
  if (currentSettings.WVVideoType == WVVideoType::Reward) {
    KitWrapper::ShowRewarded(place, {*this, [this](bool earned) { OnVideoClosed(earned); }});
  } else if (currentSettings.WVVideoType == WVVideoType::Interstitial) {
    // An interstitial reports no reward, only that it has closed, so closing it counts as earned.
    KitWrapper::ShowInterstitial(place, {*this, [this] { OnVideoClosed(true); }});
  }
}

// The gems are the player's in the frame the video has earned them; Claim only shows them fly in.
void UIWatchVideo::OnVideoClosed(bool earned) {
  // No credit and no claim panel: the popup closes as if the player had cancelled.
  if (!earned) return Hide();
  currencyAdderGlobal->Credit(currentSettings.Price());
  ShowButtonPanel(WVPanelType::claim);
}

void UIWatchVideo::Claim() {
  // The panel stays on screen for the 0.2 seconds of Hide, and a second press in that time must
  // not launch the gems again.
  if (std::exchange(claimed_, true)) return;
  if (!gemsObj->ActiveSelf()) gemsObj->SetActive(true);
  currencyAdderGlobal->FlyCredited(currentSettings.Price(), gemsTargetPosition->Position());
  Hide();
}

void UIWatchVideo::Hide() {
  // Shrinks to 0.3 of the scale it has now, so a container at 1.5 goes to 0.45. The object is
  // switched off only when the tween completes, or the shrink would not be seen.
  TweenScale(*container, container->LocalScale() * 0.3f, 0.2f)
      .Eased(Ease::InElastic, 0.8f, 0.8f)
      .OnComplete(*this, [this] { SetActive(false); });
  FadeBackdropOut(*darknessBG);
}

}  // namespace rimshot
