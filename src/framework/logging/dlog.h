#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/object.h"

namespace rimshot {

/// The framework's levelled diagnostics. The shipped game prints none of them: what must be seen goes through
/// `Log`.
class DLog {
 public:
  enum class Level { None, Critical, Normal, Verbose, UltraVerbose };

  /// Written with designated initialisers: `DLog::Log("Spawned", {.level = Verbose, .filter = "POOL (TL)"})`.
  struct About {
    Level level = Level::Normal;
    const Object* context = nullptr;
    std::string_view filter;
  };

  static DLog& Settings() { return Global<DLog>(); }

  static void Log(std::string_view /*message*/, const About& /*about*/) {}
  static void Log(std::string_view message, const Object* context = nullptr) {
    Log(message, {.context = context});
  }
  static void Error(std::string_view /*message*/, const About& /*about*/) {}
  static void Error(std::string_view message, const Object* context = nullptr) {
    Error(message, {.context = context});
  }

  /// Writes `text` to the engine log, with a record that tells a log viewer which watch it belongs to.
  static void Watch(std::string_view text, std::string_view watchName, const Object* context = nullptr);

  Level currentLevel = Level::Normal;
  Ref<const Object> currentContext;
  std::vector<std::string> ignoreFilter;
};

}  // namespace rimshot
