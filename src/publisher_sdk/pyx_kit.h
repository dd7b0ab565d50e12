#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "publisher_sdk/analytics/analytics_event.h"
#include "publisher_sdk/config/remote_config.h"
#include "publisher_sdk/startup/runtime_info.h"

namespace rimshot {

/// The options that the SDK starts with.
struct PyxKitConfig {
  std::string appKey;
  // Each of these that is not empty replaces the remote unit id.
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string attributionApiKey;
  PyxKitLanguage overrideSystemLanguage = PyxKitLanguage::English;
  int overrideAnalyticSegment = -1;  // 0 or more replaces the remote segment
};

/// The publisher SDK's face, and the component on which its routines run. All of `AnalyticsEvent` is part of
/// that face. Before `init` it has the default configuration, no ads, and drops events.
class PyxKit : public Behaviour, public AnalyticsEvent {
 public:
  enum class InitState { None, Platform, RemoteConfig, IDFA, Gdpr, Done };

  static constexpr int version = 2021011100;
  static int GetVersion() { return version; }

  /// Loads the local configuration now, and starts everything else. The outside libraries must be provided.
  static void init(const PyxKitConfig& withConfig);
  /// Start-up is over. It waits for the download, but not for consent or ads.
  static bool isInitialized() { return initState() == InitState::Done; }
  static InitState initState();
  static float initializedProgress();
  static PyxKit* instance();

  static const PyxKitConfig& config();
  static const RuntimeInfo& runtimeInfo();
  /// Replaced during start-up, so keep no reference from before `isInitialized`.
  static rimshot::RemoteConfig& remoteConfig();
  static PyxKitGameConfig& gameConfig() { return remoteConfig().game_settings; }

  static void showBanner();
  static void hideBanner();

  // See `AdsManager`.
  static bool isInterstitialAvailable(const std::optional<std::string>& place);
  static bool isRewardedAvailable(const std::optional<std::string>& place);
  static bool showInterstitial(const std::optional<std::string>& place, Callback<> onCloseCallback = {});
  static void showRewarded(const std::optional<std::string>& place, Callback<bool> onCloseCallback = {});

  static std::optional<bool> isGdprApplicable();
  /// Records that the player has accepted the terms just now.
  static void grantGdprConsent();
  static void revokeGdprConsent();

  // Between them, these two return true once per install. Only the first shows a dialog itself.
  static bool showRateAppPopup();
  static bool showCustomRateAppPopup();

  /// Passed on only when neither is empty.
  static void setCrashlyticsParam(Name name, Name value);

  static std::string getLocalizedString(std::string_view key, const MessageValues& values = {});
  static std::pair<std::string, bool> getLocalizedTuple(std::string_view key,
                                                        const MessageValues& values = {});
  static bool hasLocalizedMessage(std::string_view key);
  static void changeLanguage(PyxKitLanguage language);

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  Routine initRoutine();
  void AdvanceStartUp();
  void StartAdsAndAnalytics();
  void StartBackgroundServices();
};

}  // namespace rimshot
