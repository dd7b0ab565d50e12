#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/data_folder.h"
#include "publisher/loopback_publisher.h"
#include "publisher_sdk/native/native_library.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/utils.h"
#include "support/test_engine.h"

namespace rimshot {

/// The SDK with its stand-ins and popups, against a loopback publisher, over any number of launches.
class SdkTest : public testing::Test, public Object {
 protected:
  static constexpr Timestamp kFirstLaunchAt = 1'800'000'000;

  /// Drops the last launch, and starts another. `prepare` runs just before the SDK starts.
  void Start(const std::function<void()>& prepare = {});
  /// The same, and waits until start-up is over and the first ads could be loaded.
  void Launch(const std::function<void()>& prepare = {});

  /// As in a playtest, time stands still while a request is in flight.
  void Run(float seconds);
  /// Taps the object at that path, where a finger could reach it.
  void Tap(std::string_view path);

  std::vector<EventRecord> Events(std::string_view name) const;
  std::vector<std::string> Extras(std::string_view eventName) const;
  std::string Stored(std::string_view fileName) const;

  LoopbackPublisher publisher_;
  DataFolder folder_;
  bool online_ = true;
  double secondsPassed_ = 0;
  std::vector<EventRecord> events_;  // of this launch
  std::vector<std::string> opened_;  // in the browser
  std::optional<TestEngine> engine_;
};

/// For tests that are not about consent.
class ConsentFreeSdkTest : public SdkTest {
 protected:
  ConsentFreeSdkTest() { publisher_.EditConfig("runtime.status", "0"); }
};

}  // namespace rimshot
