/*
 * Turns calls from the game into event records for the native library. The tracking methods fill
 * an EventValues, and Send completes it with device details, segment and stored totals, or drops
 * it while the runtime information is incomplete. Start times of levels, stages and chunks live in
 * memory for this run, whereas level, currency totals and tutorial progress are kept in Prefs.
 * Partner events skip the record and go to the native library directly, behind the same readiness
 * test.
 */
#include "publisher_sdk/analytics/analytics_event.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/global.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/analytics/telemetry.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/native/native_library.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/utils.h"

namespace rimshot {
namespace {

using Name = AnalyticsEvent::Name;

// These names address values already stored on players' devices; after a rename the old values
// would no longer be found.
constexpr char kLevelKey[] = "PYXKIT_ANALYTIC_LEVEL";
constexpr char kSoftCurrencyKey[] = "PYXKIT_ANALYTIC_SCURRENCY";
constexpr char kHardCurrencyKey[] = "PYXKIT_ANALYTIC_HCURRENCY";
constexpr char kTutorialHistoryKey[] = "PYXKIT_TUTORIAL_HISTORY";
constexpr char kTutorialStepKey[] = "PYXKIT_TUTORIAL_STEP";
constexpr int kRewardedOfferDelay = 5;  // seconds

int SecondsSince(Timestamp start) { return static_cast<int>(Utils::currentTimestamp() - start); }

/// The last start of a level, stage or extra level.
template <class Id>
struct Pairing {
  Id id{};
  std::optional<Timestamp> startedAt;

