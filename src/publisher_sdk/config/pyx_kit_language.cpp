/*
 * Translates between the device's two-letter code and PyxKitLanguage, using one array that is
 * indexed by the enum's value. Its order must therefore match the enum entry by entry.
 */
#include "publisher_sdk/config/pyx_kit_language.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "publisher_sdk/config/remote_config.h"

namespace rimshot {
namespace {

// In the order of `PyxKitLanguage`.
constexpr const char* kCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",
                                  "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is", "id", "it",
                                  "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro", "ru", "sr", "sk",
                                  "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "",   "hi"};
// Catches a missing or extra code, but not two that are swapped. Hindi has the highest value, 43,
// since the alias after it repeats Hungarian's.
static_assert(std::size(kCodes) == static_cast<int>(PyxKitLanguage::Hindi) + 1);

}  // namespace

PyxKitLanguage DeviceLanguage() {
  // "zh" stands in the array three times and the first match wins, so a Chinese device gives
  // Chinese, never the simplified or traditional entry.
  const auto found = std::find(std::begin(kCodes), std::end(kCodes), Device::Language());
  return found == std::end(kCodes) ? PyxKitLanguage::Unknown : static_cast<PyxKitLanguage>(found - kCodes);
}

const char* TextLanguageCode(PyxKitLanguage language) {
  const char* code = kCodes[static_cast<int>(language)];
  // German gives "de"; Polish has a code but no texts, so it gives "en".
  return std::ranges::count(RemoteLocalizedMessages::kLanguages, code) > 0 ? code : "en";
}

}  // namespace rimshot
