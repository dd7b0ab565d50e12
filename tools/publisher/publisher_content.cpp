#include "publisher/publisher_content.h"

#include "engine/core/paths.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "publisher/loopback_publisher.h"

namespace rimshot {
namespace {

// "$URL" stands for the server's own address. The ads are capped as a publisher would cap them: an
// interstitial only as a round is left, not before its result, none in the first two minutes, then at most
// one in three minutes and six in half an hour; the gems for a video at most three times an hour, five
// minutes apart.
constexpr std::pair<const char*, const char*> kConfigEdits[] = {
    {"runtime", R"({"status": 1, "gdpr_applicable": 1600000000})"},
    {"ads_places.0.status", R"("off")"},
    {"ads_places.1.status", R"("skip")"},
    {"ads_places.2.status", R"("skip")"},
    {"ads_places.12", R"({"place": "ad_rewarded_watchvideo", "group": "watch_video", "status": "skip",
                          "type": "rewarded"})"},
    {"ads_groups", R"([{"group": "default", "skip_after_start": 120, "skip_after_interstitial": 180,
                        "skip_after_rewarded": 120, "skip_period_duration": 1800, "skip_period_limit": 6},
                       {"group": "watch_video", "skip_after_start": 120, "skip_after_rewarded": 300,
                        "skip_period_duration": 3600, "skip_period_limit": 3}])"},
    {"ads_settings.banner_disabled", "0"},
    {"ads_settings.banner_bg_color", R"("#1E1650")"},
    {"ads_settings.banner_bg_padding", "50"},
    {"ads_settings.ping_events", R"("imp_d1_2,imp_d1_4,imp_d1_10,imp_d2_20")"},
    {"game_settings.active_event", "1"},
    {"game_settings.popup_watch_variant", "2"},
    {"game_messages.-", R"({"code": "gdpr_privacy_url", "text_en": "$URL/privacy"})"},
};

constexpr char kPromotions[] = R"({"lines": [
  {"app_title": "Rimshot", "app_store_id": "game.rimshot", "app_scheme": "game.rimshot",
   "click_url": "$URL/click?app=rimshot", "impression_url": "$URL/impression?app=rimshot",
   "creative_text": "Rimshot", "creative_button": "Play",
   "creative_type": "video", "creative_url": "$URL/creatives/rimshot.mp4"},
  {"app_title": "Gem Bounce", "app_store_id": "game.gembounce", "app_scheme": "game.gembounce",
   "click_url": "$URL/click?app=gembounce", "impression_url": "$URL/impression?app=gembounce",
   "creative_text": "Gem Bounce", "creative_button": "Play",
   "creative_type": "video", "creative_url": "$URL/creatives/gembounce.mp4"}]})";

LoopbackPublisher::Answer Page(std::string text) {
  return {.body = std::move(text), .contentType = "text/plain"};
}

}  // namespace

void StockPublisher(LoopbackPublisher& publisher) {
  const auto withUrl = [&](const char* text) { return ReplaceAll(text, "$URL", publisher.Url()); };
  for (const auto& [path, json] : kConfigEdits) publisher.EditConfig(path, withUrl(json));
  publisher.Serve("/promo/v0", {withUrl(kPromotions)});
  if (const auto video = ReadFile(ShippedPath("promo_video.mp4")))
    publisher.Serve("/creatives/", {.body = *video, .contentType = "video/mp4"});
  for (const char* ping : {"/runtime", "/click", "/impression"}) publisher.Serve(ping, Page("ok"));
  publisher.Serve("/privacy", Page("This trial publisher runs on your own machine, and keeps nothing."));
  publisher.Serve("/store/apps/details", Page("A store page would be here."));
}

}  // namespace rimshot
