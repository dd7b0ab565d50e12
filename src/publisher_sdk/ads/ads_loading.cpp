/*
 * Brings the mediation library up and keeps full-screen ads loaded. initRoutine goes through unit
 * ids, the connection check, consent and the library's start, then asks for the first ads.
 * fetchRoutine is the endless loop that turns such wishes into loads. Its pause is shared by both
 * kinds of ad: failed loads lengthen it through IncrementDelayValue, and a successful one resets
 * it through CleanDelayValue.
 */
#include "publisher_sdk/ads/ads_state.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/startup/internet_reachability_service.h"
#include "publisher_sdk/startup/storage.h"

namespace rimshot {
namespace {

constexpr float kBackOffStep = 0.25f;  // seconds

void ChooseUnitIds() {
  // An id set in the app's own config wins; the remote one fills in for an empty one.
  const auto either = [](const std::string& own, const std::string& remote) {
    return own.empty() ? remote : own;
  };
  const PyxKitConfig& options = PyxKit::config();
  const RemoteConfigAdsSettings& remote = PyxKit::remoteConfig().ads_settings;
  Ads().bannerAdUnitId = either(options.bannerAdUnitId, remote.maxsdk_banner_id);
  Ads().interstitialAdUnitId = either(options.interstitialAdUnitId, remote.maxsdk_interstitial_id);
  Ads().rewardedAdUnitId = either(options.rewardedAdUnitId, remote.maxsdk_rewarded_id);
}

void StartMediation() {
  AdMediation& mediation = Global<AdMediation>();
  // Subscribed before Start, so that the signal cannot be missed; initRoutine waits for the flag
  // set here.
  mediation.started.Subscribe(Ads(), [&mediation] {
    Ads().mediationStarted = true;
    if (Storage::instance().consetWasGranted) mediation.SetUserConsent(true);
  });
  PyxKit::setCrashlyticsParam("mediation", mediation.Name());
  PyxKit::setCrashlyticsParam(mediation.Name() + "_version", mediation.Version());
  mediation.SetSdkKey(PyxKit::remoteConfig().ads_settings.maxsdk_key);
  mediation.SetUserId(PyxKit::runtimeInfo().idfv);
  mediation.Start();
}

// Renews the wish for an ad when a load has brought nothing for too long. With a limit of 60 and a
// fetch at 100, it acts from 161 on. Zero or less turns it off.
void Watch(const AdSlot& slot, int watchdogSeconds, Timestamp now) {
  if (watchdogSeconds <= 0 || slot.cachedStatus || now - slot.lastFetchAt <= watchdogSeconds) return;
  PyxKit::trackEvent(slot.EventName("watchdog"));
  slot.shouldFetch = true;
}

void FetchIfWanted(const AdSlot& slot, Timestamp now) {
  // One load a second at most. A clock that was set back must not stop them until it has caught up.
  if (!slot.shouldFetch || now == slot.lastFetchAt) return;
  PyxKit::trackEvent(slot.EventName("fetch"));
  slot.lastFetchAt = now;
  // The wish is dropped even if an ad is already loaded and no load follows.
  slot.shouldFetch = false;
  if (!slot.cachedStatus) slot.Load();
}

}  // namespace

Routine AdsManager::initRoutine() {
  ChooseUnitIds();
  co_await Until(InternetReachabilityService::IsInternetStatusChecked);
  co_await PassConsentGate();
  // The handlers must be in place before the library starts and can report anything.
  SubscribeToNotices();
  StartMediation();
  co_await Until([] { return Ads().mediationStarted; });
  // The quiet time after start is measured from here, not from the app's launch, so waiting for
  // consent does not use it up.
  Ads().startedAt = Utils::currentTimestamp();
  co_await initAfterGdprRoutine();
}

Routine AdsManager::initAfterGdprRoutine() {
  // Set before the deferred banner is tried, as showBanner would otherwise put it off again.
  Ads().initialized = true;
  fetchInterstitial();
  fetchRewarded();
  co_await ShowDeferredBanner();
}

Routine AdsManager::fetchRoutine() {
  const AdSlot interstitial = AdSlot::Of(AdKind::Interstitial);
  const AdSlot rewarded = AdSlot::Of(AdKind::Rewarded);
  for (;;) {
    const Timestamp now = Utils::currentTimestamp();
    Watch(interstitial, PyxKit::remoteConfig().ads_settings.watchdog_interstitial, now);
    Watch(rewarded, PyxKit::remoteConfig().ads_settings.watchdog_rewarded, now);
    FetchIfWanted(interstitial, now);
    FetchIfWanted(rewarded, now);
    co_await RealSeconds{Ads().delayValue};
  }
}

void AdsManager::fetchInterstitial() { AdSlot::Of(AdKind::Interstitial).WantLoad(); }
void AdsManager::fetchRewarded() { AdSlot::Of(AdKind::Rewarded).WantLoad(); }
// Loads at once, past the loop with its pause and its limit of one load a second.
void AdsManager::fetchInterstitialCall() { AdSlot::Of(AdKind::Interstitial).Load(); }
void AdsManager::fetchRewardedCall() { AdSlot::Of(AdKind::Rewarded).Load(); }

// The cached answer is the flag that the notices keep; the other asks the slot directly.
bool AdsManager::hasInterstitial(bool useCachedStatus) {
  return useCachedStatus ? Ads().hasInterstitialCachedStatus : AdSlot::Of(AdKind::Interstitial).IsReady();
}

bool AdsManager::hasRewarded(bool useCachedStatus) {
  return useCachedStatus ? Ads().hasRewardedCachedStatus : AdSlot::Of(AdKind::Rewarded).IsReady();
}

// From the reset state, failures in a row give 0.25, 0.75, 1.75 and 3.75 s, up to the maximum,
// which is taken in seconds here. Once that is reached the doubling stops, so m_pow cannot grow
// until it overflows.
void AdsManager::IncrementDelayValue() {
  AdsState& ads = Ads();
  if (!ads.isMaxDelayAchieved) ads.m_pow *= 2;
  const float wanted = static_cast<float>(ads.m_pow - 1) * kBackOffStep;
  ads.isMaxDelayAchieved = wanted >= ads.m_maxDelayMilliseconds;
  ads.delayValue = std::min(wanted, ads.m_maxDelayMilliseconds);
  PyxKitDebug::LogFormat("AdsManager IncrementDelayValue {}", ads.delayValue);
}

void AdsManager::CleanDelayValue() {
  AdsState& ads = Ads();
  ads.delayValue = AdsState::kRestingDelay;
  ads.isMaxDelayAchieved = false;
  ads.m_pow = 1;
  PyxKitDebug::LogFormat("AdsManager CleanDelayValue {}", ads.delayValue);
}

}  // namespace rimshot
