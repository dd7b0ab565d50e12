/*
 * Keeps a debug flag in the preferences, in a global copy and in the native library, and turns
 * exceptions from the engine log into analytics events. Storing the flag writes the preference and
 * reads it back, so both paths update the copy and the library alike. Until the first read the
 * flag is off.
 */
#include "publisher_sdk/analytics/pyx_kit_debug.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/platform/json.h"
#include "engine/platform/prefs.h"
#include "publisher_sdk/analytics/analytics_event.h"
#include "publisher_sdk/native/native_library.h"
#include "publisher_sdk/utils.h"

namespace rimshot {
namespace {

constexpr char kDebugFlagKey[] = "pyxKitDebugFlag";
constexpr int kSecondsBetweenExceptions = 5;

struct State {
  bool debugFlag = false;
  Timestamp lastExceptionAt = 0;
};

struct PyxKitVeltaException {
  std::string scene;
  std::string exception;

  void Fields(JsonFields& json) {
    json("scene", scene);
    json("exception", exception);
  }
};

}  // namespace

void PyxKitDebug::ReadDebugFlag() {
  const int flag = Prefs::GetInt(kDebugFlagKey);
  Global<State>().debugFlag = flag != 0;
  // The library gets the number itself: 2 means on here and arrives there as 2.
  Global<NativeLibrary>().SetDebugFlag(flag);
}

void PyxKitDebug::StoreDebugFlag(int flag) {
  Prefs::SetInt(kDebugFlagKey, flag);
  ReadDebugFlag();
}

bool PyxKitDebug::DebugFlag() { return Global<State>().debugFlag; }

void PyxKitDebug::Log(std::string_view text) {
  if (DebugFlag()) Log::Info(text);
}

void PyxKitDebug::LogCallback(const LogEntry& entry) {
  if (entry.level != LogLevel::Exception) return;
  const Timestamp now = Utils::currentTimestamp();
  Timestamp& last = Global<State>().lastExceptionAt;
  // After a report at 100, one at 105 is dropped and one at 106 goes out. Dropped ones do not move
  // the time, so a steady stream still gets through.
  if (now - last <= kSecondsBetweenExceptions) return;
  // Set before sending, so that an exception logged during the send falls inside the gap.
  last = now;
  const PyxKitVeltaException report{Scenes::Active(), entry.text};
  AnalyticsEvent::trackEvent("velta_exception", ToJson(report), entry.origin);
}

}  // namespace rimshot
