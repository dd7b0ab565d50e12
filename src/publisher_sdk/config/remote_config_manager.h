#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "publisher_sdk/config/remote_config.h"

namespace rimshot {

/// Finds the best configuration: the embedded one, the last download's, then a fresh download.
class RemoteConfigManager {
 public:
  static void initLocal(const std::string& appKey, const std::string& appVersion);

  /// Downloads and caches the document. Whatever goes wrong, the configuration in use and the cache stay.
  static Routine initRoutine();

  /// The download step has ended, well or badly.
  static bool initialized();
  static const std::shared_ptr<RemoteConfig>& config();
};

}  // namespace rimshot
