#pragma once

#include <map>
#include <string>

namespace rimshot {

/// Starts one of the two attribution libraries, as a settings record chooses.
class AttributionManager {
 public:
  static void RunAttribution();
  static void ApplicationPaused(bool pauseStatus);
};

/// The key-based library, which stays untouched while the build has no API key.
class AnalyticsKeyAttribution {
 public:
  static void init();
  static void sendCustomEvent(std::string_view eventName);
  static void OnDeferredDeepLink(const std::map<std::string, std::string>& data);
};

}  // namespace rimshot
