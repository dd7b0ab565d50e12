/*
 * Forwards the game's calls to `PyxKit`, mostly unchanged, and adds bookkeeping around full-screen
 * ads. Showing an ad first records its place in a global `Watching`, then hands the SDK a handler
 * that calls the caller back and clears the place. `Watching` also owns that handler, so its
 * cleanup does not depend on the object that asked for the ad.
 */
#include "shell/publisher/kit_wrapper.h"

#include "engine/core/global.h"
#include "publisher_sdk/pyx_kit.h"

namespace rimshot {
namespace {

/// Owns the facade's own handlers, which run even when the caller's scene has gone.
struct Watching : Object {
  // Each kind of ad has its own place, so closing one does not clear the other's.
  std::string rewarded;
  std::string interstitial;
};

}  // namespace

void KitWrapper::TrackEvent(std::string_view name, int param1, int param2) {
  PyxKit::trackEvent(name, param1, param2);
}
void KitWrapper::TrackEvent(std::string_view name, std::string_view param) {
  PyxKit::trackEvent(name, param);
}
void KitWrapper::TrackLevelStarted(int level) { PyxKit::trackLevelStarted(level); }
void KitWrapper::TrackLevelCompleted(int level, int score) { PyxKit::trackLevelCompleted(level, score); }
void KitWrapper::TrackLevelFailed(int level, int score) { PyxKit::trackLevelFailed(level, score); }

bool KitWrapper::ShowInterstitial(const std::string& place, Callback<> onCloseCallback) {
  Watching& watching = Global<Watching>();
  // Set before the SDK is called, so the place is already known while the ad opens.
  watching.interstitial = place;
  const auto onClose = [&watching, onCloseCallback] {
    // The caller hears first, so its handler can still read the place from `interstitialWatching`.
    onCloseCallback();
    watching.interstitial.clear();
  };
  return PyxKit::showInterstitial(place, {watching, onClose});
}

void KitWrapper::ShowRewarded(const std::string& place, Callback<bool> onCloseCallback) {
  Watching& watching = Global<Watching>();
  watching.rewarded = place;
  // `place` is captured by copy because the caller's string may be gone when the ad closes;
  // `watching` can be a reference because it is global.
  const auto onClose = [&watching, place, onCloseCallback](bool rewarded) {
    onCloseCallback(rewarded);
    watching.rewarded.clear();
    // Uses the captured `place`, since the recorded one has just been cleared. An ad that closes
    // with its reward earned sends no event from here.
    if (!rewarded) TrackEvent("rewarded_cancelled", place);
  };
  PyxKit::showRewarded(place, {watching, onClose});
}

bool KitWrapper::isRewardedAvailable(const std::string& place) { return PyxKit::isRewardedAvailable(place); }
bool KitWrapper::isInterstitialAvailable(const std::string& place) {
  return PyxKit::isInterstitialAvailable(place);
}
void KitWrapper::ShowBanner() { PyxKit::showBanner(); }

bool KitWrapper::ShowRateApp() { return PyxKit::showRateAppPopup(); }
bool KitWrapper::ShowCustomRateApp() { return PyxKit::showCustomRateAppPopup(); }

// While the SDK has no answer yet, this reads as not applicable.
bool KitWrapper::isGdprApplicable() { return PyxKit::isGdprApplicable().value_or(false); }
void KitWrapper::RevokeGdprConsent() { PyxKit::revokeGdprConsent(); }

std::string KitWrapper::GetLocalizedString(std::string_view key) { return PyxKit::getLocalizedString(key); }
bool KitWrapper::HasLocalizedString(std::string_view key) { return PyxKit::hasLocalizedMessage(key); }

std::vector<std::string> KitWrapper::GetLocalizeKeys() {
  std::vector<std::string> keys;
  // Takes the codes alone; whether one has a message in the player's language is a separate
  // question for `HasLocalizedString`.
  for (const RemoteLocalizedMessages& row : PyxKit::remoteConfig().game_messages) keys.push_back(row.code);
  return keys;
}

// Refers to the live record, which empties when the ad closes; copy it to keep the place for
// later.
const std::string& KitWrapper::rewardedWatching() { return Global<Watching>().rewarded; }
const std::string& KitWrapper::interstitialWatching() { return Global<Watching>().interstitial; }

}  // namespace rimshot