  // Replaces the previous start, even one that never saw an end.
  void Start(Id started) { *this = {std::move(started), Utils::currentTimestamp()}; }
  // Level 7 started at 1000 and ended at 1042 gives 42, while ending level 8 instead gives 0. An
  // end does not clear the start, so a second end of level 7 is measured from 1000 again.
  int DurationOf(const auto& ended) const { return startedAt && id == ended ? SecondsSince(*startedAt) : 0; }
};

// A chunk is open while both its timestamp and its sequence number are at least 1, so the initial
// zeros mean that none is.
struct State {
  Pairing<int> level;
  Pairing<int> levelStage;
  Pairing<std::string> levelExtra;
  Timestamp chunkTimestamp = 0;
  int chunkSequenceNumber = 0;
  std::string chunkName;
  std::map<std::string, Timestamp> lastRewardedOffer;
};

// Holds views only, so the texts must outlive the call. MakeRecord copies them into strings.
struct EventValues {
  Name name;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  Name extra;
  Name extra2;
  Name tag;
};

EventRecord MakeRecord(const EventValues& event, const RuntimeInfo& info) {
  // Any override from 0 up wins, as 0 is a usable segment; a negative one leaves the choice to the
  // remote configuration.
  const int forcedSegment = PyxKit::config().overrideAnalyticSegment;
  // The level and both currencies are read from Prefs at this point, so a caller with a new value
  // has to store it before sending.
  return {.appKey = PyxKit::config().appKey,
          .idfa = info.idfa,
          .device_id = info.idfv,
          .device_os = info.deviceOs,
          .device_name = info.deviceModel,
          .version = info.version,
          .segment = forcedSegment >= 0 ? forcedSegment : PyxKit::remoteConfig().runtime.segment,
          .eventName = std::string(event.name),
          .param1 = event.param1,
          .param2 = event.param2,
          .extra = std::string(event.extra),
          .param3 = event.param3,
          .extra2 = std::string(event.extra2),
          .tag = std::string(event.tag),
          .level = AnalyticsEvent::Level(),
          .scurrency = AnalyticsEvent::SCurrency(),
          .hcurrency = AnalyticsEvent::HCurrency()};
}

/// The native library once the runtime information is complete, and null before.
NativeLibrary* Ready() { return RuntimeInfoManager::initialized() ? &Global<NativeLibrary>() : nullptr; }

void Send(const EventValues& event) {
  if (auto* native = Ready()) native->trackFull(MakeRecord(event, RuntimeInfoManager::runtimeInfo()));
}

void CloseChunk(Name event, const CustomData& customData) {
  State& state = Global<State>();
  // Lets every level end call this freely: without an open chunk nothing is sent. It also means
  // that a chunk started with a sequence number below 1 gets no end event.
  if (state.chunkSequenceNumber < 1 || state.chunkTimestamp < 1) return;
  AnalyticsEvent::trackEvent(event, state.chunkSequenceNumber, SecondsSince(state.chunkTimestamp),
                             state.chunkName, CustomDataToJson(customData));
  // Marks the chunk as closed, so that a level end following an explicit chunk end does not report
  // it twice.
  state.chunkTimestamp = state.chunkSequenceNumber = -1;
}

// The member pointer selects the partner, so both share one conversion and one error path. A
// missing value is sent as 0, and a standard exception is logged under sendName and does not reach
// the game.
void SendFullPartnerEvent(void (NativeLibrary::*send)(Name, float, Name), Name sendName, Name name,
                          std::optional<float> value, const CustomData& parameters) {
  try {
    if (auto* native = Ready()) (native->*send)(name, value.value_or(0), CustomDataToPartnerText(parameters));
  } catch (const std::exception& error) {
    PyxKitDebug::LogFormat("{}:{}", sendName, error.what());
  }
}

}  // namespace

void AnalyticsEvent::init(Name appKey, Name version, Name appVersion, int track_waterfall) {
  // Bypasses the readiness test that the tracking calls go through.
  Global<NativeLibrary>().initEvents(appKey, version, appVersion, track_waterfall);
}

int AnalyticsEvent::Level() { return Prefs::GetInt(kLevelKey); }
int AnalyticsEvent::SCurrency() { return Prefs::GetInt(kSoftCurrencyKey); }
int AnalyticsEvent::HCurrency() { return Prefs::GetInt(kHardCurrencyKey); }
void AnalyticsEvent::SetLevel(int level) { Prefs::SetInt(kLevelKey, level); }
void AnalyticsEvent::SetSCurrency(int total) { Prefs::SetInt(kSoftCurrencyKey, total); }
void AnalyticsEvent::SetHCurrency(int total) { Prefs::SetInt(kHardCurrencyKey, total); }

void AnalyticsEvent::trackEvent(Name name, int param1, int param2, Name extra, Name extra2) {
  Send({.name = name, .param1 = param1, .param2 = param2, .extra = extra, .extra2 = extra2});
}

void AnalyticsEvent::trackEvent(Name name, Name extra, Name extra2) { trackEvent(name, 0, 0, extra, extra2); }

void AnalyticsEvent::trackEvent(Name name, int param1, Name extra, Name extra2) {
  trackEvent(name, param1, 0, extra, extra2);
}

void AnalyticsEvent::trackEvent(Name name, int param1, int param2, int param3, Name extra) {
  Send({.name = name, .param1 = param1, .param2 = param2, .param3 = param3, .extra = extra});
}

void AnalyticsEvent::trackTagEvent(Name name, Name tag, int param1, int param2, Name extra) {
  Send({.name = name, .param1 = param1, .param2 = param2, .extra = extra, .tag = tag});
}

void AnalyticsEvent::trackTagEvent(Name name, Name tag, int param1, int param2, int param3) {
  Send({.name = name, .param1 = param1, .param2 = param2, .param3 = param3, .tag = tag});
}

void AnalyticsEvent::trackEventWithoutInit(Name name, Name extra) {
  // A copy, so the details filled in below do not alter the shared runtime information. System,
  // model and version are looked up here because they may not have been collected yet; the
  // identifiers are passed on as they stand.
  RuntimeInfo info = RuntimeInfoManager::runtimeInfo();
  info.deviceOs = Device::OperatingSystem();
  info.deviceModel = Device::Model();
  info.version = Global<PublisherSettings>().version;
  Global<NativeLibrary>().trackFull(MakeRecord({.name = name, .extra = extra}, info));
}

void AnalyticsEvent::trackLevelStarted(Name tag, int level) {
  // Stored first, so that the level_started record already carries the new level.
  SetLevel(level);
  Global<State>().level.Start(level);
  trackTagEvent("level_started", tag);
}

void AnalyticsEvent::trackLevelCompleted(Name tag, int level, int score) {
  SetLevel(level);
  // Ends put the duration in param1 and the score in param2. The chunk is closed afterwards, so
  // its event follows that of the level.
  trackTagEvent("level_completed", tag, Global<State>().level.DurationOf(level), score);
  trackChunkCompleted();
}

void AnalyticsEvent::trackLevelFailed(Name tag, int level, int score, Name extra) {
  SetLevel(level);
  trackTagEvent("level_failed", tag, Global<State>().level.DurationOf(level), score, extra);
  trackChunkFailed();
}

void AnalyticsEvent::trackLevelExtraStarted(Name tag) {
  // The tag is a view and has to be copied, since it is compared again when the extra level ends.
  Global<State>().levelExtra.Start(std::string(tag));
  trackTagEvent("level_extra_started", tag);
}

void AnalyticsEvent::trackLevelExtraCompleted(Name tag, int score) {
  trackTagEvent("level_extra_completed", tag, Global<State>().levelExtra.DurationOf(tag), score);
  trackChunkCompleted();
}

void AnalyticsEvent::trackLevelExtraFailed(Name tag, int score) {
  trackTagEvent("level_extra_failed", tag, Global<State>().levelExtra.DurationOf(tag), score);
  trackChunkFailed();
}

void AnalyticsEvent::trackLevelStageStarted(Name tag, int number) {
  Global<State>().levelStage.Start(number);
  // The stage number travels in param3, with zeros before it, so that it sits in the same place as
  // in the end events, where duration and score come first.
  trackTagEvent("level_stage_started", tag, 0, 0, number);
}

void AnalyticsEvent::trackLevelStageCompleted(Name tag, int number, int score) {
  // Stages are paired by number alone; the tag plays no part in the duration. The stored level is
  // not changed either.
  trackTagEvent("level_stage_completed", tag, Global<State>().levelStage.DurationOf(number), score, number);
  trackChunkCompleted();
}

void AnalyticsEvent::trackLevelStageFailed(Name tag, int number, int score) {
  trackTagEvent("level_stage_failed", tag, Global<State>().levelStage.DurationOf(number), score, number);
  trackChunkFailed();
}

// Takes the place of a chunk that is still open, without sending an end for it. The name is kept
// because the end event repeats it.
void AnalyticsEvent::trackChunkStarted(Name name, int sequenceNumber, const CustomData& customData) {
  State& state = Global<State>();
  state.chunkTimestamp = Utils::currentTimestamp();
  state.chunkSequenceNumber = sequenceNumber;
  state.chunkName = name;
  trackEvent("chunk_started", sequenceNumber, name, CustomDataToJson(customData));
}

void AnalyticsEvent::trackChunkCompleted(const CustomData& customData) {
  CloseChunk("chunk_completed", customData);
}
void AnalyticsEvent::trackChunkFailed(const CustomData& customData) {
  CloseChunk("chunk_failed", customData);
}

void AnalyticsEvent::trackTutorialStep(Name tutorialName, Name stepName) {
  const std::string tutorialHistory = Prefs::GetString(kTutorialHistoryKey);
  const std::string entry = fmt::format("{}_{}, ", tutorialName, stepName);
  // The history is a run of entries such as "intro_tap, intro_jump, ". The leading ", " on both
  // sides makes a match begin at an entry: "intro_tap, " is not found inside "reintro_tap, ", as
  // it would be by a plain search.
  if ((", " + tutorialHistory).find(", " + entry) != std::string::npos) return;
  // Numbers the steps in the order in which they are first reached, across all tutorials.
  const int tutorialStep = Prefs::GetInt(kTutorialStepKey) + 1;
  trackEvent("tutorial_step", tutorialStep, tutorialName, stepName);
  // Every entry ends in ", ", so the next can be appended directly. The extra separator used for
  // the search is not stored.
  Prefs::SetString(kTutorialHistoryKey, tutorialHistory + entry);
  Prefs::SetInt(kTutorialStepKey, tutorialStep);
}

void AnalyticsEvent::trackItem(Name item, int ownedItems, int source, const CustomData& customData) {
  // The custom data goes in extra2 as JSON text, and the item name in extra.
  trackEvent("item", ownedItems, source, item, CustomDataToJson(customData));
}

void AnalyticsEvent::trackItemLoss(Name item, int ownedItems, int source, const CustomData& customData) {
  trackEvent("item_loss", ownedItems, source, item, CustomDataToJson(customData));
}

void AnalyticsEvent::trackSoftIncome(int amount, int total, Name place) {
  // Stored before sending: an income of 50 that brings the total to 150 gives param1 50 and param2
  // 150, and the record's scurrency is 150 as well.
  SetSCurrency(total);
  trackEvent("soft_income", amount, total, place);
}

void AnalyticsEvent::trackSoftOutcome(int amount, int total, Name place) {
  SetSCurrency(total);
  // The amount is sent with the sign it was given, so only the event name tells spending from
  // income.
  trackEvent("soft_outcome", amount, total, place);
}

void AnalyticsEvent::trackHardIncome(int amount, int total, Name place) {
  SetHCurrency(total);
  trackEvent("hard_income", amount, total, place);
}

void AnalyticsEvent::trackHardOutcome(int amount, int total, Name place) {
  SetHCurrency(total);
  trackEvent("hard_outcome", amount, total, place);
}

void AnalyticsEvent::trackScreen(Name screen) {
  trackEvent("screen", screen);
  Global<FrameSpikeCounter>().ChangeScreen(screen);
}

void AnalyticsEvent::trackClick(Name screen, Name element) {
  // Screen "shop" and element "buy" give "shop:buy"; without a screen the text is just "buy".
  trackEvent("click", fmt::format("{}{}{}", screen, screen.empty() ? "" : ":", element));
}

void AnalyticsEvent::trackRewardedOffer(const std::string& place) {
  const Timestamp now = Utils::currentTimestamp();
  // A place seen for the first time gets a time of 0, so its first offer passes the test below.
  Timestamp& last = Global<State>().lastRewardedOffer[place];
  // A dropped offer does not move the stored time. Calls at 0, 2, 4 and 6 seconds after a first
  // report at 0 are therefore reported again at 6.
  if (now - last < kRewardedOfferDelay) return;
  last = now;
  // param1 tells whether a rewarded ad was available for the place at that moment.
  trackEvent("rewarded_offer", PyxKit::isRewardedAvailable(place) ? 1 : 0, 0, place);
}

void AnalyticsEvent::trackFirebaseEvent(Name name, Name extra) {
  if (auto* native = Ready()) native->trackFirebaseEvent(name, extra);
}

void AnalyticsEvent::trackFacebookEvent(Name name, Name extra) {
  if (auto* native = Ready()) native->trackFacebookEvent(name, extra);
}

void AnalyticsEvent::trackFirebaseEventWithValue(Name name, float value) {
  if (auto* native = Ready()) native->trackFirebaseEventWithValue(name, value);
}

void AnalyticsEvent::trackFullFirebaseEvent(Name name, std::optional<float> value,
                                            const CustomData& parameters) {
  SendFullPartnerEvent(&NativeLibrary::trackFullFirebaseEvent, "trackFullFirebaseEvent", name, value,
                       parameters);
}

void AnalyticsEvent::trackFullFacebookEvent(Name name, std::optional<float> value,
                                            const CustomData& parameters) {
  SendFullPartnerEvent(&NativeLibrary::trackFullFacebookEvent, "trackFullFacebookEvent", name, value,
                       parameters);
}

void AnalyticsEvent::setCrashlyticsParam(Name name, Name value) {
  if (auto* native = Ready()) native->setCrashlyticsParam(name, value);
}

void AnalyticsEvent::trackAvailableMemory() {
  if (auto* native = Ready()) native->trackAvailableMemory();
}

bool AnalyticsEvent::isFacebookSDKInitialized() {
  auto* native = Ready();
  // Before the runtime information is complete the answer is false, whatever the partner's own
  // state.
  return native && native->isFacebookSDKInitialized();
}

}  // namespace rimshot
