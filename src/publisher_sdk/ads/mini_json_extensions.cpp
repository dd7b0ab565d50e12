/*
 * Reads and writes loosely typed JSON without failing on unexpected shapes: a wrong type yields an
 * empty list or the fallback.
 */
#include "publisher_sdk/ads/mini_json_extensions.h"

#include <nlohmann/json.hpp>

#include "engine/platform/json.h"

namespace rimshot {

nlohmann::json MiniJsonExtensions::ListFromJson(std::string_view text) {
  const nlohmann::json parsed = ParseJson(text);
  return parsed.is_array() ? parsed : nlohmann::json::array();
}

std::string MiniJsonExtensions::MemberText(const nlohmann::json& object, const std::string& key,
                                           std::string fallback) {
  // On a value that is not an object, find returns end(), so the fallback covers that too.
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return fallback;
  return found->is_string() ? found->get<std::string>() : ToJsonText(*found);
}

std::string MiniJsonExtensions::ToJsonText(const nlohmann::json& object) {
  // Compact output; invalid UTF-8 is replaced instead of throwing.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rimshot
