/*
 * Records watched ads in memory and in a text file, and derives milestones from them. A new
 * impression is appended and saved, then the file is read back, the milestones reached are
 * compared with the wanted and the sent ones, and the updated sent list is saved. While the file
 * exists but cannot be read, unreadable_ holds the reason and blocks both writing and sending.
 */
#include "publisher_sdk/ads/impression_log_manager.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/pyx_kit.h"

namespace rimshot {
namespace {

constexpr char kFileName[] = "pyxkit_impression_log.txt";
constexpr double kSecondsPerDay = 24 * 3600;
constexpr int kCpmPerRevenueUnit = 1000;

struct MediationImpressionObject {
  int cpm = 0;
  std::string appId;
  std::string placeId;

  void Fields(JsonFields& json) {
    json("cpm", cpm);
    json("appId", appId);
    json("placeId", placeId);
  }
};

// A cpm of 2500 becomes 2.5 and then 0.025. The cast comes first, so the division keeps the
// fraction.
void ReportEarnings(int cpm) {
  const float value = static_cast<float>(cpm) / kCpmPerRevenueUnit / 100;
  AnalyticsEvent::trackFirebaseEventWithValue("ads_earnings", value);
  AnalyticsEvent::trackFullFacebookEvent("Donate", value,
                                         {{"extra", "ads_earnings"}, {"ads_earnings", value}});
}

}  // namespace

void ImpressionObject::Fields(JsonFields& json) {
  json("Type", Type);
  json("Timestamp", Timestamp);
  json("CPM", CPM);
}

void ImpressionData::Fields(JsonFields& json) {
  json("FirstStartTimestamp", FirstStartTimestamp);
  json("Data", Data);
  json("AnalyzedEvents", AnalyzedEvents);
}

ImpressionLogManager& ImpressionLogManager::Instance() { return Global<ImpressionLogManager>(); }

void ImpressionLogManager::Init() {
  // The mutex has to be recursive: ReadTheFile and SaveImpressionData lock it again while it is
  // held here.
  const std::lock_guard lock(_lockObject);
  if (ReadTheFile()) return;
  // Must come before the start time is set, or an unreadable file would be treated like a first
  // launch.
  if (!unreadable_.empty()) return Log::Error(unreadable_);
  ImpressionData.FirstStartTimestamp = Utils::currentTimestamp();
  SaveImpressionData();
}

void ImpressionLogManager::SaveNewImpression(ImpressionObject impressionObject,
                                             const std::optional<std::string>& extra) {
  if (extra) {
    std::string error;
    // Empty text is recorded with a CPM of -1, while a missing extra keeps the CPM that the caller
    // set. Text that fails to parse ends the call before anything is recorded.
    const auto record = extra->empty() ? MediationImpressionObject{.cpm = -1}
                                       : FromJson<MediationImpressionObject>(*extra, &error);
    if (!record) return PyxKitDebug::Log(error);
    impressionObject.CPM = record->cpm;
    if (record->cpm > 0) ReportEarnings(record->cpm);
  }
  ImpressionData.Data.push_back(std::move(impressionObject));
  // Has to precede the check, which reloads ImpressionData from the file and would otherwise
  // discard the new entry.
  SaveImpressionData();
  CheckImpressionStates();
}

void ImpressionLogManager::ReadAllImpressions() { ReadTheFile(); }

// A file that is there but cannot be read, another user's say, is left as it is: nothing is written over it,
// and no milestone is sent that it may hold as sent already, until it can be read again.
bool ImpressionLogManager::ReadTheFile() {
  const std::lock_guard lock(_lockObject);
  std::optional<std::string> text;
  try {
    text = ReadOwnFile(DataPath(kFileName), kMaxBytes);
    // Also reached when there is no file, so that Init can create one and later saves can go
    // ahead.
    unreadable_.clear();
  } catch (const std::system_error& error) {
    unreadable_ = error.what();
    PyxKitDebug::Log("ReadAllImpressions error: " + unreadable_);
    return false;
  }
  if (!text) {
    PyxKitDebug::Log("ReadAllImpressions error: there is no " + DataPath(kFileName));
    return false;
  }
  PyxKitDebug::Log("ZRImpressionManager: " + *text);
  std::string error;
  // The text is parsed into a separate object that is moved in only on success, so damaged text
  // leaves the record in memory as it was. An empty file is parsed as an empty object.
  if (auto stored = FromJson<rimshot::ImpressionData>(text->empty() ? "{}" : *text, &error)) {
    ImpressionData = std::move(*stored);
  } else {
    PyxKitDebug::Log("ReadAllImpressions error: " + error);
  }
  return true;
}

void ImpressionLogManager::SaveImpressionData() {
  const std::lock_guard lock(_lockObject);
  if (!unreadable_.empty()) return;
  try {
    WriteFile(DataPath(kFileName), ToJson(ImpressionData));
  } catch (const std::system_error& error) {
    PyxKitDebug::Log(error.what());
  }
}

void ImpressionLogManager::CheckImpressionStates() {
  ReadAllImpressions();
  if (!unreadable_.empty()) return;
  const std::string& pingEvents = PyxKit::remoteConfig().ads_settings.ping_events;
  if (pingEvents.empty()) return PyxKitDebug::Log("ImpressionLogManager. Server events not found");

  const std::vector<std::string> wanted = Split(pingEvents, ",");
  std::vector<std::string>& sent = ImpressionData.AnalyzedEvents;
  for (const std::string& milestone : GenerateStates()) {
    // The sent list comes from the file, which is what keeps a milestone from being repeated after
    // a restart.
    if (std::ranges::count(wanted, milestone) == 0 || std::ranges::count(sent, milestone) > 0) continue;
    AnalyticsEvent::trackFirebaseEvent(milestone, "");
    AnalyticsEvent::trackFacebookEvent(milestone, "");
    AnalyticsEvent::trackEvent(milestone);
    sent.push_back(milestone);
  }
  SaveImpressionData();
}

// Lists every threshold from 1 up to the current totals, not just the newest. Two interstitials
// and one rewarded ad make 4 points, and a revenue of 2500 makes 2 units, so on day 2 the result
// is "imp_d2_1" to "imp_d2_4" and then "ltv_d2_1" and "ltv_d2_2". The day is part of the name, so
// the same count on another day is a different milestone.
std::vector<std::string> ImpressionLogManager::GenerateStates() {
  std::int64_t points = 0;
  std::int64_t revenue = 0;
  Timestamp first = 0;
  Timestamp last = 0;
  for (const ImpressionObject& ad : ImpressionData.Data) {
    points += ad.Type == "r" ? 2 : 1;
    revenue += ad.CPM;
    first = first == 0 ? ad.Timestamp : std::min(first, ad.Timestamp);
    last = std::max(last, ad.Timestamp);
  }
  Timestamp& installedAt = ImpressionData.FirstStartTimestamp;
  // Without a stored start, one second before the first ad is used, so that an ad at that very
  // moment falls on day 1 and not day 0. Being a reference, this also fills in the record that is
  // saved later.
  if (installedAt == 0) installedAt = first - 1;
  // Rounds up: 90000 seconds after the start is 1.04 days, which counts as day 2.
  const int day =
      Truncate(std::ceil((static_cast<double>(last) - static_cast<double>(installedAt)) / kSecondsPerDay));

  std::vector<std::string> states;
  for (auto [kind, count] : {std::pair{"imp", points}, {"ltv", revenue / kCpmPerRevenueUnit}}) {
    for (int reached = 1; reached <= count; ++reached)
      states.push_back(fmt::format("{}_d{}_{}", kind, day, reached));
  }
  return states;
}

}  // namespace rimshot
