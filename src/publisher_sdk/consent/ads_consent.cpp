#include "engine/core/math.h"
#include "engine/platform/prefs.h"
#include "publisher_sdk/ads/ads_state.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/consent/pyx_kit_ui.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/startup/internet_reachability_service.h"
#include "publisher_sdk/startup/storage.h"

namespace rimshot {
namespace {

// 2020-03-19 12:30 UTC: stands for the time of a consent from before times were stored.
constexpr int _migrateGDPRTimestamp = 1584621000;

const RemoteConfigRuntime& Runtime() { return PyxKit::remoteConfig().runtime; }

void SetConsent(bool granted) {
  Storage::instance().consetWasGranted = granted;
  Storage::instance().save();
  Global<AdMediation>().SetUserConsent(granted);
}

/// Renews a consent that still holds, and otherwise tells whether the player has to be asked.
bool MustAsk() {
  const bool granted = Storage::instance().consetWasGranted;
  if (!InternetReachabilityService::IsReachable()) return Runtime().status == 1 && !granted;

  PyxKitDebug::LogFormat("GDPR timestamp: {}", Runtime().gdpr_applicable);
  if (Runtime().status != 1 || !AdsManager::isGdprApplicable()) return false;
  PyxKitDebug::Log("GDPR status is clear");
  if (AdsManager::isNeedToShowGDPRPopUp() || !granted) return true;
  AdsManager::grantGdprConsent();
  return false;
}

}  // namespace

bool AdsManager::isGdprApplicable() { return Runtime().status != 0 && Runtime().gdpr_applicable != 0; }

bool AdsManager::isNeedToShowGDPRPopUp() {
  if (Prefs::GetInt(PYXKIT_GDPR_TIMESTAMP) == 0 && Storage::instance().consetWasGranted)
    Prefs::SetInt(PYXKIT_GDPR_TIMESTAMP, _migrateGDPRTimestamp);
  return Runtime().gdpr_applicable > Prefs::GetInt(PYXKIT_GDPR_TIMESTAMP);
}

void AdsManager::grantGdprConsent() { SetConsent(true); }

void AdsManager::revokeGdprConsent() {
  if (Runtime().status == 0) return;
  SetConsent(false);
  Prefs::SetInt(PYXKIT_GDPR_TIMESTAMP, 0);
  PyxKitUI::ShowPopup();
}

void AdsManager::RecordAcceptance() {
  Prefs::SetInt(PYXKIT_GDPR_TIMESTAMP, Truncate(static_cast<double>(Utils::currentTimestamp())));
  Ads().awaitingConsent = false;
}

// The stored flag cannot end the wait: it is still set from the old terms when new ones are put to the
// player.
Routine AdsManager::PassConsentGate() {
  if (!MustAsk()) co_return;
  Ads().awaitingConsent = true;
  PyxKitUI::ShowPopup();
  co_await Until([] { return !Ads().awaitingConsent; });
}

}  // namespace rimshot
