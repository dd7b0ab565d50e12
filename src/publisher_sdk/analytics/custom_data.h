#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace rimshot {

/// A value that is JSON text already.
struct RawJson {
  std::string text;
};

/// The free-form values of an event, in the order given.
using CustomData =
    std::vector<std::pair<std::string, std::variant<std::string, bool, std::int64_t, float, RawJson>>>;

/// A JSON object, or "" for no data.
std::string CustomDataToJson(const CustomData& data);

/// The form that the native library takes partner parameters in.
std::string CustomDataToPartnerText(const CustomData& data);

}  // namespace rimshot
