#pragma once

#include <string>
#include <string_view>

namespace rimshot {

class JsonFields;

/// The name of both local copies of the configuration document: the cache among the player's data and the
/// embedded one in assets/config. It carries the version, so that each version starts from its own.
std::string LocalConfigName(std::string_view appKey, std::string_view version);

/// What the build knows of its publisher, from assets/config. The running one is
/// `Global<PublisherSettings>()`; change it before `PyxKit::init`.
struct PublisherSettings {
  /// Reads the shipped files. Throws, naming the file, when one is broken.
  PublisherSettings();

  std::string appKey;
  std::string version;
  std::string bundle;  // the app's identifier at the store
  std::string attributionApiKey;

  // Base addresses such as "https://example.com". A request to one that is empty fails at once.
  std::string configHost;
  std::string probeHost;
  std::string promoHost;
  std::string storeHost;

  std::string embeddedConfig;       // the document that a player with no network gets
  std::string embeddedAttribution;  // empty when the build has none

  void SetAllHosts(std::string_view url);

  /// Puts a JSON `value` into the embedded document at a dotted `path`, such as "game_settings.gems_gap" or
  /// "ads_places.0.status". Throws when either makes no sense.
  void EditEmbeddedConfig(std::string_view path, std::string_view value);

  /// The store's page for an app; `bundle` gives this game's own.
  std::string StorePageUrl(std::string_view appId) const;

  void Fields(JsonFields& json);
};

}  // namespace rimshot
