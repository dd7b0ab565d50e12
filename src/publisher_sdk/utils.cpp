/*
 * Holds helpers for time, cache-breaking values and reports on documents that could not be used.
 * ReportBadDocument masks the document once and gives that copy to analytics and the log alike,
 * while the size it states is that of the unmasked text.
 */
#include "publisher_sdk/utils.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/clock.h"
#include "engine/platform/web.h"
#include "publisher_sdk/analytics/analytics_event.h"

namespace rimshot {
namespace {

/// The length of the JSON value that `text` starts with, or of all of it when that value is cut off.
std::size_t ValueLength(std::string_view text) {
  if (!text.starts_with('"')) return std::min(text.find_first_of(",}"), text.size());
  // A backslash skips the character after it, so an escaped quote does not end the string. If the
  // text is cut off right after a backslash, the index passes the end and the min below brings it
  // back.
  std::size_t at = 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return std::min(at + 1, text.size());
}

}  // namespace

Timestamp Utils::currentTimestamp() {
  return std::chrono::round<std::chrono::seconds>(Clock::Now()).time_since_epoch().count();
}

int Utils::CacheBreaker() { return Random::Range(100'000'000, 900'000'000); }

std::string Utils::MaskSecrets(std::string_view document) {
  constexpr std::string_view kKey = "\"maxsdk_key\"";
  std::string masked;
  // Each round copies the text before the value, adds the stars and drops the value from the view,
  // so the search goes on behind it. For example, {"maxsdk_key": 12, "a": 1} becomes
  // {"maxsdk_key": "***", "a": 1}.
  for (std::size_t key; (key = document.find(kKey)) != std::string_view::npos;) {
    // When the text ends right after the key, this is the document's size; the stars are still
    // added and the rest is empty.
    const std::size_t value =
        std::min(document.find_first_not_of(": \t\r\n", key + kKey.size()), document.size());
    masked.append(document.substr(0, value)).append("\"***\"");
    document.remove_prefix(value + ValueLength(document.substr(value)));
  }
  return masked.append(document);
}

void Utils::ReportBadDocument(std::string_view event, std::string_view step, std::string_view document,
                              std::string_view reason) {
  const std::string masked = MaskSecrets(document);
  AnalyticsEvent::trackEventWithoutInit(
      event, fmt::format("{} Data size: {} data: {}", reason, document.size(), masked));
  Log::Error(fmt::format("{} data size: {} json: {}", step, document.size(), masked));
  Log::Error(fmt::format("{} exception: {}", step, reason));
}

void Utils::LogNetworkError(const WebResponse& response) {
  Log::Info("PyxKit: DownloadAvailableDatabaseList NetworkError: " + response.networkError);
}

}  // namespace rimshot
