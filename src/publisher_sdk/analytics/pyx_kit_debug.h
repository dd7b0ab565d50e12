#pragma once

#include <fmt/core.h>

#include <string_view>

namespace rimshot {

struct LogEntry;

/// The SDK's debug log, which the publisher switches on from afar, and its watch on the engine log.
class PyxKitDebug {
 public:
  /// Takes the flag from the preferences, and tells the native library.
  static void ReadDebugFlag();
  static void StoreDebugFlag(int flag);
  static bool DebugFlag();

  static void Log(std::string_view text);

  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... arguments) {
    if (DebugFlag()) Log(fmt::format(format, std::forward<Args>(arguments)...));
  }

  /// Reports exceptions to the publisher, a few seconds apart at least.
  static void LogCallback(const LogEntry& entry);
};

}  // namespace rimshot
