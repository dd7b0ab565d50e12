/*
 * Offers the event's skins for a rewarded ad and plays the claim. Enabling the popup fills its
 * icons, texts and background from EventsManager and stops the automatic opening. Update polls for
 * an ad, and an earned reward leads to Claim, which stores the result before the popup shrinks
 * away. The icons outlive the popup on their way to the customise button. The block on the gem bar
 * is lifted when the last of them lands, or at once if the popup closes unclaimed.
 */
#include "progression/events/ui_event_popup.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/gem_rush/ui_gem_rush_bar.h"
#include "presentation/widgets/ad_poll.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/ui_button.h"
#include "progression/events/events_manager.h"
#include "progression/skins/customize_settings.h"
#include "shell/haptics.h"
#include "shell/localization/localize_manager.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

constexpr char kGiftPlace[] = "ad_rewarded_event";
constexpr float kOutDelay = 0.1f, kFadeOutSeconds = 0.6f;
constexpr float kShrinkTo = 0.8f, kShrinkSeconds = 0.3f;
constexpr float kIconStep = 0.1f, kIconLead = 0.4f;  // the last icon sets off first
constexpr float kIconScale = 0.3f, kIconSeconds = 1;
constexpr float kBendAt = 0.3f, kBendTowardsPlayer = 2;
constexpr float kIconGap = 24;  // between two gifts in the row

}  // namespace

void LocalizeKeysByDescription::Describe(Type<LocalizeKeysByDescription>& type) {
  type.Field("EventType", &LocalizeKeysByDescription::EventType, Required);
  type.Field("TopKey", &LocalizeKeysByDescription::TopKey, Required);
  type.Field("BottomKey", &LocalizeKeysByDescription::BottomKey, Required);
}

void EventRewardItem::Describe(Type<EventRewardItem>& type) {
  type.Field("rewardImg", &EventRewardItem::rewardImg, Required);
}

void EventRewardItem::SetImg(Sprite* sprite) { rewardImg->sprite = sprite; }

void UIEventPopup::Describe(Type<UIEventPopup>& type) {
  type.Field("bgImg", &UIEventPopup::bgImg, Required);
  type.Field("bgInitColor", &UIEventPopup::bgInitColor);
  type.Field("eventsManager", &UIEventPopup::eventsManager, Required);
  type.Field("claimEffect", &UIEventPopup::claimEffect);
  type.Field("eventBtn", &UIEventPopup::eventBtn, Required);
  type.Field("customizeBtn", &UIEventPopup::customizeBtn, Required);
  type.Field("openBtn", &UIEventPopup::openBtn, Required);
  type.Field("loadingImg", &UIEventPopup::loadingImg, Required);
  type.Field("adImg", &UIEventPopup::adImg, Required);
  type.Field("rewardContainer", &UIEventPopup::rewardContainer, Required);
  type.Field("rewardItem", &UIEventPopup::rewardItem, Required);
  type.Field("keysByDescription", &UIEventPopup::keysByDescription, Required);
  type.Field("topDescriptionText", &UIEventPopup::topDescriptionText, Required);
  type.Field("bottomDescriptionText", &UIEventPopup::bottomDescriptionText, Required);
  type.Field("backgroundImg", &UIEventPopup::backgroundImg);
  type.Action("RewardPressed", &UIEventPopup::RewardPressed);
}

void UIEventPopup::Start() {
  bgColor = bgInitColor.WithAlpha(0);
  openBtn->SetActive(true);
}

void UIEventPopup::OnEnable() {
  FadeBackdropIn(*bgImg, bgInitColor);
  FillOnce();
  // Any opening counts, by hand as well, so the popup doesn't come up by itself later for an event
  // the player has already seen.
  eventsManager->BlockedCounter();
}

void UIEventPopup::FillOnce() {
  if (!std::exchange(initItems, true)) {
    // The map is ordered by mark, so the hoops stand before the balls in the row.
    for (const auto& [mark, skins] : eventsManager->EventSkinsT) {
      for (const CustomizeSkin* skin : skins) {
        EventRewardItem& item = Instantiate(*rewardItem, rewardContainer);
        item.SetImg(skin->spr);
        item.SetActive(true);
        rewardItems.push_back(&item);
      }
    }
    // In a row, centred on where the template stands.
    const float step = rewardItem->rect().SizeDelta().x + kIconGap;
    const Vec2 centre = rewardItem->rect().AnchoredPosition();
    for (std::size_t index = 0; index < rewardItems.size(); ++index) {
      // With items 100 wide the step is 124: three items get offsets -124, 0 and 124, and two get
      // -62 and 62.
      const float offset = (static_cast<float>(index) - (rewardItems.size() - 1) / 2.f) * step;
      rewardItems[index]->rect().SetAnchoredPosition(centre + Vec2{offset, 0});
    }
  }
  if (!std::exchange(fillLocalizeText, true)) {
    const LocalizeManager& words = *LocalizeManager::Instance();
    for (const LocalizeKeysByDescription& keys : keysByDescription) {
      // An event without an entry in the list leaves both texts as they were.
      if (keys.EventType != eventsManager->remoteConfEvent) continue;
      topDescriptionText->text = words.GetValue(keys.TopKey);
      bottomDescriptionText->text = words.GetValue(keys.BottomKey);
    }
  }
  const EventGiftSetting* gift = eventsManager->currentGiftSetting;
  // The exchange stands last in the condition, so the flag is set only once there is both a gift
  // and an image to fill; until then each opening tries again.
  if (gift && backgroundImg && !std::exchange(isFilledGiftSettings, true))
    backgroundImg->sprite = gift->backgroundImg;
}

