/*
 * Decides whether an ad may show at a named place, from the place's status and its group's caps in
 * the remote config. shouldSkipPlace is the entry to the rules, and updateImpression feeds them
 * after a watched ad. A check is not a pure question: it may count a request and send events.
 * Period counts live in Storage and are saved; request counts live in the ads state.
 */
#include "publisher_sdk/ads/ads_state.h"
#include "publisher_sdk/config/remote_config_manager.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/startup/storage.h"

namespace rimshot {
namespace {

constexpr int kSecondsBetweenPlaceEvents = 15;
constexpr int kSecondsBetweenCountedRequests = 2;  // so that a check polled every frame counts once

struct Verdict {
  bool skip;
  const char* event = nullptr;
};

// With force_impression_every at 3 and a fresh count, requests at 10, 12 and 14 s count 1, 2 and
// 3, and the third is forced. A poll at 15 s adds nothing and is still forced. Below 1 the rule is
// off.
bool CountTowardsForcedAd(const RemoteConfigAdsGroup& group, Timestamp now) {
  if (group.force_impression_every < 1) return false;
  int& count = Ads().placeRequests[group.group];
  Timestamp& last = Ads().placeLastRequest[group.group];
  if (now - last >= kSecondsBetweenCountedRequests) {
    ++count;
    last = now;
  }
  return count % group.force_impression_every == 0;
}

// A count whose period has ended is ignored here; updateImpression resets it at the next watched
// ad.
bool PeriodIsFull(const RemoteConfigAdsGroup& group, Timestamp now) {
  Storage& storage = Storage::instance();
  return group.skip_period_duration >= 1 && storage.adsGroupPeriodEnds[group.group] >= now &&
         storage.adsGroupPeriodImpressions[group.group] >= group.skip_period_limit;
}

// The order sets the priority: the quiet time after start beats a forced ad, and a forced ad beats
// the remaining caps. Bounds are inclusive: with skip_after_interstitial at 30 and an ad at 100,
// 130 is refused and 131 passes.
Verdict ApplyCaps(const RemoteConfigAdsGroup& group) {
  const AdsState& ads = Ads();
  const Timestamp now = Utils::currentTimestamp();
  if (now - ads.startedAt <= group.skip_after_start) return {true, "ads_skip_start"};
  if (CountTowardsForcedAd(group, now)) return {false, "ads_force_impression"};
  if (now - ads.lastIntersititalShowedAt <= group.skip_after_interstitial) return {true, "ads_skip"};
  if (now - ads.lastRewardedShowedAt <= group.skip_after_rewarded) return {true, "ads_skip"};
  if (PeriodIsFull(group, now)) return {true, "ads_skip_period"};
  return {false};
}

// An unlisted rewarded place is allowed outright, while an unlisted interstitial goes through the
// caps of the group "default".
RemoteConfigAdsPlace PlaceOrDefault(const std::string& place, bool isRewarded) {
  if (const auto* record = PyxKit::remoteConfig().findAdsPlace(place)) return *record;
  AdsManager::trackPlaceEvent(place, "ads_place_not_found");
  return {place, "default", isRewarded ? "always" : "skip", isRewarded ? "rewarded" : "interstitial"};
}

}  // namespace

bool AdsManager::isInterstitialAvailable(const PlaceName& place) {
  const AdSlot slot = AdSlot::Of(AdKind::Interstitial);
  // The loaded flag is tested last, so a request counts even when no ad is ready.
  return Ads().initialized && !shouldSkipPlace(slot.Normalised(place), false) && slot.cachedStatus;
}

bool AdsManager::isRewardedAvailable(const PlaceName& place) {
  const AdSlot slot = AdSlot::Of(AdKind::Rewarded);
  const std::string name = slot.Normalised(place);
  if (!Ads().initialized || shouldSkipPlace(name, true)) return false;
  if (!slot.cachedStatus) trackPlaceEvent(name, "rewarded_not_loaded");
  return slot.cachedStatus;
}

bool AdsManager::shouldSkipPlace(const std::string& place, bool isRewarded) {
  if (!RemoteConfigManager::initialized()) return false;
  const RemoteConfigAdsPlace record = PlaceOrDefault(place, isRewarded);
  if (record.status == "off") trackPlaceEvent(place, "ads_off");
  // "always" shows, "skip" goes on to the caps, and any other status, "off" included, refuses.
  if (record.status != "skip") return record.status != "always";

  const RemoteConfigAdsGroup* group = PyxKit::remoteConfig().findAdsGroup(record.group);
  if (!group) {
    trackPlaceEvent(record.group, "ads_group_not_found");
    return true;
  }
  const Verdict verdict = ApplyCaps(*group);
  if (verdict.event) trackPlaceEvent(place, verdict.event);
  return verdict.skip;
}

void AdsManager::trackPlaceEvent(const PlaceName& place, const std::string& eventName) {
  const std::string name = place.value_or("null");
  const Timestamp now = Utils::currentTimestamp();
  Timestamp& last = Ads().placesLastEvent[name + "_" + eventName];
  if (now - last < kSecondsBetweenPlaceEvents) return;
  // Set on sending alone, so muted repeats do not prolong the silence: after an event at 100, the
  // next can go at 115.
  last = now;
  PyxKit::trackEvent(eventName, name);
}

void AdsManager::updateImpression(const std::string& place) {
  const RemoteConfigAdsPlace* record = PyxKit::remoteConfig().findAdsPlace(place);
  const RemoteConfigAdsGroup* group = record ? PyxKit::remoteConfig().findAdsGroup(record->group) : nullptr;
  if (!group) return;
  // A watched ad starts the count towards the next forced one afresh.
  Ads().placeRequests[group->group] = 0;

  Storage& storage = Storage::instance();
  Timestamp& periodEnd = storage.adsGroupPeriodEnds[group->group];
  int& watched = storage.adsGroupPeriodImpressions[group->group];
  // A period opens with the first ad watched after the last one ended. With a duration of 600, an
  // ad at 1000 sets the end to 1600; one at 1600 still counts there, and one at 1601 opens a new
  // period.
  if (const Timestamp now = Utils::currentTimestamp(); periodEnd < now) {
    periodEnd = now + group->skip_period_duration;
    watched = 0;
  }
  ++watched;
  storage.save();
}

}  // namespace rimshot
