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

/// The text as it can be shown on one line of a terminal. A line end shows as \n; every other control
/// character, those of Unicode's second set too, and every byte that is not part of a well-formed UTF-8
/// letter show by their bytes as \xNN. Nothing else changes, so that a text in any script reads as it was
/// written.
std::string OneLine(std::string_view text);

/// The decimal integer that is the whole text, spaces around it aside.
std::optional<int> ParseInt(std::string_view text);

/// How many letters must be put in, taken out, changed or swapped with their neighbour to turn one text into
/// the other.
std::size_t EditDistance(std::string_view from, std::string_view to);

}  // namespace rimshot
