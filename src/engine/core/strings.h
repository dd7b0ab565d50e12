#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rimshot {

/// The pieces between the separators, untrimmed, empty ones included: there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// What was put in is not searched again. The safe way to fill "{0}" in a text that came from outside.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The decimal integer that is the whole text, spaces around it aside.
std::optional<int> ParseInt(std::string_view text);

/// How many letters must be put in, taken out, changed or swapped with their neighbour to turn one text into
/// the other.
std::size_t EditDistance(std::string_view from, std::string_view to);

}  // namespace rimshot
