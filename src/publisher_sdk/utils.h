#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rimshot {

struct WebResponse;

/// Whole seconds since 1970-01-01 UTC.
using Timestamp = std::int64_t;

/// Small things that several of the SDK's services need.
namespace Utils {

/// The wall clock, rounded to the nearest second, halves to even.
Timestamp currentTimestamp();

/// A random query value that keeps caches from answering.
int CacheBreaker();

/// A publisher document, whole or broken, made fit to log or report: the mediation key is starred out.
std::string MaskSecrets(std::string_view document);

/// Sends `event`, and logs under `step`, that a document could not be used.
void ReportBadDocument(std::string_view event, std::string_view step, std::string_view document,
                       std::string_view reason);

void LogNetworkError(const WebResponse& response);

}  // namespace Utils

}  // namespace rimshot
