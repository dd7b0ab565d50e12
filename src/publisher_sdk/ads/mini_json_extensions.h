#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace rimshot {

/// Loose JSON, as the publisher's own mediation exchanges it.
struct MiniJsonExtensions {
  /// An empty list for any other text.
  static nlohmann::json ListFromJson(std::string_view text);
  static std::string MemberText(const nlohmann::json& object, const std::string& key,
                                std::string fallback = "");
  static std::string ToJsonText(const nlohmann::json& object);
};

}  // namespace rimshot
