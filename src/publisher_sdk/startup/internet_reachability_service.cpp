/*
 * Sends one request to the publisher's host and keeps the outcome in global state for the static
 * getters. Reachability starts as NotReachable, so only IsInternetStatusChecked tells a failed
 * probe from one that is still running.
 */
#include "publisher_sdk/startup/internet_reachability_service.h"

#include "engine/core/global.h"
#include "engine/platform/web.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/utils.h"

namespace rimshot {
namespace {

constexpr float kProbeTimeout = 3;

struct State {
  bool _isInternetStatusChecked = false;
  NetworkReachability _internetReachability = NetworkReachability::NotReachable;
};

}  // namespace

Routine InternetReachabilityService::CheckInternetConnection() {
  const WebCall probe({.url = Global<PublisherSettings>().probeHost + "/runtime", .timeout = kProbeTimeout});
  co_await probe.Finished();
  State& state = Global<State>();
  if (probe.Response().Answered()) {
    state._internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  } else {
    Utils::LogNetworkError(probe.Response());
  }
  // Set last, and after a failure too, so whoever sees the check as done also sees its final
  // result.
  state._isInternetStatusChecked = true;
}

bool InternetReachabilityService::IsInternetStatusChecked() {
  return Global<State>()._isInternetStatusChecked;
}
NetworkReachability InternetReachabilityService::InternetReachability() {
  return Global<State>()._internetReachability;
}

}  // namespace rimshot
