/*
 * Gives the time from a source that can be replaced, and turns moments into local text and back,
 * to the second.
 */
#include "engine/platform/clock.h"

#include <ctime>

#include "engine/core/global.h"

namespace rimshot::Clock {
namespace {

using namespace std::chrono;

constexpr char kFormat[] = "%Y-%m-%d %H:%M:%S";

struct Source {
  std::function<DateTime()> now = [] { return floor<milliseconds>(system_clock::now()); };
};

std::string Format(const std::tm& fields) {
  char text[64];
  return {text, std::strftime(text, sizeof text, kFormat, &fields)};
}

}  // namespace

DateTime Now() { return Global<Source>().now(); }

void SetSource(std::function<DateTime()> now) { Global<Source>().now = std::move(now); }

std::string ToLocalText(DateTime moment) {
  // Rounds down even before 1970: half a second before the epoch is -1, not 0.
  const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
  std::tm fields{};
  localtime_r(&time, &fields);
  return Format(fields);
}

std::optional<DateTime> ParseLocalText(std::string_view text) {
  std::tm fields{};
  if (!strptime(std::string(text).c_str(), kFormat, &fields)) return std::nullopt;

  // Only a real date in the exact form comes back unchanged from being normalised.
  std::tm normalised = fields;
  // UTC skips no hours, so a summer-time change cannot alter the fields; 2023-02-30 becomes
  // 2023-03-02 and fails the comparison.
  timegm(&normalised);
  if (Format(normalised) != text) return std::nullopt;

  // Lets `mktime` find out whether summer time holds at that moment.
  fields.tm_isdst = -1;
  return DateTime(seconds(std::mktime(&fields)));
}

}  // namespace rimshot::Clock
