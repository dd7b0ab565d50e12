#pragma once

namespace rimshot {

// clang-format off
enum class PyxKitLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
  Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
  Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
  Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi,
  Hugarian = Hungarian
};
// clang-format on

/// The device's language; `Unknown` for one that is not listed.
PyxKitLanguage DeviceLanguage();

/// The two-letter code of a language that the publisher has texts for, and "en" for any other.
const char* TextLanguageCode(PyxKitLanguage language);

}  // namespace rimshot
