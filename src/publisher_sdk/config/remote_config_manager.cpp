/*
 * Holds the one remote configuration of the run and replaces it whole whenever a better document
 * arrives. `initLocal` takes the cached download or else the embedded text, and `initRoutine` runs
 * it first if nobody has, then fetches a fresh document. Both ways end in `Adopt`, which swaps the
 * configuration only after the text has parsed, so a bad document leaves the previous one in use.
 * The shared `State` also remembers whether the cache could be read, which decides whether the
 * download may be saved.
 */
#include "publisher_sdk/config/remote_config_manager.h"

#include <fmt/core.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/web.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/utils.h"

namespace rimshot {
namespace {

// Bounds the time that `initialized` can stay false on a slow network, since `initRoutine` sets it
// only once the download has ended.
constexpr float kDownloadTimeout = 5;

// `config` starts as a default object, so callers get a usable configuration even before anything
// has been loaded.
struct State {
  bool initialized = false;
  bool shouldInitLocal = true;
  bool cacheUnreadable = false;  // then the download is not saved over it
  std::shared_ptr<RemoteConfig> config = std::make_shared<RemoteConfig>();
};

/// Makes `text` the configuration, or reports under `event` and `step` why it is none.
bool Adopt(const std::string& text, std::string_view event, std::string_view step) {
  std::string error;
  auto config = FromJson<RemoteConfig>(text, &error);
  if (!config) {
    Utils::ReportBadDocument(event, step, text, error);
    return false;
  }
  // A document without any messages tunes the rest and leaves the game its own texts.
  if (config->game_messages.empty()) {
    // If the embedded text does not parse either, a default `RemoteConfig` supplies the messages.
    const std::string& embedded = Global<PublisherSettings>().embeddedConfig;
    config->game_messages = FromJson<RemoteConfig>(embedded).value_or(RemoteConfig{}).game_messages;
  }
  // Runs after the messages are filled in and before the object is shared, so no caller sees a
  // configuration that has not been through `init`.
  config->init();
  Global<State>().config = std::make_shared<RemoteConfig>(std::move(*config));
  return true;
}

bool AdoptLocal(const std::string& text, std::string_view source) {
  AnalyticsEvent::trackEvent("config_loaded", source);
  PyxKitDebug::LogFormat("Success from {}.", source);
  // Text that does not open with a brace is turned down without a report; only text that looks
  // like an object and then fails to parse is reported, by `Adopt`.
  if (!text.starts_with('{') || !Adopt(text, "rcm_initLocal_exception", "RemoteConfigManager initLocal"))
    return false;
  PyxKitDebug::StoreDebugFlag(Global<State>().config->runtime.debug);
  return true;
}

void AdoptDownload(const WebResponse& response, const std::string& cachePath) {
  if (!response.Answered()) Utils::LogNetworkError(response);
  Log::Info("PyxKit: Check gzip data:" + Utils::MaskSecrets(response.body));
  // A successful answer may still carry a web page instead of JSON; such a body changes neither
  // the configuration nor the cache.
  if (!response.Succeeded() || !response.body.starts_with('{')) return;

  AnalyticsEvent::trackEvent("config_loaded", "network");
  constexpr char kEvent[] = "rcm_initRoutine_exception: ";
  constexpr char kStep[] = "RemoteConfigManager initRoutine";
  // Adopting comes before saving, so only text that has parsed reaches the cache.
  if (!Adopt(response.body, kEvent, kStep) || Global<State>().cacheUnreadable) return;
  PyxKitDebug::Log("Saving config to " + cachePath);
  // A failed write costs only the cache: the downloaded configuration is already in use and stays
  // so for this run.
  try {
    WriteFile(cachePath, response.body);
  } catch (const std::system_error& error) {
    Utils::ReportBadDocument(kEvent, kStep, response.body, error.what());
  }
}

// The key and the device's values are percent-encoded, so a character such as & inside one cannot
// split the query.
std::string DownloadAddress(const std::string& appKey, const RuntimeInfo& info) {
  return fmt::format("{}/config/{}?version={}&device_id={}&idfa={}&pyxkit={}&_={}",
                     Global<PublisherSettings>().configHost, PercentEncode(appKey),
                     PercentEncode(info.version), PercentEncode(info.idfv), PercentEncode(info.idfa),
                     PyxKit::version, Utils::CacheBreaker());
}

}  // namespace

void RemoteConfigManager::initLocal(const std::string& appKey, const std::string& appVersion) {
  // Set before any reading, so `initRoutine` does not repeat the local step, whatever its outcome.
  Global<State>().shouldInitLocal = false;
  std::optional<std::string> cached;
  try {
    cached = ReadOwnFile(DataPath(LocalConfigName(appKey, appVersion)));
  } catch (const std::system_error& error) {
    Log::Error(error.what());
    Global<State>().cacheUnreadable = true;
  }
  // A cached text that is refused falls through to the embedded one.
  if (cached && AdoptLocal(*cached, "cached")) return;
  const std::string& embedded = Global<PublisherSettings>().embeddedConfig;
  if (!embedded.empty()) AdoptLocal(embedded, "embedded");
  // Covers an empty or non-JSON embedded text. One that opens with a brace but does not parse was
  // already reported by `Adopt`, so it is not reported twice.
  if (!embedded.starts_with('{')) AnalyticsEvent::trackEventWithoutInit("rcm_initLocal_exception", "no data");
}

Routine RemoteConfigManager::initRoutine() {
  // Key and runtime info are kept as locals because they are needed on both sides of the wait: the
  // cache name that is read is also the name that is written.
  const std::string appKey = PyxKit::config().appKey;
  const RuntimeInfo info = PyxKit::runtimeInfo();
  const std::string cacheName = LocalConfigName(appKey, info.version);
  PyxKitDebug::Log("Config key is " + cacheName);
  // Has to come before the download: it gives the game a configuration to use meanwhile, and it
  // finds out whether the cache may be overwritten.
  if (Global<State>().shouldInitLocal) initLocal(appKey, info.version);

  const std::string address = DownloadAddress(appKey, info);
  PyxKitDebug::Log("Getting config from " + address);
  const WebCall download({.url = address, .timeout = kDownloadTimeout});
  co_await download.Finished();
  // Set whatever the answer was, so a failed download also ends the wait of those who poll
  // `initialized`.
  Global<State>().initialized = true;
  AdoptDownload(download.Response(), DataPath(cacheName));
}

bool RemoteConfigManager::initialized() { return Global<State>().initialized; }
// The reference is to the slot that `Adopt` reassigns. Copy the pointer to keep hold of one
// configuration across a swap.
const std::shared_ptr<RemoteConfig>& RemoteConfigManager::config() { return Global<State>().config; }

}  // namespace rimshot
