/*
 * Runs the SDK's start-up as a small state machine, and forwards most other calls to the managers
 * behind it. init loads the local configuration and creates a persistent host object, whose
 * routine calls AdvanceStartUp until the state is Done. On the way it waits for the runtime info
 * and then the remote configuration, since ads, analytics and the background services are started
 * from those. What the static accessors return lives in one global State, so they can be called
 * before init and then give defaults.
 */
#include "publisher_sdk/pyx_kit.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "publisher_sdk/ads/ads_manager.h"
#include "publisher_sdk/ads/impression_log_manager.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/analytics/telemetry.h"
#include "publisher_sdk/attribution/attribution_manager.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/config/remote_config_manager.h"
#include "publisher_sdk/native/native_library.h"
#include "publisher_sdk/promotion/pyx_promo.h"
#include "publisher_sdk/startup/internet_reachability_service.h"
#include "publisher_sdk/startup/persistent_objects.h"
#include "publisher_sdk/startup/pyx_kit_bridje.h"
#include "publisher_sdk/startup/storage.h"

namespace rimshot {
namespace {

constexpr float kSecondsBetweenPasses = 0.1f;

// The remote configuration begins as a default object, not null, because remoteConfig()
// dereferences it without a check and may be called before init.
struct State {
  PyxKitConfig _config;
  RuntimeInfo _runtimeInfo;
  std::shared_ptr<RemoteConfig> _remoteConfig = std::make_shared<RemoteConfig>();
  Ref<PyxKit> instance;
  PyxKit::InitState initState = PyxKit::InitState::None;
};

}  // namespace

void PyxKit::init(const PyxKitConfig& withConfig) {
  PyxKitDebug::ReadDebugFlag();
  State& state = Global<State>();
  // A second call keeps the first configuration and starts nothing; only the debug flag above is
  // read again.
  if (state.initState != InitState::None) return PyxKitDebug::Log("PyxKit init was started earlier.");
  state.initState = InitState::Platform;
  state._config = withConfig;

  ImpressionLogManager::Instance().Init();
  PyxKitBridje::Initialize();
  RemoteConfigManager::initLocal(withConfig.appKey, Global<PublisherSettings>().version);
  // Serves as the configuration until AdvanceStartUp asks the manager again after its routine has
  // finished.
  state._remoteConfig = RemoteConfigManager::config();

  PyxKit& host = CreatePersistent<PyxKit>("[PyxKit]");
  // Set before the routines are started, so that code they run can already use instance().
  state.instance = &host;
  host.StartRoutine(InternetReachabilityService::CheckInternetConnection());
  host.StartRoutine(RuntimeInfoManager::initRoutine());
  host.StartRoutine(host.initRoutine());
  showBanner();
}

// One step at most is taken per pass, and four steps lead from Platform to Done. Even when nothing
// has to be waited for, that means three pauses of 0.1 seconds, so start-up never ends within the
// call to init.
Routine PyxKit::initRoutine() {
  while (!isInitialized()) {
    AdvanceStartUp();
    co_await RealSeconds{kSecondsBetweenPasses};
  }
}

// A state whose data is not there yet logs, returns and is tried again on the next pass. There is
// no time limit here: how long a wait can last is up to the manager that is waited for.
void PyxKit::AdvanceStartUp() {
  State& state = Global<State>();
  switch (state.initState) {
    case InitState::Platform:
      if (!RuntimeInfoManager::initialized()) return PyxKitDebug::Log("Waiting for RuntimeInfoManager");
      // Copied while the state is still Platform, so from RemoteConfig on runtimeInfo() is filled
      // in; before that its fields are empty.
      state._runtimeInfo = RuntimeInfoManager::runtimeInfo();
      state.initState = InitState::RemoteConfig;
      StartRoutine(RemoteConfigManager::initRoutine());
      return;
    case InitState::RemoteConfig:
      if (!RemoteConfigManager::initialized()) return PyxKitDebug::Log("Waiting for RemoteConfigManager");
      state._remoteConfig = RemoteConfigManager::config();
      state.initState = InitState::IDFA;
      return;
    // The state moves on before the work begins, so code called from StartAdsAndAnalytics already
    // sees Gdpr. The same holds for Done in the next case.
    case InitState::IDFA: state.initState = InitState::Gdpr; return StartAdsAndAnalytics();
    case InitState::Gdpr: state.initState = InitState::Done; return StartBackgroundServices();
    case InitState::None:
    case InitState::Done: return;
  }
}

// Reads both the runtime info and the remote configuration, so it must not run before the states
// that wait for them. AnalyticsEvent::init has to stay ahead of the trackEvent calls, as events
// sent too early are dropped.
void PyxKit::StartAdsAndAnalytics() {
  StartRoutine(AdsManager::initRoutine());

  const int segment = remoteConfig().runtime.segment;
  // Segment 0 leaves the version bare and another one is appended to it: version 1.4 in segment 3
  // is reported as 1.4.3.
  const std::string appVersion = runtimeInfo().version + (segment == 0 ? "" : "." + std::to_string(segment));
  AnalyticsEvent::init(config().appKey, std::to_string(version), appVersion,
                       remoteConfig().ads_settings.track_waterfall);
  trackEvent("app_start", version);
  trackEvent("language", runtimeInfo().language);
  trackEvent("velta_engine", "rimshot " + runtimeInfo().version);  // the engine is versioned with the game
  ReportStoredCrashes();
  StartRoutine(ReportPushToken());
}

// isInitialized() is already true here, so everything started below may rely on it. The ads fetch
// begins one pass after AdsManager::initRoutine was started, and does not wait for that routine to
// end.
void PyxKit::StartBackgroundServices() {
  StartRoutine(AdsManager::fetchRoutine());
  StartRoutine(Global<FrameRateReporter>().Run());
  StartRoutine(Global<FrameSpikeCounter>().Run());
  PyxPromo::init();
  Global<NativeLibrary>().pingFacebook();
  Global<NativeLibrary>().updateAmazonMobileAds();
  AttributionManager::RunAttribution();
}

void PyxKit::OnEnable() { Log::Written().Subscribe(*this, PyxKitDebug::LogCallback); }
void PyxKit::OnDisable() { Log::Written().Unsubscribe(*this); }
void PyxKit::OnApplicationPause(bool paused) { AttributionManager::ApplicationPaused(paused); }

void PyxKit::Update() {
  // Frames drawn during start-up are left out, as the routines of both counters start only when
  // the state becomes Done.
  if (!isInitialized()) return;
  Global<FrameRateReporter>().CountFrame();
  Global<FrameSpikeCounter>().CountFrame();
}

PyxKit::InitState PyxKit::initState() { return Global<State>().initState; }
float PyxKit::initializedProgress() {
  // Depends on the order of InitState, where None is 0 and Done is 5: RemoteConfig, as 2, gives
  // 0.4. A new state must be put between those two.
  return static_cast<float>(initState()) / static_cast<float>(InitState::Done);
}
PyxKit* PyxKit::instance() { return Global<State>().instance; }

const PyxKitConfig& PyxKit::config() { return Global<State>()._config; }
const RuntimeInfo& PyxKit::runtimeInfo() { return Global<State>()._runtimeInfo; }
RemoteConfig& PyxKit::remoteConfig() { return *Global<State>()._remoteConfig; }

void PyxKit::showBanner() { AdsManager::showBanner(); }
void PyxKit::hideBanner() { AdsManager::hideBanner(); }

bool PyxKit::isInterstitialAvailable(const PlaceName& place) {
  return AdsManager::isInterstitialAvailable(place);
}
bool PyxKit::isRewardedAvailable(const PlaceName& place) { return AdsManager::isRewardedAvailable(place); }

bool PyxKit::showInterstitial(const PlaceName& place, Callback<> onCloseCallback) {
  return AdsManager::showInterstitial(place, std::move(onCloseCallback));
}

void PyxKit::showRewarded(const PlaceName& place, Callback<bool> onCloseCallback) {
  AdsManager::showRewarded(place, std::move(onCloseCallback));
}

std::optional<bool> PyxKit::isGdprApplicable() { return AdsManager::isGdprApplicable(); }

void PyxKit::grantGdprConsent() {
  trackEvent("gdpr_grant_consent");
  AdsManager::grantGdprConsent();
  AdsManager::RecordAcceptance();
}

void PyxKit::revokeGdprConsent() {
  trackEvent("gdpr_revoke_consent");
  AdsManager::revokeGdprConsent();
}

// Shares one stored flag with showCustomRateAppPopup, so once either of them has returned true,
// both return false.
bool PyxKit::showRateAppPopup() {
  if (!showCustomRateAppPopup()) return false;
  Global<NativeLibrary>().showRateAppPopup();
  return true;
}

bool PyxKit::showCustomRateAppPopup() {
  Storage& storage = Storage::instance();
  // Reads the old flag and sets it in one step, so the file is written only on the first call and
  // later calls end here.
  if (std::exchange(storage.rateAppPopupWasShowed, true)) return false;
  storage.save();
  return true;
}

void PyxKit::setCrashlyticsParam(Name name, Name value) {
  if (!name.empty() && !value.empty()) AnalyticsEvent::setCrashlyticsParam(name, value);
}

std::string PyxKit::getLocalizedString(std::string_view key, const MessageValues& values) {
  return getLocalizedTuple(key, values).first;
}

std::pair<std::string, bool> PyxKit::getLocalizedTuple(std::string_view key, const MessageValues& values) {
  return remoteConfig().getLocalizedMessage(key, values);
}

bool PyxKit::hasLocalizedMessage(std::string_view key) { return remoteConfig().hasLocalizedMessage(key); }
void PyxKit::changeLanguage(PyxKitLanguage language) { remoteConfig().setupLocalization(language); }

}  // namespace rimshot
