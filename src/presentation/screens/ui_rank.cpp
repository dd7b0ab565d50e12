/*
 * Draws the player's rank and plays a claim as a star that flies into the rank chain. `UpdateUI`
 * either draws the panel at once or, when old values are waiting, only notes where the star must
 * go; the `OnFlyStar` signal then leads to `FlyStar`, which sends a copy of the star through
 * `MissionFlyTweener`. Its landing fills the chain element and, on a promotion, flashes the
 * outline and emits `OnRankUpdate`. The signals declared here live in one global struct, so
 * senders and listeners need no pointer to each other.
 */
#include "presentation/screens/ui_rank.h"

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "presentation/screens/mission_popup.h"
#include "presentation/widgets/ui_button.h"
#include "progression/missions/missions_match.h"
#include "progression/missions/rank_model.h"
#include "shell/localization/localize_manager.h"

namespace rimshot {
namespace {

constexpr float kLandingScale = 0.8f, kLandingSeconds = 0.7f;
constexpr float kFlashSeconds = 0.2f, kFlashHold = 1;
constexpr float kPromotionBlock = 2;  // seconds without touches while a promotion shows

struct RankScreenEvents {
  Signal<> rankUpdate, clearOldRank, notifyActive;
};

RankScreenEvents& Events() { return Global<RankScreenEvents>(); }

}  // namespace

void UIRankImage::Describe(Type<UIRankImage>& type) {
  type.Field("_bg", &UIRankImage::_bg);
  type.Field("_icon", &UIRankImage::_icon, Required);
}

// A null `bg` hides the background, so nothing of an earlier rank stays behind the new icon.
void UIRankImage::FillImages(Sprite* bg, Sprite* icon) {
  if (_bg) {
    _bg->sprite = bg;
    _bg->SetActive(bg != nullptr);
  }
  _icon->sprite = icon;
}

// The flight.

void MissionFlyTweener::Describe(Type<MissionFlyTweener>& type) {
  type.Field("_newRankEffect", &MissionFlyTweener::_newRankEffect, Required);
  type.Field("_rankOutline", &MissionFlyTweener::_rankOutline, Required);
}

Signal<>& MissionFlyTweener::OnRankUpdate() { return Events().rankUpdate; }

// Read before a flash can tint the outline, as the flash has to return to this colour.
void MissionFlyTweener::Awake() { col0 = _rankOutline->color; }

void MissionFlyTweener::FlyFromTo(RectTransform& startP, RectTransform& endP, UIElement& endElement,
                                  const ElementImgContainer& imgContainer, bool newRank) {
  // `startP` is destroyed on landing, so callers pass an object they can spare. `imgContainer` is
  // captured by value because the flight outlasts this call; `endP` and `endElement` are captured
  // by reference and have to exist until then.
  FlyTweener::FlyFromTo(startP, endP,
                        {endElement, [this, &startP, &endP, &endElement, imgContainer, newRank] {
                           Destroy(&startP.object());
                           Arrive(endP, endElement, imgContainer, newRank);
                         }});
}

void MissionFlyTweener::Arrive(RectTransform& endP, UIElement& endElement,
                               const ElementImgContainer& imgContainer, bool newRank) {
  endElement.ActivateEffect();
  // A tween left from an earlier landing would go on writing the scale, so it is ended before the
  // new one starts.
  KillTweens(endP);
  endP.SetLocalScale(endP.LocalScale() * kLandingScale);
  TweenScale(endP, 1.f, kLandingSeconds).Eased(Ease::OutElastic);
  endElement.FillUI(imgContainer);
  if (!newRank) return;
  TweenColor(*_rankOutline, kWhite, kFlashSeconds);
  // Runs one second after the landing. The fade to white is completed before the fade back starts,
  // so that the two do not pull at the same colour. Listeners of `OnRankUpdate` are called only
  // now, not at the landing.
  SingletonTimer::AddTimer(kFlashHold, {*this, [this] {
                                          CompleteTweens(*_rankOutline);
                                          TweenColor(*_rankOutline, col0, kFlashSeconds);
                                          OnRankUpdate().Emit();
                                          _newRankEffect->Play();
                                        }});
}

// The panel.

void UIRank::Describe(Type<UIRank>& type) {
  type.Field("_uiRankImg", &UIRank::_uiRankImg, Required);
  type.Field("_uiRankImg2", &UIRank::_uiRankImg2, Required);
  type.Field("_rankText", &UIRank::_rankText, Required);
  type.Field("_rankDescription", &UIRank::_rankDescription, Required);
  type.Field("_flyTweener", &UIRank::_flyTweener, Required);
  type.Field("_chain", &UIRank::_chain, Required);
  type.Field("blocker", &UIRank::blocker, Required);
}

Signal<>& UIRank::OnClearOldRank() { return Events().clearOldRank; }

// Listens only while the panel is enabled; a signal emitted while it is off starts no flight here.
void UIRank::OnEnable() {
  Completed::OnFlyStar().Subscribe(*this, [this](RectTransform& star) { FlyStar(star); });
}

void UIRank::OnDisable() {
  Completed::OnFlyStar().Unsubscribe(*this);
  // A pending promotion is dropped with the panel, so the next star does not play it unless
  // `UpdateUI` sets it again.
  _newRank = false;
}

// Old values wait for the star to light them; only a panel with nothing left to show is drawn at once.
void UIRank::UpdateUI(const Rank*, const Rank* currentRank, const RankState& rankState, const Rank* next) {
  if (rankState.HasOldType || rankState.HasOldProgress) {
    _newRank = rankState.HasOldType;
    // Progress counts the lit elements and so is also the index of the next one: with an old
    // progress of 2, elements 0 and 1 are lit and the star flies to 2. Both values are copied
    // before the signal, since a listener may clear them.
    _currentIndex = rankState.OldProgress;
    OnClearOldRank().Emit();
    return;
  }
  _newRank = false;
  _currentIndex = rankState.Progress;
  if (currentRank) Fill(*currentRank, rankState, next);
}

// With a `CompletedValue` of 4 and a `Progress` of 2, elements 0 to 3 are shown, the first two of
// them lit, and further ones are hidden. Without a next rank the chain and the next badge are
// hidden, and the method returns before it would read `next`.
void UIRank::Fill(const Rank& currentRank, const RankState& rankState, const Rank* next) {
  const LocalizeManager& words = *LocalizeManager::Instance();
  _uiRankImg2->FillImages(currentRank.Bg, currentRank.Icon);
  _rankText->text = fmt::format("{} {}", words.GetValue("rank"), static_cast<int>(currentRank.Type));
  _rankDescription->text = words.GetValue(currentRank.rankDescriptionKey);
  _chain->SetActive(next != nullptr);
  _uiRankImg->SetActive(next != nullptr);
  if (!next) return;
  const auto& elements = _chain->_elements;
  for (int index = 0; index < std::ssize(elements); ++index) {
    elements[index]->SetActive(index < currentRank.CompletedValue);
    if (index < currentRank.CompletedValue) _chain->FillElement(index, index < rankState.Progress);
  }
  _uiRankImg->FillImages(next->Bg, next->Icon);
}

void UIRank::FlyStar(RectTransform& startObj) {
  // The index is held within the chain: with 5 elements an index of 5 becomes 4. For an empty
  // chain `last` is -1, and `std::max` lifts it to 0 because `std::clamp` needs an upper bound no
  // lower than the lower one.
  const int last = std::ssize(_chain->_elements) - 1;
  UIElement& element = _chain->GetElementByIndex(std::clamp(_currentIndex, 0, std::max(last, 0)));
  if (_newRank) {
    blocker->SetActive(true);
    // The block ends by time, counted from the start of the flight, and not by the landing.
    SingletonTimer::AddTimer(kPromotionBlock, {*this, [this] { blocker->SetActive(false); }});
  }
  // A copy flies, so that the row keeps its own star for the mission that comes next.
  RectTransform& star = *Instantiate(startObj.object(), startObj.object().Parent()).Get<RectTransform>();
  star.SetPosition(startObj.Position());
  // The index is not advanced here; `UpdateUI` has to set it again before the next star.
  _flyTweener->FlyFromTo(star, element.GetIcon()->rect(), element, _chain->GetOn(), _newRank);
}

// Around the popup.

void UIMenuRank::Describe(Type<UIMenuRank>& type) {
  type.Field("_bg", &UIMenuRank::_bg, Required);
  type.Field("_icon", &UIMenuRank::_icon, Required);
  type.Field("_textClick", &UIMenuRank::_textClick, Required);
}

// Switches the background on whatever the rank, so `FillRank` must come afterwards to hide it
// again below `Rank10`. Returning the badge lets the two be chained in that order.
UIMenuRank& UIMenuRank::SetActive(bool value) {
  _bg->SetActive(value);
  _icon->SetActive(value);
  _textClick->SetActive(value);
  return *this;
}

// Only `Rank10` shows a background here; for other ranks the image is switched off and its sprite
// left alone.
void UIMenuRank::FillRank(const Rank& rank) {
  _icon->sprite = rank.Icon;
  const bool top = rank.Type == RankType::Rank10;
  _bg->SetActive(top);
  if (top) _bg->sprite = rank.Bg;
}

void UIMenuRank::OnEnable() {
  RankModule::OnNew().Subscribe(*this, [this](const Rank& rank) { FillRank(rank); });
}

void UIMenuRank::OnDisable() { RankModule::OnNew().Unsubscribe(*this); }

void MissionBtnNotifyUpdater::Describe(Type<MissionBtnNotifyUpdater>& type) {
  type.Field("_notification", &MissionBtnNotifyUpdater::_notification, Required);
}

Signal<>& MissionBtnNotifyUpdater::OnActive() { return Events().notifyActive; }

void MissionBtnNotifyUpdater::Fill(bool active) {
  const Ref<MissionsMatch> missions = MissionsMatch::Instance();
  // The null test must stay before `IsShowbutton`: with no missions instance the dot is simply
  // off.
  _notification->SetActive(active && missions && missions->IsShowbutton());
}

}  // namespace rimshot
