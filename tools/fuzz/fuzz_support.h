#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/platform/json.h"

namespace rimshot::fuzz {

/// Class-wide state lives in a running engine's globals; one set serves the whole run.
inline void NeedGlobals() { static Globals globals; }

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Whatever a record reads, it must write something that reads back the same.
template <class T>
void RoundTrip(const T& record) {
  const std::string written = ToJson(record);
  std::string error;
  const auto again = FromJson<T>(written, &error);
  if (!again || ToJson(*again) != written) {
    std::fprintf(stderr, "A written record does not read back: %s\n%s\n", error.c_str(), written.c_str());
    std::abort();
  }
}

}  // namespace rimshot::fuzz
