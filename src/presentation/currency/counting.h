#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/routine.h"

// What both generations of the bank share.
namespace rimshot {

/// The amount under that preference key; never below zero.
int StoredAmount(std::string_view key);
/// Stores and gives the nearest amount that is neither negative nor too large.
int StoreAmount(std::string_view key, std::int64_t amount);

/// After `delay`, shows the numbers on a smooth way from `from` to `to`, one a frame, and at last `to`.
Routine CountUp(int from, int to, float delay, float seconds, std::function<void(int)> show);

}  // namespace rimshot
