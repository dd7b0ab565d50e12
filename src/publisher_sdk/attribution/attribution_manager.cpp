/*
 * Decides at start-up which attribution library runs. A settings file in the data folder takes
 * precedence over the embedded record; a JSON object that names the token-based library starts
 * that one, and everything else, errors included, ends at the key-based one. The chosen record is
 * kept as a global, which later tells the pause handler whether there is a library to forward to.
 */
#include "publisher_sdk/attribution/attribution_manager.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/attribution/attribution_libraries.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/pyx_kit.h"

namespace rimshot {
namespace {

// Both the value expected in the settings and the name reported in the "attribution" event.
constexpr char kTokenBased[] = "attrib_token";
constexpr char kKeyBased[] = "attrib_key";

struct AttributionData {
  std::string Attribution;
  std::string AttributionToken;

  void Fields(JsonFields& json) {
    json("Attribution", Attribution);
    json("AttributionToken", AttributionToken);
  }
};

/// Whether `settings` chose the token-based library, which is then running. Throws when that fails.
bool StartTokenBased(const std::string& settings) {
  // Empty or non-object settings are a plain "no" and raise no error event. Only text that starts
  // like an object can throw.
  if (!settings.starts_with('{')) return false;
  std::string error;
  const auto data = FromJson<AttributionData>(settings, &error);
  if (!data) throw std::runtime_error(error);
  if (data->Attribution != kTokenBased) return false;
  Global<TokenAttributionLibrary>().StartInProduction(data->AttributionToken);
  // Stored only after the start call has returned. If that call throws, the record stays empty and
  // ApplicationPaused leaves the library alone.
  Global<AttributionData>() = *data;
  return true;
}

void ReportChoice(const char* library) {
  AnalyticsEvent::trackEvent("attribution", library);
  PyxKitDebug::LogFormat("PyxKit: AttributionManager chose {}", library);
}

KeyAttributionLibrary* KeyBasedInstance() {
  const std::string& apiKey = PyxKit::config().attributionApiKey;
  if (apiKey.empty()) return nullptr;
  // Selected anew for every use, so the calls that follow go to this key's instance whatever was
  // selected before.
  Global<KeyAttributionLibrary>().UseInstance(apiKey);
  return &Global<KeyAttributionLibrary>();
}

}  // namespace

void AttributionManager::RunAttribution() {
  PyxKitDebug::Log("PyxKit: AttributionManager RunAttribution");
  std::string settings = Global<PublisherSettings>().embeddedAttribution;
  try {
    // With no such file the embedded record is kept. It is also kept when reading throws, because
    // the assignment then never happens.
    settings = ReadOwnFile(DataPath("pyxkit_attribution_settings")).value_or(settings);
  } catch (const std::system_error& error) {
    Log::Error(error.what());
  }
  try {
    if (StartTokenBased(settings)) return ReportChoice(kTokenBased);
  } catch (const std::exception& error) {
    PyxKitDebug::LogFormat("PyxKit: AttributionManager exception - {}", error.what());
    // No return here: after a failure the key-based library is started too, so one run can send
    // both "attribution_error" and "attribution".
    AnalyticsEvent::trackEvent("attribution_error", error.what());
  }
  AnalyticsKeyAttribution::init();
  ReportChoice(kKeyBased);
}

void AttributionManager::ApplicationPaused(bool pauseStatus) {
  PyxKitDebug::Log("PyxKit: AttributionManager OnPause.");
  // The record is empty until the token-based library has started, so earlier pauses, and those of
  // a key-based run, stop here.
  if (Global<AttributionData>().Attribution != kTokenBased) return;
  TokenAttributionLibrary& library = Global<TokenAttributionLibrary>();
  pauseStatus ? library.Pause() : library.Resume();
}

void AnalyticsKeyAttribution::init() {
  if (auto* library = KeyBasedInstance()) {
    library->OptIn();
    library->Connect();
  }
}

void AnalyticsKeyAttribution::sendCustomEvent(std::string_view eventName) {
  if (auto* library = KeyBasedInstance()) library->SendEvent(eventName);
}

void AnalyticsKeyAttribution::OnDeferredDeepLink(const std::map<std::string, std::string>& data) {
  AnalyticsEvent::trackEvent("deeplink_data", CustomDataToJson({data.begin(), data.end()}));
}

}  // namespace rimshot
