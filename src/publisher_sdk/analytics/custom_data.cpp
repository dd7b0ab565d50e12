/*
 * Writes custom data in two text forms, JSON for the publisher's records and a delimited form for
 * partners, both through AsText.
 */
#include "publisher_sdk/analytics/custom_data.h"

#include <fmt/core.h>

#include "engine/platform/json.h"

namespace rimshot {
namespace {

struct AsText {
  std::string operator()(const RawJson& json) const { return json.text; }
  std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
};

}  // namespace

std::string CustomDataToJson(const CustomData& data) {
  std::string json;
  for (const auto& [key, value] : data) {
    const std::string text = std::visit(AsText{}, value);
    // Only strings are quoted; raw JSON goes in unchanged.
    json += fmt::format("{}{}:{}", json.empty() ? '{' : ',', QuoteJson(key),
                        std::holds_alternative<std::string>(value) ? QuoteJson(text) : text);
  }
  // No data gives an empty text, not "{}".
  return json.empty() ? json : json + '}';
}

std::string CustomDataToPartnerText(const CustomData& data) {
  // Indexed by the variant's alternative, so the order must match CustomData. Key "a" with string
  // "b" gives "a%|%b%|%string}&%&{".
  constexpr const char* kTypeWords[] = {"string", "bool", "int", "float", "json"};
  std::string text;
  for (const auto& [key, value] : data)
    text += fmt::format("{}%|%{}%|%{}}}&%&{{", key, std::visit(AsText{}, value), kTypeWords[value.index()]);
  return text;
}

}  // namespace rimshot
