/*
 * Gives each ad kind a view of its own fields in the shared AdsState. The slot holds references,
 * so its const methods still write through to that state.
 */
#include "publisher_sdk/ads/ads_state.h"

#include <fmt/core.h>

namespace rimshot {

AdSlot AdSlot::Of(AdKind kind) {
  AdsState& ads = Ads();
  if (kind == AdKind::Rewarded) {
    return {kind,
            "rewarded",
            ads.rewardedAdUnitId,
            ads.hasRewardedCachedStatus,
            ads.shouldFetchRewarded,
            ads.lastRewardedFetchAt};
  }
  return {kind,
          "interstitial",
          ads.interstitialAdUnitId,
          ads.hasInterstitialCachedStatus,
          ads.shouldFetchIntersitital,
          ads.lastIntersititalFetchAt};
}

std::string AdSlot::EventName(std::string_view suffix) const { return fmt::format("{}_{}", name, suffix); }

std::string AdSlot::Normalised(const PlaceName& place) const {
  // A null place under the interstitial slot is reported as "ad_interstitial_null", and an empty
  // one as "ad_interstitial_empty".
  return place && !place->empty() ? *place : "ad_" + EventName(place ? "empty" : "null");
}

void AdSlot::WantLoad() const {
  shouldFetch = true;
  cachedStatus = IsReady();
}

void AdSlot::Load() const {
  Global<AdMediation>().Load(kind, unitId);
  // Only raises the flag: an ad that is not ready yet leaves the earlier status alone.
  if (IsReady()) cachedStatus = true;
}

}  // namespace rimshot
