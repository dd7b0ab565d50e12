#pragma once

#include <string>
#include <string_view>

namespace rimshot {

/// Never fails: each byte that is not part of a valid sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The capital of a Latin, Greek or Cyrillic letter; any other character is its own.
char32_t ToCapital(char32_t letter);
std::string InCapitals(std::string_view text);

/// Whether the first letter of `text` belongs to a script written from right to left.
bool StartsRightToLeft(std::u32string_view text);

/// Accents and joiners, which belong to the character before them.
bool IsCombining(char32_t character);

/// Whether a line may end between these two: after a space or a hyphen, or inside Chinese and Japanese.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace rimshot
