#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/json.h"
#include "engine/platform/prefs.h"

/// Whole records as JSON text in the preference store.
namespace rimshot::JsonPrefsUtility {

template <class T>
void SetType(const T& type, std::string_view key) {
  Prefs::SetString(key, ToJson(type));
}

/// Nothing when the key is absent or its text does not parse.
template <class T>
std::optional<T> GetType(std::string_view key) {
  return FromJson<T>(Prefs::GetString(key));
}

}  // namespace rimshot::JsonPrefsUtility
