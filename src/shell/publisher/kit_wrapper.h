#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace rimshot {

/// The game's one way to the publisher SDK's events, ads, rate dialogs, consent and texts.
class KitWrapper {
 public:
  static void TrackEvent(std::string_view name, int param1 = 0, int param2 = 0);
  static void TrackEvent(std::string_view name, std::string_view param);
  static void TrackLevelStarted(int level);
  static void TrackLevelCompleted(int level, int score);
  static void TrackLevelFailed(int level, int score);

  /// False when no ad shows, and then the handler is never called.
  static bool ShowInterstitial(const std::string& place, Callback<> onCloseCallback = {});
  /// The handler hears whether the reward was earned; at once, when no ad shows:
  /// `ShowRewarded("ad_rewarded_revive", {*this, [this](bool earned) { ... }})`.
  static void ShowRewarded(const std::string& place, Callback<bool> onCloseCallback = {});
  static bool isRewardedAvailable(const std::string& place);
  static bool isInterstitialAvailable(const std::string& place);
  static void ShowBanner();

  // Between them, these two return true once per install.
  static bool ShowRateApp();
  static bool ShowCustomRateApp();

  static bool isGdprApplicable();
  static void RevokeGdprConsent();

  static std::string GetLocalizedString(std::string_view key);
  static bool HasLocalizedString(std::string_view key);
  /// In the document's order, repeats included.
  static std::vector<std::string> GetLocalizeKeys();

  // The place last asked for, until its ad has closed.
  static const std::string& rewardedWatching();
  static const std::string& interstitialWatching();
};

}  // namespace rimshot