void UIEventPopup::Update() {
  // Polling matters only while the claim button is switched on.
  if (!openBtn->object().ActiveSelf()) return;
  AdButton{.button = openBtn, .ready = adImg, .loading = loadingImg}.PollUntilFound(kGiftPlace, 5,
                                                                                    rewardedAvailable);
}

void UIEventPopup::RewardPressed() {
  // Availability may have changed since the last poll, so it is asked again at the press.
  if (!KitWrapper::isRewardedAvailable(kGiftPlace)) return;
  KitWrapper::ShowRewarded(kGiftPlace, {*this, [this](bool earned) {
                                          // An ad that ends without a reward changes nothing, and
                                          // the popup stays open for another try.
                                          if (earned) Claim();
                                        }});
}

void UIEventPopup::Claim() {
  if (claimEffect) claimEffect->Play();
  eventsManager->UnlockEventCustomize();
  // Has to be stored before the event button is updated below, which reads this flag and so hides
  // the button. OnDisable relies on it too.
  eventsManager->ActiveCurrentEventPref();
  // Prevents a second claim during the closing animation; OnDisable makes the button usable again.
  openBtn->interactable = false;
  eventBtn->SetActive(!eventsManager->isActivatedCurrentEvent());
  TweenAlpha(*bgImg, 0, kFadeOutSeconds).Delay(kOutDelay);
  TweenScale(transform(), kShrinkTo, kShrinkSeconds)
      .Delay(kOutDelay)
      .OnStart(*this, [this] { FlyIcons(); })
      .OnComplete(*this, [this] { SetActive(false); });
  eventsManager->BlockedCounter();
}

// Each icon leaves the popup, which is about to close, and shrinks on an arc to the customise button.
void UIEventPopup::FlyIcons() {
  const int count = std::ssize(rewardItems);
  const Vec3 target = customizeBtn->Position();
  for (int index = 0; index < count; ++index) {
    Transform& icon = rewardItems[index]->transform();
    // As children of the popup the icons would shrink with it and vanish when it is disabled, 0.3
    // seconds later, before the first of them has even set off.
    icon.object().SetParent(object().Parent());
    const Vec3 start = icon.Position();
    // The path bends 30% of the way along and is pulled 2 units down the z axis: from (0, 0, 0) to
    // (10, 0, 0) it passes through (3, 0, -2).
    const Vec3 bend = start + kBendAt * (target - start) - kBendTowardsPlayer * Vec3{0, 0, 1};
    // For three icons the delays are 0.7, 0.6 and 0.5 seconds. All flights last equally long, so
    // index 0 lands last, 1.7 seconds after this call.
    const float delay = count * kIconStep - index * kIconStep + kIconLead;
    const bool lastToArrive = index == 0;
    TweenScale(icon, kIconScale, kIconSeconds).Delay(delay).Eased(Ease::InCirc);
    TweenPath(icon, {bend, target}, kIconSeconds)
        .Delay(delay)
        .Eased(Ease::InCirc)
        .OnComplete(icon, [&icon, lastToArrive] {
          icon.SetActive(false);
          SingletonHaptic::ForceHaptic(HapticFeedback::LightImpact);
          if (lastToArrive) LiftGemsBlock();
        });
  }
}

void UIEventPopup::LiftGemsBlock() {
  const Ref<GameManager> manager = GameManager::Instance();
  // Does nothing without a gem bar or when the block is already lifted, so repeated calls don't
  // set the bar up again.
  if (!manager || !manager->gemRushBar || !manager->gemRushBar->blockGemsTimer) return;
  // Cleared before Setup, so that the bar is set up with the block already gone.
  manager->gemRushBar->blockGemsTimer = false;
  manager->gemRushBar->Setup(true);
}

void UIEventPopup::OnDisable() {
  openBtn->interactable = true;
  // After a claim the last icon lifts the block instead, so the gem bar waits until the flight is
  // over.
  if (!eventsManager->isActivatedCurrentEvent()) LiftGemsBlock();
}

}  // namespace rimshot
