#pragma once

#include <string>

namespace rimshot {

class JsonFields;

/// The `ads_settings` block of the remote configuration.
struct RemoteConfigAdsSettings {
  std::string maxsdk_key;  // a secret: never log it
  std::string maxsdk_banner_id;
  std::string maxsdk_interstitial_id;
  std::string maxsdk_rewarded_id;
  int watchdog_interstitial = 0;  // seconds without an ad before a load is forced; 0 for never
  int watchdog_rewarded = 0;
  int banner_disabled = 0;
  std::string banner_bg_color;  // HTML colour of the strip
  int banner_bg_padding = 0;    // density-independent units
  std::string ping_events;      // comma list of the impression milestones to report
  int track_waterfall = 0;

  // The publisher sends these for its other mediations and platforms.
  std::string banner_placement;
  std::string interstitial_placement;
  std::string rewarded_placement;
  std::string bidding_interstitial_placement;
  std::string bidding_rewarded_placement;
  int bidding_enabled = 0;
  int bidding_fb_enabled = 0;
  std::string bidding_fb_app;
  std::string bidding_fb_interstitial;
  std::string bidding_fb_rewarded;
  int bidding_al_enabled = 0;
  int bidding_zr_enabled = 0;
  int pyxmed_enabled = 0;
  std::string pyxmed_banner_id;
  std::string pyxmed_interstitial_id;
  std::string pyxmed_rewarded_id;
  int maxsdk_enabled = 0;
  int skad_imitation = 0;
  int skad_dnt_behaviour = 0;
  int skad_popup_behaviour = 0;
  int skad_popup_behaviour_second = 0;
  int skad_popup_layout = 3;
  int skad_popup_layout_velta = 0;
  std::string skad_popup_first = "start";
  int skad_popup_first_count = 0;
  std::string skad_popup_next = "never";
  int skad_popup_next_count = 0;
  int skad_popup_next_max = 0;
  std::string skad_popup_next_timeouts;
  int skad_optout_policy = 0;
  int skad_popup_system_imitation = 0;
  int skad_skip_after_start = 10;
  int skad_skip_after_interstitial = 10;
  int skad_skip_after_rewarded = 15;

  void Fields(JsonFields& json);
};

}  // namespace rimshot
