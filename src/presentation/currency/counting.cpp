/*
 * Keeps stored amounts within 0 and the largest int, and counts a shown number up smoothly.
 */
#include "presentation/currency/counting.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/platform/prefs.h"

namespace rimshot {

int StoredAmount(std::string_view key) { return std::max(0, Prefs::GetInt(key)); }

int StoreAmount(std::string_view key, std::int64_t amount) {
  const int stored = static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
  Prefs::SetInt(key, stored);
  return stored;
}

Routine CountUp(int from, int to, float delay, float seconds, std::function<void(int)> show) {
  co_await Seconds{delay};
  for (double t = 0; (t += Time::Delta() / seconds) < 1;) {
    // At t = 0.25 the eased share is 0.15625, so 100 to 200 shows 115. Using double keeps the
    // difference from overflowing.
    show(static_cast<int>(from + (double{1} * to - from) * t * t * (3 - 2 * t)));
    co_await NextFrame{};
  }
  show(to);
}

}  // namespace rimshot
