/*
 * Implements the native and attribution interfaces by writing each call to the one global
 * CallJournal, under a class name and a call name. Most methods return nothing; getToken and
 * isAppInstalled also give a fixed or locally computed answer. The classes hold no state of their
 * own, so the order of calls matters only for the order of the records.
 */
#include "partners/journal_libraries.h"

#include "engine/core/global.h"
#include "partners/call_journal.h"
#include "publisher_sdk/config/publisher_settings.h"

namespace rimshot {
namespace {

// These names go into the "class" member of each record, so changing one changes what readers of
// the journal must look for.
constexpr char kKit[] = "PyxKit";
constexpr char kEvents[] = "PyxKitEvents";
constexpr char kNotifications[] = "PyxKitNotifications";
constexpr char kTokenBased[] = "TokenAttribution";
constexpr char kKeyBased[] = "KeyAttribution";
constexpr std::string_view kMasked = "***";

// Looked up anew at each call, so no reference to the journal is held here.
CallJournal& Journal() { return Global<CallJournal>(); }

}  // namespace

// Without arguments the record still has the member, as "args":[].
void JournalNativeLibrary::showRateAppPopup() { Journal().Write(kKit, "showRateAppPopup"); }
void JournalNativeLibrary::pingFacebook() { Journal().Write(kKit, "pingFacebook"); }
void JournalNativeLibrary::updateAmazonMobileAds() { Journal().Write(kKit, "updateAmazonMobileAds"); }

void JournalNativeLibrary::SetVeltaIDFVToPyxPromo(Text deviceId) {
  Journal().Write(kKit, "SetVeltaIDFVToPyxPromo", {deviceId});
}

void JournalNativeLibrary::initEvents(Text appKey, Text sdkVersion, Text appVersion, int trackWaterfall) {
  // Texts are written as quoted JSON and the int as a bare number, in the order given:
  // "args":["k","1","2",0]. The call is recorded as "init", not under the method's name.
  Journal().Write(kEvents, "init", {appKey, sdkVersion, appVersion, trackWaterfall});
}

void JournalNativeLibrary::trackFull(const EventRecord& record) {
  // Takes the journal's other Write, which puts the record's values in as named members in place
  // of "args" and then emits eventWritten. The other tracking calls here do not emit that signal.
  Journal().Write(kEvents, "trackFull", record);
}

void JournalNativeLibrary::trackFirebaseEvent(Text name, Text extra) {
  Journal().Write(kEvents, "trackFirebaseEvent", {name, extra});
}

void JournalNativeLibrary::trackFacebookEvent(Text name, Text extra) {
  Journal().Write(kEvents, "trackFacebookEvent", {name, extra});
}

void JournalNativeLibrary::trackFirebaseEventWithValue(Text name, float value) {
  Journal().Write(kEvents, "trackFirebaseEventWithValue", {name, value});
}

void JournalNativeLibrary::trackFullFirebaseEvent(Text name, float value, Text parameters) {
  Journal().Write(kEvents, "trackFullFirebaseEvent", {name, value, parameters});
}

void JournalNativeLibrary::trackFullFacebookEvent(Text name, float value, Text parameters) {
  Journal().Write(kEvents, "trackFullFacebookEvent", {name, value, parameters});
}

void JournalNativeLibrary::setCrashlyticsParam(Text key, Text value) {
  Journal().Write(kEvents, "setCrashlyticsParam", {key, value});
}

void JournalNativeLibrary::trackAvailableMemory() { Journal().Write(kEvents, "trackAvailableMemory"); }
void JournalNativeLibrary::SetDebugFlag(int flag) { Journal().Write("PyxKitLog", "SetDebugFlag", {flag}); }
void JournalNativeLibrary::initNotifications() { Journal().Write(kNotifications, "init"); }

std::string JournalNativeLibrary::getToken() {
  Journal().Write(kNotifications, "getToken");
  // A constant, so callers get a non-empty token that is the same every time.
  return "no-push-service";
}

bool JournalNativeLibrary::isAppInstalled(Text packageName) {
  Journal().Write("PyxPromo", "isAppInstalled", {packageName});
  // The query is recorded first, whatever the answer; the match with the bundle must be exact.
  return packageName == Global<PublisherSettings>().bundle;
}

// The parameter is left unnamed because its value must not be written; the mask takes its place,
// so the record still shows that an argument was passed. UseInstance does the same with its key.
void JournalAttribution::StartInProduction(std::string_view) {
  Journal().Write(kTokenBased, "start", {kMasked});
}
void JournalAttribution::Pause() { Journal().Write(kTokenBased, "pause"); }
void JournalAttribution::Resume() { Journal().Write(kTokenBased, "resume"); }

void JournalAttribution::UseInstance(std::string_view) { Journal().Write(kKeyBased, "instance", {kMasked}); }
void JournalAttribution::OptIn() { Journal().Write(kKeyBased, "optIn"); }
void JournalAttribution::Connect() { Journal().Write(kKeyBased, "connect"); }
// Unlike the key, the event name is written as it is.
void JournalAttribution::SendEvent(std::string_view name) { Journal().Write(kKeyBased, "sendEvent", {name}); }

}  // namespace rimshot
