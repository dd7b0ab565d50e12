#pragma once

#include <map>
#include <string>

#include "engine/core/global.h"
#include "publisher_sdk/ads/ad_mediation.h"
#include "publisher_sdk/ads/ads_manager.h"
#include "publisher_sdk/utils.h"

namespace rimshot {

/// What the parts of `AdsManager` share, for one run. Private to them and their tests.
struct AdsState : Object {
  static constexpr float kRestingDelay = 0.5f;

  bool mediationStarted = false;
  bool initialized = false;
  bool awaitingConsent = false;
  Timestamp startedAt = 0;
  std::string bannerAdUnitId, interstitialAdUnitId, rewardedAdUnitId;

  // Capping. The first two maps go by group, the third by place and event.
  Timestamp lastIntersititalShowedAt = 0, lastRewardedShowedAt = 0;
  std::map<std::string, int> placeRequests;
  std::map<std::string, Timestamp> placeLastRequest, placesLastEvent;

  // Loading.
  bool hasInterstitialCachedStatus = false, hasRewardedCachedStatus = false;
  bool shouldFetchIntersitital = false, shouldFetchRewarded = false;
  Timestamp lastIntersititalFetchAt = 0, lastRewardedFetchAt = 0;
  float delayValue = kRestingDelay;  // seconds between two passes of the fetch loop
  int m_pow = 2;
  float m_maxDelayMilliseconds = 10;  // seconds, despite the name
  bool isMaxDelayAchieved = false;

  // The ad on the screen.
  std::string lastIntersititalPlace, lastRewardedPlace;
  Callback<> interstitialCallback;
  Callback<bool> rewardedCallback;
  bool wasRewarded = false;

  // The banner.
  bool shouldShowBannerAfterInit = false;
  bool bannerWasCreated = false;
  bool bannerIsShowing = false;
  float bannerLoadDelay = 10;  // seconds of game time since launch
};

inline AdsState& Ads() { return Global<AdsState>(); }

/// One kind of full-screen ad's share of the state, so that what both kinds do is written once.
struct AdSlot {
  static AdSlot Of(AdKind kind);

  /// "interstitial_fetch" for "fetch", say.
  std::string EventName(std::string_view suffix) const;
  /// Gives a missing or empty place a name to report.
  std::string Normalised(const PlaceName& place) const;

  bool IsReady() const { return Global<AdMediation>().IsReady(kind, unitId); }
  void WantLoad() const;
  void Load() const;

  AdKind kind;
  const char* name;
  const std::string& unitId;
  bool& cachedStatus;
  bool& shouldFetch;
  Timestamp& lastFetchAt;
};

}  // namespace rimshot
