/*
 * Carries out the script lines that edit the publisher's configuration, deal with a full-screen ad
 * or await a sent event. The ad and event steps check their operands first, then poll through
 * WaitUntil, whose last argument is the complaint if the condition does not come true.
 */
#include "playtest/publisher_steps.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "partners/ad_overlay.h"
#include "playtest/playtest.h"
#include "publisher_sdk/config/publisher_settings.h"

namespace rimshot {

void ConfigStep(Playtest& test, Words& words) {
  const std::string path = words.Next(), json = words.Rest();
  test.Publisher().EditEmbeddedConfig(path, json);
}

void AdStep(Playtest& test, Words& words) {
  const std::string manner = words.Next();
  if (manner != "watch" && manner != "skip") throw StepFailed("an ad takes 'watch' or 'skip'");
  Ref<AdOverlay> ad;
  test.WaitUntil([&] { return (ad = FindFirst<AdOverlay>()); }, "no full-screen ad showed");
  if (manner == "watch") test.WaitUntil([&] { return ad->Finished(); }, "the ad did not end");
  test.WaitUntil([&] { return test.Press(*ad->object().GetInChildren<Button>()); },
                 "the ad cannot be closed");
  // Nothing assigns the reference here: it turns false by itself once the overlay is destroyed,
  // which proves that the press closed it.
  test.WaitUntil([&] { return !ad; }, "the ad did not go");
}

void ExpectEvent(Playtest& test, Words& words) {
  const std::string name = words.Next(), parameter = words.Rest();
  const std::optional<int> param1 = AsInt(parameter);
  if (!parameter.empty() && !param1) throw StepFailed("'" + parameter + "' is not an integer");
  const auto matches = [&](const EventRecord& event) {
    // Without a parameter in the script, an event with the right name matches whatever its param1.
    return event.eventName == name && (!param1 || event.param1 == param1);
  };
  test.WaitUntil([&] { return std::ranges::any_of(test.Events(), matches); }, "it was not sent");
}

}  // namespace rimshot
