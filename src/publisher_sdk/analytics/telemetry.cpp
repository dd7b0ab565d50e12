/*
 * Turns frame counts, slow seconds, stored crashes and the push token into analytics events. The
 * routines sleep in real seconds and work on what CountFrame gathers between their wake-ups, so it
 * has to be called once per frame. ChangeScreen closes the count of one screen and opens that of
 * the next.
 */
#include "publisher_sdk/analytics/telemetry.h"

#include <climits>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/platform/crash_reports.h"
#include "publisher_sdk/analytics/analytics_event.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/native/native_library.h"

namespace rimshot {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kSecondsPerFrameRateReport = 20;
constexpr int kFrameRateReportsPerMemoryReport = 3;
constexpr int kMinFpsRate = 20;  // a second at or below this is a spike
constexpr int kMinSpikes = 5;    // a screen is reported above this

}  // namespace

// Moves a tenth of the way to the newest frame: 0.020 s followed by a 0.030 s frame gives 0.021 s.
// It starts at 0 and climbs over the first frames.
void SmoothedFrameTime::CountFrame() { seconds = Lerp(seconds, Time::RealDelta(), kSmoothing); }

Routine FrameRateReporter::Run() {
  countingSince_ = Time::Now();
  frames_ = 0;
  for (;;) {
    for (int report = 0; report < kFrameRateReportsPerMemoryReport; ++report) {
      co_await RealSeconds{kSecondsPerFrameRateReport};
      ReportFrameRate();
    }
    AnalyticsEvent::trackAvailableMemory();
  }
}

void FrameRateReporter::ReportFrameRate() {
  const double elapsed = Time::Now() - countingSince_;
  // Game time may have barely moved during the real wait. The frames and the start time then stay,
  // and count towards the next report.
  if (elapsed <= 1) return;
  const double fps = std::exchange(frames_, 0) / elapsed;
  countingSince_ = Time::Now();
  if (fps > 0) AnalyticsEvent::trackEvent("fps", Truncate(fps));
}

Routine FrameSpikeCounter::Run() {
  for (;;) {
    co_await RealSeconds{1};
    // An average of 0.049 s is 20.4 fps, which rounds to 20 and counts. Before the first frame the
    // division gives infinity, which does not.
    if (std::nearbyint(1 / frameTime_.seconds) <= kMinFpsRate && spikes_ < INT_MAX) ++spikes_;
  }
}

void FrameSpikeCounter::ChangeScreen(std::string_view screen) {
  const Timestamp now = Utils::currentTimestamp();
  // Six slow seconds are the fewest that get reported. The event needs the old name and start
  // time, so it goes out before they are replaced.
  if (!screen_.empty() && spikes_ > kMinSpikes)
    AnalyticsEvent::trackEvent("fps_screen", spikes_, static_cast<int>(now - screenSince_), screen_);
  screen_ = screen;
  screenSince_ = now;
  spikes_ = 0;
}

void ReportStoredCrashes() {
  for (const CrashReport& report : CrashReports::Take()) {
    PyxKitDebug::Log("tracking crash " + report.time);
    AnalyticsEvent::trackEvent("crash_report", report.text);
  }
}

Routine ReportPushToken() {
  NativeLibrary& native = Global<NativeLibrary>();
  native.initNotifications();
  std::string token;
  while ((token = native.getToken()).empty()) co_await RealSeconds{1};
  AnalyticsEvent::trackEvent("notification_token", token);
}

}  // namespace rimshot
