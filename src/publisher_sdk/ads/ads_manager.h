#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace rimshot {

/// The name of a place in the game where an ad may show.
using PlaceName = std::optional<std::string>;

/// Drives the mediation library. Its parts are in ads_capping.cpp, ads_loading.cpp, ads_showing.cpp,
/// ads_banner.cpp and consent/ads_consent.cpp, and share `AdsState`.
class AdsManager {
 public:
  // Capping. Each of these runs the placement rules, which send events and count the request.
  static bool isInterstitialAvailable(const PlaceName& place);
  static bool isRewardedAvailable(const PlaceName& place);
  static bool shouldSkipPlace(const std::string& place, bool isRewarded);

  /// At most one event per 15 s for each place and name.
  static void trackPlaceEvent(const PlaceName& place, const std::string& eventName);
  /// Counts a watched ad against the caps of the place's group.
  static void updateImpression(const std::string& place);

  // Start-up and loading.
  static Routine initRoutine();
  static Routine initAfterGdprRoutine();
  static Routine fetchRoutine();
  static void fetchInterstitial();
  static void fetchRewarded();
  static void fetchInterstitialCall();
  static void fetchRewardedCall();
  static bool hasInterstitial(bool useCachedStatus);
  static bool hasRewarded(bool useCachedStatus);
  static void IncrementDelayValue();
  static void CleanDelayValue();

  /// False when no ad shows, and then the handler is never called.
  static bool showInterstitial(const PlaceName& place, Callback<> onCloseCallback);
  /// The handler hears whether the reward was earned; at once, when no ad shows.
  static void showRewarded(const PlaceName& place, Callback<bool> onCloseCallback);
  static void saveNewImpression(const std::string& type, std::int64_t time,
                                const std::optional<std::string>& extra);

  // The banner.
  static void showBanner();
  static void hideBanner();

  // Consent.
  static constexpr char PYXKIT_GDPR_TIMESTAMP[] = "PYXKIT_GDPR_TIMESTAMP";
  static bool isGdprApplicable();
  static bool isNeedToShowGDPRPopUp();
  static void grantGdprConsent();
  static void revokeGdprConsent();
  /// Dates the consent to this moment, and lets a start-up that waits for it go on.
  static void RecordAcceptance();

 private:
  static Routine PassConsentGate();
  static Routine ShowDeferredBanner();
  static void SubscribeToNotices();
  static void OnBannerLoaded();
};

}  // namespace rimshot
