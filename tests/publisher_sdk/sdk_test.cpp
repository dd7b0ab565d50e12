/*
 * Implements the fixture that starts, runs and restarts the SDK inside a test engine. Start builds
 * a new engine over the same data folder, and Run then moves the fixture's clock and the engine
 * forward together, frame by frame. The clock is never set back between launches, so stored times
 * stay in the past.
 */
#include "publisher_sdk/sdk_test.h"

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/web.h"
#include "engine/ui/control.h"
#include "engine/ui/inspection.h"
#include "partners/call_journal.h"
#include "partners/partners.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/startup/pyx_kit_app.h"

namespace rimshot {
namespace {

constexpr double kFrame = 1.0 / 60;

}  // namespace

void SdkTest::Start(const std::function<void()>& prepare) {
  const auto clock = [this] {
    return DateTime(std::chrono::milliseconds(kFirstLaunchAt * 1000 + std::llround(secondsPassed_ * 1000)));
  };
  engine_.emplace(Engine::Setup{.dataFolder = folder_.path(), .clock = clock});
  // Cleared only after the old engine is gone, so nothing it wrote on its way out counts for the
  // new launch.
  events_.clear();
  Device::OverrideLanguage("en");
  SetBrowser([this](const std::string& url) { opened_.push_back(url); });
  Global<CallJournal>().eventWritten.Subscribe(
      *this, [this](const EventRecord& event) { events_.push_back(event); });
  if (online_) Global<PublisherSettings>().SetAllHosts(publisher_.Url());
  ProvidePartners();
  // Runs after the defaults above, so a test can override them, and before init reads them.
  if (prepare) prepare();
  PyxKitApp::init();
  engine_->LoadScene("[{name: Consent, prefab: consent_popup}, {name: Strip, prefab: banner_strip}]");
}

void SdkTest::Launch(const std::function<void()>& prepare) {
  Start(prepare);
  Run(1.5f);
  ASSERT_TRUE(PyxKit::isInitialized());
}

void SdkTest::Run(float seconds) {
  for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) {
    // Requests finish before the clock moves, so they take no game time: Run(0.1f) is 6 frames,
    // however long the answers take.
    Global<Web>().WaitUntilIdle();
    secondsPassed_ += kFrame;
    engine_->Frames();
  }
}

void SdkTest::Tap(std::string_view path) {
  const std::optional<Vec2> point = ReachablePoint(engine_->At<Control>(path));
  // A failed ASSERT leaves only this function; the test itself goes on.
  ASSERT_TRUE(point) << path << " is out of reach";
  Input::PushMouseButton(true, *point);
  Input::PushMouseButton(false, *point);
  Run(0.1f);
}

std::vector<EventRecord> SdkTest::Events(std::string_view name) const {
  std::vector<EventRecord> found = events_;
  std::erase_if(found, [&](const EventRecord& event) { return event.eventName != name; });
  return found;
}

std::vector<std::string> SdkTest::Extras(std::string_view eventName) const {
  std::vector<std::string> extras;
  for (const EventRecord& event : Events(eventName)) extras.push_back(event.extra);
  return extras;
}

std::string SdkTest::Stored(std::string_view fileName) const {
  return ReadFile(folder_.PathOf(fileName)).value_or("");
}

}  // namespace rimshot
