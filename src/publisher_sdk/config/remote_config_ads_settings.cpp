/*
 * Ties each member of the publisher's ads settings to the JSON key that carries it. The binding is
 * a flat list in which key and member are spelled alike, with no conversion, range check or
 * dependence between entries. A member can be renamed freely, but the quoted key has to stay as
 * the publisher's document spells it. A new setting needs both a member in the struct and a line
 * here.
 */
#include "publisher_sdk/config/remote_config_ads_settings.h"

#include "engine/platform/json.h"

namespace rimshot {

void RemoteConfigAdsSettings::Fields(JsonFields& json) {
  // The header calls this value a secret, and binding it here puts it among the fields that any
  // walk over this struct visits.
  json("maxsdk_key", maxsdk_key);
  json("maxsdk_banner_id", maxsdk_banner_id);
  json("maxsdk_interstitial_id", maxsdk_interstitial_id);
  json("maxsdk_rewarded_id", maxsdk_rewarded_id);
  json("watchdog_interstitial", watchdog_interstitial);
  json("watchdog_rewarded", watchdog_rewarded);
  json("banner_disabled", banner_disabled);
  json("banner_bg_color", banner_bg_color);
  json("banner_bg_padding", banner_bg_padding);
  json("ping_events", ping_events);
  json("track_waterfall", track_waterfall);
  // From here to the end come the values that the header lists as meant for other mediations and
  // platforms.
  json("banner_placement", banner_placement);
  json("interstitial_placement", interstitial_placement);
  json("rewarded_placement", rewarded_placement);
  json("bidding_interstitial_placement", bidding_interstitial_placement);
  json("bidding_rewarded_placement", bidding_rewarded_placement);
  json("bidding_enabled", bidding_enabled);
  json("bidding_fb_enabled", bidding_fb_enabled);
  json("bidding_fb_app", bidding_fb_app);
  json("bidding_fb_interstitial", bidding_fb_interstitial);
  json("bidding_fb_rewarded", bidding_fb_rewarded);
  json("bidding_al_enabled", bidding_al_enabled);
  json("bidding_zr_enabled", bidding_zr_enabled);
  json("pyxmed_enabled", pyxmed_enabled);
  json("pyxmed_banner_id", pyxmed_banner_id);
  json("pyxmed_interstitial_id", pyxmed_interstitial_id);
  json("pyxmed_rewarded_id", pyxmed_rewarded_id);
  json("maxsdk_enabled", maxsdk_enabled);
  json("skad_imitation", skad_imitation);
  json("skad_dnt_behaviour", skad_dnt_behaviour);
  json("skad_popup_behaviour", skad_popup_behaviour);
  json("skad_popup_behaviour_second", skad_popup_behaviour_second);
  json("skad_popup_layout", skad_popup_layout);
  json("skad_popup_layout_velta", skad_popup_layout_velta);
  // This one and `skad_popup_next` are words, "start" and "never" by default, while the counts
  // beside them are numbers.
  json("skad_popup_first", skad_popup_first);
  json("skad_popup_first_count", skad_popup_first_count);
  json("skad_popup_next", skad_popup_next);
  json("skad_popup_next_count", skad_popup_next_count);
  json("skad_popup_next_max", skad_popup_next_max);
  json("skad_popup_next_timeouts", skad_popup_next_timeouts);
  json("skad_optout_policy", skad_optout_policy);
  json("skad_popup_system_imitation", skad_popup_system_imitation);
  json("skad_skip_after_start", skad_skip_after_start);
  json("skad_skip_after_interstitial", skad_skip_after_interstitial);
  json("skad_skip_after_rewarded", skad_skip_after_rewarded);
}

}  // namespace rimshot
