#pragma once

#include <cstddef>

namespace rimshot {

/// How often this thread has asked for heap memory with `new`.
std::size_t AllocationCount();

}  // namespace rimshot
