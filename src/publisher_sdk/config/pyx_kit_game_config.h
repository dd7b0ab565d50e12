#pragma once

#include <string>

namespace rimshot {

class JsonFields;

/// The game's own tuning: the `game_settings` block of the remote configuration. Nothing checks the values,
/// so readers must cope with any.
struct PyxKitGameConfig {
  // The bots.
  int bot_appear_level = 0;
  float bot_gap_accuracy = 0.12f;
  int bot_gap_goals = 0;
  int bot_level_smart = 50;
  int hard_bot_appear_level = 8;
  float dif_best_initial = 0.4f;
  float dif_increase = 0.15f;
  float dif_increase_to_min = 0.1f;
  float dif_decrease_small = 0.4f;
  float dif_decrease_big = 0.5f;

  // Tournaments, gem rush and the tutorial.
  std::string increase_max_score_tourns = "1,4,11,21";  // tournaments at which the ball target rises
  int final_variant = 0;
  int scene_variation = 0;
  int gems_game_time = 60;  // seconds
  int gems_gap = 7;         // won rounds between two gem rushes
  int gems_score_multiply = 3;
  int gem_rush_bar_active = 1;
  int active_tutorial = 0;
  int new_tutorial = 0;
  int tutorial_balls = 5;

  // Challenges, events and the judge.
  std::string challenge_button_text = "CHALLENGES";
  int challenge_delay_type = 0;
  int challenges_appear_level = 10;
  int challenge_variant = 0;
  int first_challenge_restriction = 1;
  int active_event = 0;
  int has_event_scene = 1;
  int judge_active = 0;

  // Rewards and prices. A loop is a comma list of reward ids.
  int chest_gems = 150;
  std::string chest_reward_loop = "3,5,0,0,1,0,0,5,0,5,1,0,1,0";
  int room_gems = 200;
  std::string room_reward_loop = "2,6,0,0,2,0,2,0,2,6,0,0,2,0,2,6,0";
  int common_cost = 300;
  int common_cost_increase = 100;
  int rare_cost = 600;
  int rare_cost_increase = 200;
  int legendary_cost = 900;
  int legendary_cost_increase = 300;
  int popup_watch_variant = 0;

  // Missions and the menu.
  int level_on_missions = 0;
  int mission_popup_level = 0;
  int mission_button_level = 0;
  int mission_delay = 720;  // minutes
  int customize_appear_level = 0;
  int customize_delay_type = 0;
  int new_ui = 0;

  void Fields(JsonFields& json);
};

}  // namespace rimshot
