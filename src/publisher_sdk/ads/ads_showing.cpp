/*
 * Shows full-screen ads and follows them through the library's notices until they close. The show
 * methods check the rules, store the caller's handler and the place in the ads state, and start
 * the ad. The notice handlers read both back later, record the watched ad for the caps, ask for
 * the next load and release the handler. One handler is held for each kind of ad.
 */
#include "engine/core/log.h"
#include "publisher_sdk/ads/ads_state.h"
#include "publisher_sdk/ads/impression_log_manager.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/pyx_kit.h"

namespace rimshot {
namespace {

using What = AdNotice::What;

/// The handler is taken out first, since it may ask for the next ad; and its failure must not stop the
/// reload.
template <class... Args>
void Release(Callback<Args...>& handler, Args... arguments) {
  Guarded("ad handler", [&] { std::exchange(handler, {})(arguments...); });
}

// The event carries the seconds since the last fetch. The loop's delay is reset whichever kind has
// loaded.
void OnLoaded(const AdSlot& slot, std::string_view debugLine) {
  slot.cachedStatus = true;
  PyxKit::trackEvent(slot.EventName("loaded"),
                     static_cast<int>(Utils::currentTimestamp() - slot.lastFetchAt));
  PyxKitDebug::Log(debugLine);
  AdsManager::CleanDelayValue();
}

// Serves failed loads and failed displays alike; OnLoadFailed adds the longer pause, which a
// failed display does not cause.
void OnFailed(const AdSlot& slot, const AdNotice& notice) {
  PyxKit::trackEvent(slot.EventName("error"), std::to_string(notice.errorCode));
  slot.WantLoad();
}

void OnLoadFailed(const AdSlot& slot, const AdNotice& notice, std::string_view debugLine) {
  OnFailed(slot, notice);
  PyxKitDebug::Log(debugLine);
  AdsManager::IncrementDelayValue();
}

// showedAt is a reference into the ads state, so writing it starts the wait that ApplyCaps
// enforces after an ad of this kind.
void RecordWatched(const char* type, const std::string& place, Timestamp& showedAt) {
  showedAt = Utils::currentTimestamp();
  AdsManager::saveNewImpression(type, showedAt, "");
  AdsManager::updateImpression(place);
}

void OnInterstitialNotice(const AdNotice& notice) {
  AdsState& ads = Ads();
  const AdSlot slot = AdSlot::Of(AdKind::Interstitial);
  switch (notice.what) {
    case What::Loaded: return OnLoaded(slot, "AdsManager.onInterstitialLoadedEvent");
    case What::LoadFailed: return OnLoadFailed(slot, notice, "AdsManager.onInterstitialFailedEvent");
    case What::DisplayFailed:
      OnFailed(slot, notice);
      Log::Info("AdsManager.OnInterstitialShowFailed");
      // The ad never showed, so nothing is recorded against the caps, yet the caller still hears
      // that it is over.
      return Release(ads.interstitialCallback);
    case What::Hidden:
      PyxKitDebug::Log("AdsManager.OnInterstitialDismissed");
      PyxKit::trackEvent("interstitial_imp");
      // An interstitial counts as watched when it closes; a rewarded ad counts when its reward
      // arrives.
      RecordWatched("i", ads.lastIntersititalPlace, ads.lastIntersititalShowedAt);
      // The next ad is asked for before the caller's code runs.
      slot.WantLoad();
      Release(ads.interstitialCallback);
      return PyxKit::trackEvent("interstitial_close", notice.unitId);
    default: return;
  }
}

void OnRewardedNotice(const AdNotice& notice) {
  AdsState& ads = Ads();
  const AdSlot slot = AdSlot::Of(AdKind::Rewarded);
  switch (notice.what) {
    case What::Loaded: return OnLoaded(slot, "AdsManager.OnRewardedLoadedEvent");
    case What::LoadFailed: return OnLoadFailed(slot, notice, "AdsManager.OnRewardedFailedEvent");
    case What::DisplayFailed:
      OnFailed(slot, notice);
      Log::Info("AdsManager.OnRewardedShowFailed");
      // A failed display earns no reward.
      return Release(ads.rewardedCallback, false);
    case What::Displayed: return;
    case What::Clicked: return PyxKit::trackEvent("rewarded_click", notice.unitId);
    case What::RewardReceived:
      // Kept until the ad is hidden, when the handler is told. A reward notice followed by Hidden
      // gives true; Hidden alone gives false.
      ads.wasRewarded = true;
      return RecordWatched("r", ads.lastRewardedPlace, ads.lastRewardedShowedAt);
    case What::Hidden:
      PyxKitDebug::Log("AdsManager.OnRewardedClosedEvent");
      PyxKit::trackEvent("rewarded_imp");
      Release(ads.rewardedCallback, ads.wasRewarded);
      slot.WantLoad();
      return PyxKit::trackEvent("rewarded_close", notice.unitId);
  }
}

// The start-up test comes first, so a call before initialisation neither counts a request nor
// sends place events. A place that passes the rules but has no ad ready asks for a load, so that a
// later try may succeed.
bool MayShowRewarded(const AdSlot& slot, const std::string& place) {
  if (!Ads().initialized) {
    PyxKit::trackEvent("rewarded_error", "showRewarded: Not initialized.");
    return false;
  }
  if (AdsManager::shouldSkipPlace(place, true)) return false;
  if (slot.IsReady()) return true;
  PyxKit::trackEvent("rewarded_error", "showRewarded: NotLoaded.");
  slot.WantLoad();
  return false;
}

void Show(const AdSlot& slot, const std::string& place) {
  AdsManager::trackPlaceEvent(place, slot.EventName("tag"));
  // The loaded ad is used up by showing. FetchIfWanted loads nothing while this flag is true, so
  // leaving it set would block the next load.
  slot.cachedStatus = false;
  Global<AdMediation>().Show(slot.kind, slot.unitId);
}

}  // namespace

bool AdsManager::showInterstitial(const PlaceName& place, Callback<> onCloseCallback) {
  if (!Ads().initialized) return false;
  const AdSlot slot = AdSlot::Of(AdKind::Interstitial);
  const std::string name = slot.Normalised(place);
  PyxKitDebug::Log("Showing Interstitial");
  // The rules run before the readiness test, so the request counts even if no ad is loaded.
  if (shouldSkipPlace(name, false)) return false;
  if (!slot.IsReady()) {
    trackPlaceEvent(name, "interstitial_not_loaded");
    return false;
  }
  // Handler and place are stored before Show, because the notices that follow read them.
  Ads().interstitialCallback = std::move(onCloseCallback);
  Ads().lastIntersititalPlace = name;
  Show(slot, name);
  return true;
}

void AdsManager::showRewarded(const PlaceName& place, Callback<bool> onCloseCallback) {
  const AdSlot slot = AdSlot::Of(AdKind::Rewarded);
  const std::string name = slot.Normalised(place);
  // The handler has not been stored yet, so a refusal leaves the one of an earlier ad in place.
  if (!MayShowRewarded(slot, name)) return onCloseCallback(false);
  Ads().rewardedCallback = std::move(onCloseCallback);
  Ads().lastRewardedPlace = name;
  // Cleared for each ad; otherwise the reward of the previous one would be reported for this one
  // too.
  Ads().wasRewarded = false;
  Show(slot, name);
}

void AdsManager::saveNewImpression(const std::string& type, Timestamp time,
                                   const std::optional<std::string>& extra) {
  ImpressionLogManager::Instance().SaveNewImpression({type, time}, extra);
}

// Must run before the library loads anything, as loaded flags, retries and handlers all depend on
// these notices. Banner notices other than Loaded are ignored.
void AdsManager::SubscribeToNotices() {
  Global<AdMediation>().notified.Subscribe(Ads(), [](const AdNotice& notice) {
    if (notice.kind == AdKind::Interstitial) OnInterstitialNotice(notice);
    if (notice.kind == AdKind::Rewarded) OnRewardedNotice(notice);
    if (notice.kind == AdKind::Banner && notice.what == What::Loaded) OnBannerLoaded();
  });
}

}  // namespace rimshot
