/*
 * Loads the publisher's settings from the shipped files and builds the embedded configuration
 * document. The app key and version are read first, since they name the document; its messages
 * then come from the tables in the messages folder. Later edits work on the document as text and
 * are kept only if the result still reads as a RemoteConfig.
 */
#include "publisher_sdk/config/publisher_settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/web.h"
#include "publisher_sdk/config/message_tables.h"

namespace rimshot {
namespace {

std::string ConfigPath(std::string_view name) { return ShippedPath(fmt::format("assets/config/{}", name)); }

nlohmann::json ParseOrThrow(std::string_view text, std::string_view source) {
  std::string error;
  nlohmann::json value = ParseJson(text, &error);
  if (value.is_discarded()) throw std::runtime_error(fmt::format("{}: {}", source, error));
  return value;
}

std::string AssembleEmbeddedConfig(std::string_view name) {
  const std::string path = ConfigPath(name);
  nlohmann::json document = ParseOrThrow(ReadFile(path).value_or(""), path);
  const std::string messages = ConfigPath("messages");
  // Replaces any messages that the document itself has, so the tables are the one source for them.
  document["game_messages"] = ParseOrThrow(ToJson(ReadMessageTables(messages)), messages);
  return document.dump();
}

}  // namespace

std::string LocalConfigName(std::string_view appKey, std::string_view version) {
  // Key "abc" and version "1.2" give "pyxkit_abc_1.2".
  return fmt::format("pyxkit_{}_{}", appKey, version);
}

PublisherSettings::PublisherSettings()
    : embeddedAttribution(ReadFile(ConfigPath("pyxkit_attribution_settings")).value_or("")) {
  const std::string path = ConfigPath("settings.json");
  std::string error;
  // A missing file is read as empty text, so it ends in the same error as a broken one, with the
  // path in front.
  if (!JsonFields::Read(
          ReadFile(path).value_or(""), [this](JsonFields& json) { json.Value(*this); }, &error))
    throw std::runtime_error(fmt::format("{}: {}", path, error));
  // Must come after the read above, which fills in appKey and version.
  embeddedConfig = AssembleEmbeddedConfig(LocalConfigName(appKey, version));
}

void PublisherSettings::SetAllHosts(std::string_view url) {
  while (url.ends_with('/')) url.remove_suffix(1);
  // The trailing slashes are gone by now because paths are appended with a slash of their own, as
  // in StorePageUrl.
  configHost = probeHost = promoHost = storeHost = url;
}

void PublisherSettings::EditEmbeddedConfig(std::string_view path, std::string_view value) {
  std::string pointer = fmt::format("/{}", path);
  // "ads_places.0.status" becomes the JSON pointer "/ads_places/0/status". A key that contains a
  // dot cannot be reached this way.
  std::ranges::replace(pointer, '.', '/');
  nlohmann::json document = ParseOrThrow(embeddedConfig, "the embedded configuration");
  // The value is parsed as JSON, so a string needs its quotes: "always" with them, not the bare
  // word.
  document[nlohmann::json::json_pointer(pointer)] = ParseOrThrow(value, value);
  std::string edited = document.dump();
  // Checked before the assignment, so an edit that throws leaves the embedded document as it was.
  if (std::string error; !FromJson<RemoteConfig>(edited, &error)) throw std::runtime_error(error);
  embeddedConfig = std::move(edited);
}

std::string PublisherSettings::StorePageUrl(std::string_view appId) const {
  return fmt::format("{}/store/apps/details?id={}", storeHost, PercentEncode(appId));
}

// These keys are the format of settings.json. The two embedded texts are not listed, as they come
// from files of their own.
void PublisherSettings::Fields(JsonFields& json) {
  json("app_key", appKey);
  json("version", version);
  json("bundle", bundle);
  json("attribution_api_key", attributionApiKey);
  json("config_host", configHost);
  json("probe_host", probeHost);
  json("promo_host", promoHost);
  json("store_host", storeHost);
}

}  // namespace rimshot
