// A downloaded or cached configuration: parsed, its texts set up and looked up, its placements found.
#include "fuzz_support.h"
#include "publisher_sdk/config/pyx_kit_language.h"
#include "publisher_sdk/config/remote_config.h"

using namespace rimshot;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::NeedGlobals();
  auto config = FromJson<RemoteConfig>(fuzz::Text(data, size));
  if (!config) return 0;
  fuzz::RoundTrip(*config);
  for (const PyxKitLanguage language :
       {PyxKitLanguage::English, PyxKitLanguage::Unknown, PyxKitLanguage::Hindi}) {
    config->setupLocalization(language);
    for (const auto& row : config->game_messages)
      config->getLocalizedMessage(row.code, {"1", "2", "3", "4", "5"});
  }
  for (const auto& place : config->ads_places) config->findAdsGroup(place.group);
  config->findAdsPlace("ad_rewarded_revive");
  return 0;
}
