/*
 * Copies the SDK's messages into a map once, in `Awake`, and answers every later lookup from that
 * map. Static labels are filled at the end of `Awake`, and other code writes its own through
 * `LocalizeUIComponent`, which builds the text with `Compose`. A separate constant table turns
 * section labels into message keys; those lookups are static and need no instance, but the key
 * still has to go through `GetValue` to become text.
 */
#include "shell/localization/localize_manager.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/ui/text.h"
#include "publisher_sdk/pyx_kit.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

/// A label's key in each of the three places that show one; null where it has none.
struct LabelKeys {
  std::string_view label;
  const char* title;
  const char* collected;
  const char* variant;
};

// Labels match exactly, case included, and the first matching row wins, so each label needs one
// row. The last row takes a title key as its label: "BOSS FIGHT" gives "boss_fights_2" as a title,
// and that in turn gives "boss_fights" as collected.
constexpr LabelKeys kLabels[] = {
    {"COMMON", "commons", "commons", nullptr},
    {"RARE", "rares", "rares", nullptr},
    {"LEGENDARY", "legendaries", "legendaries", nullptr},
    {"BOSS FIGHT", "boss_fights_2", "boss_fights", "boss_fights"},
    {"CHEST ROOM", "chest_room", "chests_room", nullptr},
    {"EVENT", "events", nullptr, nullptr},
    {"CHALLENGES", "challenges", nullptr, "challenges"},
    {"boss_fights_2", nullptr, "boss_fights", nullptr},
};

std::string KeyFor(std::string_view label, const char* LabelKeys::*place) {
  const auto row = std::ranges::find(kLabels, label, &LabelKeys::label);
  // The end check comes before the row is read, and the null check before the pointer becomes a
  // string. "EVENT" gives "events" as a title but has no collected key, so there it returns
  // "EVENT".
  return std::string(row != std::end(kLabels) && row->*place ? row->*place : label);
}

}  // namespace

void LocalizeManager::Describe(Type<LocalizeManager>& type) {
  type.Field("staticTexts", &LocalizeManager::staticTexts);
  type.Action("FIllStaticTextsData", &LocalizeManager::FIllStaticTextsData);
}

void LocalizeManager::Awake() {
  isEn = PyxKit::runtimeInfo().language == "en";
  kitLocalizeKeys = KitWrapper::GetLocalizeKeys();
  for (const std::string& key : kitLocalizeKeys) {
    // A listed key without a message stays out of the map, so `GetValue` logs it and shows the key
    // itself.
    if (KitWrapper::HasLocalizedString(key))
      localizationData.emplace(key, KitWrapper::GetLocalizedString(key));
  }
  // The map must be complete by now, or the labels would show their keys.
  FillStaticText(staticTexts);
}

std::string LocalizeManager::GetValue(std::string_view key) const {
  if (const auto found = localizationData.find(key); found != localizationData.end()) return found->second;
  DLog::Log("not found key " + std::string(key));
  return std::string(key);
}

void LocalizeManager::FillStaticText(const std::vector<TextItem>& textItems) const {
  for (const TextItem& item : textItems) {
    if (!item.KeyValue.empty()) LocalizeUIComponent(item.KeyValue, item.TextObject);
  }
}

std::string LocalizeManager::Compose(std::string_view key, const std::optional<std::string>& extra,
                                     bool reverse) const {
  // For a message "Level" and an extra "3", this gives "3 Level" and the line below gives "Level
  // 3".
  if (reverse) return extra.value_or("") + " " + GetValue(key);
  return extra ? GetValue(key) + " " + *extra : GetValue(key);
}

std::string LocalizeManager::GetChallengeKeyByLabel(std::string_view label) {
  return KeyFor(label, &LabelKeys::title);
}

std::string LocalizeManager::GetChallangeKeyByCollected(std::string_view label) {
  return KeyFor(label, &LabelKeys::collected);
}

std::string LocalizeManager::GetChallengeVariantName(std::string_view label) {
  return KeyFor(label, &LabelKeys::variant);
}

}  // namespace rimshot
