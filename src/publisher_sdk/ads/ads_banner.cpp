/*
 * Shows and hides the banner, and keeps a request that comes too early. showBanner notes such a
 * request in a flag; ShowDeferredBanner, run at the end of start-up, waits for the load delay and
 * the rating popup and then honours it. hideBanner withdraws it.
 */
#include "engine/core/time.h"
#include "publisher_sdk/ads/ads_state.h"
#include "publisher_sdk/ads/pyx_kit_banner.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/startup/storage.h"

namespace rimshot {
namespace {

bool LoadDelayIsOver() { return Time::Now() >= Ads().bannerLoadDelay; }

}  // namespace

void AdsManager::showBanner() {
  AdsState& ads = Ads();
  if (!ads.initialized || !LoadDelayIsOver()) {
    ads.shouldShowBannerAfterInit = true;
    return;
  }
  if (PyxKit::remoteConfig().ads_settings.banner_disabled == 1 || ads.bannerAdUnitId.empty()) return;

  AdMediation& mediation = Global<AdMediation>();
  // The banner is created once and then shown and hidden; the exchange tests and sets the flag in
  // one step.
  if (!std::exchange(ads.bannerWasCreated, true)) {
    mediation.CreateBanner(ads.bannerAdUnitId);
    mediation.SetBannerBackgroundColor(ads.bannerAdUnitId, kWhite);
  }
  if (std::exchange(ads.bannerIsShowing, true)) return;
  PyxKitDebug::Log("Showing banner for unit " + ads.bannerAdUnitId);
  mediation.ShowBanner(ads.bannerAdUnitId);
}

void AdsManager::hideBanner() {
  AdsState& ads = Ads();
  // Cleared even when no banner shows, so that a waiting request does not bring one up later.
  ads.shouldShowBannerAfterInit = false;
  if (!std::exchange(ads.bannerIsShowing, false)) return;
  Global<AdMediation>().HideBanner(ads.bannerAdUnitId);
  PyxKitBanner::Hide();
}

Routine AdsManager::ShowDeferredBanner() {
  if (!Ads().shouldShowBannerAfterInit) co_return;
  co_await Until([] { return LoadDelayIsOver() && Storage::instance().rateAppPopupWasShowed; });
  // Asked again, as hideBanner may have run during the wait.
  if (Ads().shouldShowBannerAfterInit) showBanner();
}

void AdsManager::OnBannerLoaded() {
  // The library does not tell the banner's height, so the strip is as high as its padding.
  if (Ads().bannerIsShowing) PyxKitBanner::Show(0);
}

}  // namespace rimshot
