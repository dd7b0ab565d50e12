/*
 * Pushes the remote settings into the scene's managers in two stages. `Awake` sets what missions
 * need while they load, and `InitPyxkit`, called from `Start`, sets the rest group by group.
 * Values from the scene are overwritten, some by remote settings and some by constants written
 * here. Missions and the menu icon changer may be absent from a scene, but the other managers are
 * used unchecked and must be there.
 */
#include "shell/publisher/remote_config_initter.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/core/type.h"
#include "match/bots/bot_difficulty_controller.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/modes/ladder.h"
#include "presentation/currency/reward_currency_btn.h"
#include "presentation/screens/ui_chest_screen.h"
#include "presentation/screens/ui_locked_button.h"
#include "presentation/screens/ui_menu_icon_changer.h"
#include "progression/challenges/challenge_node.h"
#include "progression/chests/chest_room.h"
#include "progression/events/events_manager.h"
#include "progression/missions/mission_model.h"
#include "progression/missions/missions_match.h"
#include "progression/skins/customize_node.h"
#include "publisher_sdk/pyx_kit.h"

namespace rimshot {
namespace {

constexpr int kBallsWhileLearning = 5;
constexpr int kNeverSuggestControls = 10000;

/// A prize of fewer than no gems pays nothing, rather than showing a minus.
int Reward(int gems) { return std::max(gems, 0); }

}  // namespace

void RemoteConfigInitter::Describe(Type<RemoteConfigInitter>& type) {
  type.Field("jumpDirectional", &RemoteConfigInitter::jumpDirectional, Required);
  type.Field("controlsSelected", &RemoteConfigInitter::controlsSelected, Required);
  type.Field("walls", &RemoteConfigInitter::walls, Required);
  type.Field("noTutorial", &RemoteConfigInitter::noTutorial, Required);
  type.Field("newTutorial", &RemoteConfigInitter::newTutorial, Required);
  type.Field("levelN", &RemoteConfigInitter::levelN, Required);
}

// Counts the leading entries that the level's tournament has reached and uses that count to pick
// from `levelsScore`. With "1,3,6" and a level in the fourth tournament, 1 and 3 are reached and 6
// is not, so the count is 2 and the target 5.
int RemoteConfigInitter::BallTarget(std::string_view tournaments, int level) {
  int reached = 0;
  for (const std::string& entry : Split(tournaments, ",")) {
    const std::optional<int> first = ParseInt(entry);
    // `Ladder::Tournament` counts from 0 and the list from 1, hence the added one. The walk stops
    // at the first entry not yet reached, so the list has to ascend: in "1,6,3" the 3 would not
    // count in the fourth tournament.
    if (!first || *first > Ladder::Tournament(level) + 1) break;
    ++reached;
  }
  // A count of 0 gives the first target, 3, and more than four reached entries give the last, 10.
  // Without the clamp either would index outside the array.
  return levelsScore[std::clamp<int>(reached, 1, levelsScore.size()) - 1];
}

void RemoteConfigInitter::Awake() {
  const PyxKitGameConfig& config = PyxKit::gameConfig();
  // Set without regard to `MissionsMatch`, as the delay is static and applies even in a scene that
  // has no missions.
  MissionModule::minutesToUnlock() = config.mission_delay;
  if (const Ref<MissionsMatch> missions = MissionsMatch::Instance()) {
    missions->MissionParams = {config.mission_button_level, config.mission_popup_level};
  }
}

void RemoteConfigInitter::InitPyxkit() {
  const PyxKitGameConfig& config = PyxKit::gameConfig();
  PyxKit::showBanner();
  walls = true;
  // Directional jumping is only a default: once the player has selected controls, their choice
  // stays.
  if (!controlsSelected) jumpDirectional = true;
  // Only 1 turns the new tutorial on; any other number turns it off.
  newTutorial = config.new_tutorial == 1;
  ConfigureMatch(config);
  ConfigureMenu(config);
  ConfigureShop(config);
  ConfigureBots(config);
  ConfigureProgression(config);
}

void RemoteConfigInitter::ConfigureMatch(const PyxKitGameConfig& config) {
  GameplayManager& match = *GameplayManager::Instance();
  // These three are fixed in code, so changing them in the scene or remotely has no effect.
  match.frequency = 0.2f;
  match.mask = GameplayManager::Teleport;
  match.gameTime = 60;
  match.gemGameTime = static_cast<float>(config.gems_game_time);
  match.gemMultiply = Reward(config.gems_score_multiply);
  // Until the tutorial is behind the player, the target is 5 whatever the level; afterwards it
  // follows the tournaments.
  match.maxBalls = noTutorial ? BallTarget(config.increase_max_score_tourns, levelN) : kBallsWhileLearning;
  match.tutorialBalls = config.tutorial_balls;
  match.botAppearLevel = config.bot_appear_level;
  match.botMaxLvl = config.bot_level_smart;
  match.botMaxDif = config.bot_gap_accuracy;
  match.scoreGap = config.bot_gap_goals;
}

void RemoteConfigInitter::ConfigureShop(const PyxKitGameConfig& config) {
  CustomizeNode& customize = *GameManager::Instance()->customize;
  // The same setting feeds the chest screen's reward in `ConfigureChests`, so the button and the
  // chest name one amount.
  customize.rewardCurrencyBtn->currencyCount = Reward(config.chest_gems);
  // The order is common, rare, legendary, and the increases below must keep it, as the two lists
  // are matched by position.
  customize.pageRandomCosts = {config.common_cost, config.rare_cost, config.legendary_cost};
  customize.pageRandomCostsIncrease = {config.common_cost_increase, config.rare_cost_increase,
                                       config.legendary_cost_increase};
  const int variant = config.popup_watch_variant;
  // Only 1 and 2 are cast to the enum. A setting of 0 or 3 gives `None`, so an unknown number
  // cannot become an undefined variant.
  customize.WatchVideoVariant =
      variant == 1 || variant == 2 ? static_cast<WVVideoType>(variant) : WVVideoType::None;
  ConfigureChests(config);
}

void RemoteConfigInitter::ConfigureChests(const PyxKitGameConfig& config) {
  const GameManager& manager = *GameManager::Instance();
  ChestRoom& room = *manager.chestRoom;
  room.gemsWin = Reward(config.room_gems);
  // The range and both triple-win chances are constants; only the room's prize and its loop come
  // from the remote settings.
  room.gemsMin = 25;
  room.gemsMax = 35;
  room.rewardLoop = config.room_reward_loop;
  room.tripleWinChance1 = 0.05f;
  room.tripleWinChance2 = 0.5f;
  UIChestScreen& chest = *manager.chestScreen;
  chest.gemsReward = Reward(config.chest_gems);
  chest.rewardLoop = config.chest_reward_loop;
}

void RemoteConfigInitter::ConfigureBots(const PyxKitGameConfig& config) {
  BotDifficultyController& bots = *BotDifficultyController::Instance();
  bots.hardBotAppearLevel = config.hard_bot_appear_level;
  bots.difBestInitial = config.dif_best_initial;
  bots.difIncrease = config.dif_increase;
  bots.difIncreaseToMin = config.dif_increase_to_min;
  bots.difDecreaseBig = config.dif_decrease_big;
  bots.difDecreaseSmall = config.dif_decrease_small;
  // Comes last so that the bot is set up from the values just written, not from those of the
  // scene.
  bots.SetBot();
}

void RemoteConfigInitter::ConfigureProgression(const PyxKitGameConfig& config) {
  // The remote number is used as the enum's own value, so renumbering `QXEventType` would switch
  // which event a given setting starts.
  EventsManager::Instance()->SetActiveEvent(static_cast<QXEventType>(config.active_event));
}

void RemoteConfigInitter::ConfigureMenu(const PyxKitGameConfig& config) {
  GameManager& manager = *GameManager::Instance();
  manager.gemsGap = config.gems_gap;
  manager.controlsSuggestion = kNeverSuggestControls;
  // This flag needs exactly 1, while the ones compared with 0 below accept any other number: a 2
  // leaves `sceneVariation` off but turns `judgeActive` on.
  manager.sceneVariation = config.scene_variation == 1;
  manager.finalVariant = config.final_variant;
  manager.challengeVariant = config.challenge_variant;
  manager.judgeActive = config.judge_active != 0;
  manager.gemRushBarActive = config.gem_rush_bar_active != 0;
  manager.activeTutorial = config.active_tutorial != 0;
  // Cast straight from the remote number, so the enumerators' values have to stay in step with the
  // settings.
  manager.challenge->firstChallengeRestriction =
      static_cast<ChallengeNode::FirstChallengeRestriction>(config.first_challenge_restriction);
  manager.ChangeChallengeName(config.challenge_button_text);
  manager.challengeBtn->appearLevel = config.challenges_appear_level;
  manager.challengeBtn->delayType = config.challenge_delay_type;
  manager.customizeBtn->appearLevel = config.customize_appear_level;
  manager.customizeBtn->delayType = config.customize_delay_type;
  // It lies under the start screen, which is already hidden while the tutorial is pending.
  if (const auto layout = UIMenuIconChanger::Instance()) layout->newImages = config.new_ui == 1;
}

}  // namespace rimshot
