/*
 * Turns UTF-8 into code points and back, and sorts code points by range for capitals, direction
 * and line breaks. The tests work on single code points, so `InCapitals` decodes, maps and encodes
 * again.
 */
#include "engine/render/text/unicode.h"

namespace rimshot {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool Within(char32_t character, char32_t first, char32_t last) {
  return character >= first && character <= last;
}

// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  const unsigned char lead = text.front();
  // Only the lead goes before the checks, so a bad sequence costs one byte, the bytes after it are
  // tried as leads, and the loop in `DecodeUtf8` still ends.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const std::size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < tail) return kReplacement;

  // The mask keeps the lead's payload: E2 82 AC has a tail of 2, so 0xE2 gives 2, and the tail
  // makes it 0x20AC.
  char32_t character = lead & (0x3F >> tail);
  for (const char byte : text.substr(0, tail)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  // Indexed by `tail`, it rejects overlong forms: C0 80 would read as 0, below 0x80.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = Within(character, 0xD800, 0xDFFF);
  if (surrogate || !Within(character, kSmallest[tail], 0x10FFFF)) return kReplacement;
  text.remove_prefix(tail);
  return character;
}

bool IsWrittenWithoutSpaces(char32_t character) {
  // Hangul lies outside these ranges, so Korean breaks at its spaces.
  return Within(character, 0x2E80, 0x30FF) || Within(character, 0x3400, 0x9FFF) ||
         Within(character, 0xFF00, 0xFF60) || Within(character, 0x20000, 0x2FFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
    // 0x20AC passes two thresholds: two tail bytes, and the lead 0xE0 | 2.
    int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    bytes += static_cast<char>(kLead[tail] | character >> 6 * tail);
    while (tail-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
  }
  return bytes;
}

char32_t ToCapital(char32_t letter) {
  // These lie inside the ranges below, whose arithmetic would give them a wrong capital.
  if (letter == U'÷' || letter == U'ı' || letter == U'ς') return letter;
  if (Within(letter, U'a', U'z') || Within(letter, U'à', U'þ') || Within(letter, U'α', U'ω') ||
      Within(letter, U'а', U'я')) {
    return letter - 0x20;
  }
  if (Within(letter, U'ѐ', U'џ')) return letter - 0x50;
  // In these ranges each small letter follows its capital.
  if (Within(letter, U'Ā', U'ķ') || Within(letter, U'Ŋ', U'ŷ')) return letter & ~1u;
  // Capitals are odd here: 0x179 and 0x17A both give 0x179.
  if (Within(letter, U'Ĺ', U'ň') || Within(letter, U'Ź', U'ž')) return (letter - 1) | 1;
  return letter;
}

std::string InCapitals(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) character = ToCapital(character);
  return EncodeUtf8(characters);
}

bool StartsRightToLeft(std::u32string_view text) {
  for (const char32_t character : text) {
    // Must come before the next test, whose range contains this one. ASCII digits, spaces and
    // punctuation match neither and are passed over.
    if (Within(character, 0x0590, 0x08FF)) return true;
    if (Within(ToCapital(character), U'A', U'Z') || Within(character, U'À', 0x1FFF)) return false;
  }
  return false;
}

bool IsCombining(char32_t character) {
  return Within(character, 0x0300, 0x036F) || Within(character, 0x200C, 0x200F) ||
         Within(character, 0xFE00, 0xFE0F);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U" ,.!?:;)%、。，．！？：；）」』】》・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
  constexpr std::u32string_view kNeverLast = U"(（「『【《";
  // The bans win over the permissions below. As a space is never first, a run of spaces breaks
  // only after its last.
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || before == U'-' || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

}  // namespace rimshot
