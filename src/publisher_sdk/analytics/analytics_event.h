/*
 * Offers the game one static entry point for progress, economy, interface and partner events.
 * Overloads differ in which numbers and texts they accept, and the more specific calls build on
 * trackEvent and trackTagEvent. Some calls also change stored or remembered values, so starts
 * should come before their ends, and a new level or total before the events that must carry it.
 */
#pragma once

#include <optional>
#include <string_view>

#include "publisher_sdk/analytics/custom_data.h"

namespace rimshot {

/// Builds the publisher's event records. Events are dropped until the runtime information is complete.
class AnalyticsEvent {
 public:
  using Name = std::string_view;

  static void init(Name appKey, Name version, Name appVersion, int track_waterfall);

  // Stored values that ride on every record.
  static int Level();
  static int SCurrency();
  static int HCurrency();
  // The setters send nothing themselves; the new value shows up in records built afterwards.
  static void SetLevel(int level);
  static void SetSCurrency(int total);
  static void SetHCurrency(int total);

  static void trackEvent(Name name, int param1 = 0, int param2 = 0, Name extra = "", Name extra2 = "");
  static void trackEvent(Name name, Name extra, Name extra2 = "");
  // extra2 has no default here, so both texts must be given after a single number.
  static void trackEvent(Name name, int param1, Name extra, Name extra2);
  static void trackEvent(Name name, int param1, int param2, int param3, Name extra);
  static void trackTagEvent(Name name, Name tag, int param1 = 0, int param2 = 0, Name extra = "");
  // The type of the fifth argument decides: a text selects the form above and goes to extra, a
  // number selects this one and goes to param3.
  static void trackTagEvent(Name name, Name tag, int param1, int param2, int param3);

  /// The one form that is sent before the runtime information exists.
  static void trackEventWithoutInit(Name name, Name extra);

  // An end carries the seconds since the last start of its kind when both name the same thing, and closes the
  // open chunk.
  static void trackLevelStarted(Name tag, int level);
  static void trackLevelCompleted(Name tag, int level, int score);
  static void trackLevelFailed(Name tag, int level, int score, Name extra = "");
  // The forms without a tag pass an empty one and otherwise behave the same.
  static void trackLevelStarted(int level) { trackLevelStarted("", level); }
  static void trackLevelCompleted(int level, int score) { trackLevelCompleted("", level, score); }
  static void trackLevelFailed(int level, int score, Name extra = "") {
    trackLevelFailed("", level, score, extra);
  }

  // Extra levels are identified by their tag, and leave the stored level untouched.
  static void trackLevelExtraStarted(Name tag);
  static void trackLevelExtraCompleted(Name tag, int score);
  static void trackLevelExtraFailed(Name tag, int score);

  static void trackLevelStageStarted(Name tag, int number);
  static void trackLevelStageCompleted(Name tag, int number, int score);
  static void trackLevelStageFailed(Name tag, int number, int score);
  static void trackLevelStageStarted(int number) { trackLevelStageStarted("", number); }
  static void trackLevelStageCompleted(int number, int score) { trackLevelStageCompleted("", number, score); }
  static void trackLevelStageFailed(int number, int score) { trackLevelStageFailed("", number, score); }

  // The sequence number should start at 1, since lower ones get no end event.
  static void trackChunkStarted(Name name, int sequenceNumber, const CustomData& customData = {});
  // May be called directly or left to the end of a level; whichever comes first closes the chunk.
  static void trackChunkCompleted(const CustomData& customData = {});
  static void trackChunkFailed(const CustomData& customData = {});

  /// Each step is reported once per install.
  static void trackTutorialStep(Name tutorialName, Name stepName);

  static void trackItem(Name item, int ownedItems = 0, int source = 0, const CustomData& customData = {});
  static void trackItemLoss(Name item, int ownedItems, int source, const CustomData& customData = {});

  // The total replaces the stored one, while the amount is only reported and never added to it.
  static void trackSoftIncome(int amount, int total, Name place = "");
  static void trackSoftOutcome(int amount, int total, Name place = "");
  static void trackHardIncome(int amount, int total, Name place = "");
  static void trackHardOutcome(int amount, int total, Name place = "");

  static void trackScreen(Name screen);
  static void trackClick(Name screen, Name element);
  // Reports a place again only when at least 5 seconds have passed since its last report.
  static void trackRewardedOffer(const std::string& place);

  // Passed through to the publisher's partners.
  static void trackFirebaseEvent(Name name, Name extra);
  static void trackFacebookEvent(Name name, Name extra);
  static void trackFirebaseEventWithValue(Name name, float value);
  // An absent value is sent as 0.
  static void trackFullFirebaseEvent(Name name, std::optional<float> value, const CustomData& parameters);
  static void trackFullFacebookEvent(Name name, std::optional<float> value, const CustomData& parameters);
  static void setCrashlyticsParam(Name name, Name value);
  static void trackAvailableMemory();
  static bool isFacebookSDKInitialized();
  // Returns the partners' delimited text, which is not JSON.
  static std::string ConvertDictionaryToJSPN(const CustomData& data) { return CustomDataToPartnerText(data); }
};

}  // namespace rimshot
