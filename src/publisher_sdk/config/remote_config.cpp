/*
 * Holds the publisher's document and answers lookups in it. Reading the JSON fills only the lists
 * and settings; the messages by code are derived from game_messages by init or setupLocalization,
 * which must run after each read. Until then each code is returned as its own text. The find
 * methods return pointers into the lists, which last only as long as those lists are unchanged.
 */
#include "publisher_sdk/config/remote_config.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/json.h"

namespace rimshot {

void RemoteConfigAdsPlace::Fields(JsonFields& json) {
  json("place", place);
  json("group", group);
  json("status", status);
  json("type", type);
}

void RemoteConfigAdsGroup::Fields(JsonFields& json) {
  json("group", group);
  json("skip_after_start", skip_after_start);
  json("skip_after_interstitial", skip_after_interstitial);
  json("skip_after_rewarded", skip_after_rewarded);
  json("skip_period_duration", skip_period_duration);
  json("skip_period_limit", skip_period_limit);
  json("force_impression_every", force_impression_every);
}

void RemoteConfigRuntime::Fields(JsonFields& json) {
  json("timestamp", timestamp);
  json("segment", segment);
  json("debug", debug);
  json("status", status);
  json("gdpr_applicable", gdpr_applicable);
}

std::array<std::string*, RemoteLocalizedMessages::kLanguages.size()> RemoteLocalizedMessages::Texts() {
  // This order has to match kLanguages, because the JSON keys, the table reader and
  // setupLocalization all pair the two by index.
  return {&text_en, &text_ru, &text_de, &text_fr, &text_es, &text_it,
          &text_pt, &text_ja, &text_zh, &text_ko, &text_ar, &text_hi};
}

void RemoteLocalizedMessages::Fields(JsonFields& json) {
  json("code", code);
  for (std::size_t index = 0; std::string * text : Texts())
    json(std::string("text_").append(kLanguages[index++]), *text);
}

void RemoteConfig::init() { setupLocalization(DeviceLanguage()); }

void RemoteConfig::setupLocalization(PyxKitLanguage systemLanguage) {
  const auto& languages = RemoteLocalizedMessages::kLanguages;
  // The code is one of kLanguages, so the search succeeds: German gives column 2, and a language
  // without texts gives column 0, English.
  const auto column = std::ranges::find(languages, TextLanguageCode(systemLanguage)) - languages.begin();
  // Without this a second call would add every variant again.
  localizedMessages.clear();
  for (RemoteLocalizedMessages& row : game_messages) {
    const std::string& own = *row.Texts()[column];
    // Column 0 never counts as translated, which covers both English itself and the languages that
    // have no texts.
    const bool translated = column > 0 && !own.empty();
    LocalizedMessage& entry = localizedMessages[row.code];
    // Rows with the same code gather here as variants of one message.
    entry.messages.push_back(translated ? own : row.text_en);
    // One English fallback among the variants marks the whole message. An English device is never
    // marked, but a Polish one is for each message, as it reads the English column.
    entry.defaultValue |= !translated && systemLanguage != PyxKitLanguage::English;
  }
}

std::pair<std::string, bool> RemoteConfig::getLocalizedMessage(std::string_view code,
                                                               const MessageValues& values) const {
  const auto found = localizedMessages.find(code);
  if (found == localizedMessages.end()) return {std::string(code), false};
  const auto& [variants, defaultValue] = found->second;
  // A lone variant draws no number, so that adding a message does not change a seeded game.
  std::string text = variants[variants.size() > 1 ? Random::Range(0, static_cast<int>(variants.size())) : 0];
  for (std::size_t index = 0; index < values.size(); ++index) {
    // Index 0 fills "{1}"; the doubled braces are literal ones. A value that is not given leaves
    // its placeholder in the text.
    if (values[index]) text = ReplaceAll(text, fmt::format("{{{}}}", index + 1), *values[index]);
  }
  return {text, defaultValue};
}

const RemoteConfigAdsPlace* RemoteConfig::findAdsPlace(std::string_view place) const {
  // The first of several records with the same name wins.
  const auto found = std::ranges::find(ads_places, place, &RemoteConfigAdsPlace::place);
  return found == ads_places.end() ? nullptr : &*found;
}

const RemoteConfigAdsGroup* RemoteConfig::findAdsGroup(const std::optional<std::string>& group) const {
  const auto found =
      std::ranges::find_if(ads_groups, [&](const auto& record) { return group == record.group; });
  return found == ads_groups.end() ? nullptr : &*found;
}

// localizedMessages is left out because it is derived from game_messages.
void RemoteConfig::Fields(JsonFields& json) {
  json("ads_places", ads_places);
  json("ads_groups", ads_groups);
  json("ads_settings", ads_settings);
  json("runtime", runtime);
  json("game_settings", game_settings);
  json("game_messages", game_messages);
}

}  // namespace rimshot
