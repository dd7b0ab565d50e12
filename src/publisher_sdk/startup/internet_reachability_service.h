#pragma once

#include "engine/core/routine.h"

namespace rimshot {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Asks once per run whether the publisher can be reached.
class InternetReachabilityService {
 public:
  static Routine CheckInternetConnection();
  static bool IsInternetStatusChecked();
  static NetworkReachability InternetReachability();
  static bool IsReachable() { return InternetReachability() != NetworkReachability::NotReachable; }
};

}  // namespace rimshot
