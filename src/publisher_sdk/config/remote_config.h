#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/config/pyx_kit_game_config.h"
#include "publisher_sdk/config/pyx_kit_language.h"
#include "publisher_sdk/config/remote_config_ads_settings.h"

namespace rimshot {

/// A place in the game where a full-screen ad may show.
struct RemoteConfigAdsPlace {
  std::string place;
  std::optional<std::string> group;
  std::string status;  // "always", or "skip" to follow the group's caps; anything else refuses
  std::string type;

  void Fields(JsonFields& json);
};

/// The caps that several places share. Durations are seconds.
struct RemoteConfigAdsGroup {
  std::string group;
  int skip_after_start = 0;
  int skip_after_interstitial = 0;
  int skip_after_rewarded = 0;
  int skip_period_duration = 0;
  int skip_period_limit = 0;
  int force_impression_every = 0;

  void Fields(JsonFields& json);
};

struct RemoteConfigRuntime {
  int timestamp = 0;
  int segment = 0;
  int debug = 0;
  int status = 1;           // 0 switches consent handling off
  int gdpr_applicable = 0;  // Unix time of the current consent terms; 0 where none apply

  void Fields(JsonFields& json);
};

/// One variant of one message, in every language.
struct RemoteLocalizedMessages {
  static constexpr std::array<std::string_view, 12> kLanguages = {"en", "ru", "de", "fr", "es", "it",
                                                                  "pt", "ja", "zh", "ko", "ar", "hi"};

  std::string code;
  std::string text_en, text_ru, text_de, text_fr, text_es, text_it;
  std::string text_pt, text_ja, text_zh, text_ko, text_ar, text_hi;

  /// In the order of `kLanguages`.
  std::array<std::string*, kLanguages.size()> Texts();
  void Fields(JsonFields& json);
};

struct LocalizedMessage {
  std::vector<std::string> messages;
  bool defaultValue = false;  // some variant fell back to English
};

/// What takes the place of "{1}" to "{5}" in a message.
using MessageValues = std::array<std::optional<std::string>, 5>;

/// The publisher's document, and its messages in one language.
struct RemoteConfig {
  std::vector<RemoteConfigAdsPlace> ads_places;
  std::vector<RemoteConfigAdsGroup> ads_groups;
  RemoteConfigAdsSettings ads_settings;
  RemoteConfigRuntime runtime;
  PyxKitGameConfig game_settings;
  std::vector<RemoteLocalizedMessages> game_messages;

  std::map<std::string, LocalizedMessage, std::less<>> localizedMessages;

  /// Builds the messages for the device's language.
  void init();
  void setupLocalization(PyxKitLanguage systemLanguage);

  /// A random variant, and whether the message fell back to English. An unknown code is its own text.
  std::pair<std::string, bool> getLocalizedMessage(std::string_view code,
                                                   const MessageValues& values = {}) const;
  bool hasLocalizedMessage(std::string_view code) const { return localizedMessages.contains(code); }

  const RemoteConfigAdsPlace* findAdsPlace(std::string_view place) const;
  const RemoteConfigAdsGroup* findAdsGroup(const std::optional<std::string>& group) const;

  void Fields(JsonFields& json);
};

}  // namespace rimshot
