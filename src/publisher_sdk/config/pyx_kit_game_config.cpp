/*
 * Maps each tuning value to a JSON key spelled exactly like its member, in the order of the
 * struct. A new member needs a line here too, or it keeps its default whatever the document says.
 * Renaming a key cuts it off from documents that use the old spelling.
 */
#include "publisher_sdk/config/pyx_kit_game_config.h"

#include "engine/platform/json.h"

namespace rimshot {

void PyxKitGameConfig::Fields(JsonFields& json) {
  json("bot_appear_level", bot_appear_level);
  json("bot_gap_accuracy", bot_gap_accuracy);
  json("bot_gap_goals", bot_gap_goals);
  json("bot_level_smart", bot_level_smart);
  json("hard_bot_appear_level", hard_bot_appear_level);
  json("dif_best_initial", dif_best_initial);
  json("dif_increase", dif_increase);
  json("dif_increase_to_min", dif_increase_to_min);
  json("dif_decrease_small", dif_decrease_small);
  json("dif_decrease_big", dif_decrease_big);
  // A comma list inside one string, not a JSON array: "1,4,11,21" holds four tournament numbers.
  json("increase_max_score_tourns", increase_max_score_tourns);
  json("final_variant", final_variant);
  json("scene_variation", scene_variation);
  // In seconds, unlike mission_delay below, which is in minutes.
  json("gems_game_time", gems_game_time);
  json("gems_gap", gems_gap);
  json("gems_score_multiply", gems_score_multiply);
  json("gem_rush_bar_active", gem_rush_bar_active);
  json("active_tutorial", active_tutorial);
  json("new_tutorial", new_tutorial);
  json("tutorial_balls", tutorial_balls);
  json("challenge_button_text", challenge_button_text);
  json("challenge_delay_type", challenge_delay_type);
  json("challenges_appear_level", challenges_appear_level);
  json("challenge_variant", challenge_variant);
  json("first_challenge_restriction", first_challenge_restriction);
  json("active_event", active_event);
  json("has_event_scene", has_event_scene);
  json("judge_active", judge_active);
  json("chest_gems", chest_gems);
  // One string of comma-separated ids; the default has 14 entries, and that of room_reward_loop
  // has 17.
  json("chest_reward_loop", chest_reward_loop);
  json("room_gems", room_gems);
  json("room_reward_loop", room_reward_loop);
  // Each tier has a base cost and a step. In the defaults the step is a third of the cost: 100 on
  // 300, 200 on 600, 300 on 900.
  json("common_cost", common_cost);
  json("common_cost_increase", common_cost_increase);
  json("rare_cost", rare_cost);
  json("rare_cost_increase", rare_cost_increase);
  json("legendary_cost", legendary_cost);
  json("legendary_cost_increase", legendary_cost_increase);
  json("popup_watch_variant", popup_watch_variant);
  json("level_on_missions", level_on_missions);
  json("mission_popup_level", mission_popup_level);
  json("mission_button_level", mission_button_level);
  // The default of 720 minutes is 12 hours.
  json("mission_delay", mission_delay);
  json("customize_appear_level", customize_appear_level);
  json("customize_delay_type", customize_delay_type);
  json("new_ui", new_ui);
}

}  // namespace rimshot
