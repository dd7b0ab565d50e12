/*
 * Enters the match code's classes into a type registry the caller owns, in one call made of
 * several Add lists. The lists group related classes, such as bots, tutorial, challenges and gem
 * rush, and nothing is kept here between calls.
 */
#include "match/types.h"

#include "engine/core/type.h"
#include "match/balls/basket.h"
#include "match/bots/bot_difficulty_controller.h"
#include "match/bots/hooper_bot_controls.h"
#include "match/bots/hooper_bot_controls_adaptive.h"
#include "match/characters/hoop_character.h"
#include "match/characters/hoop_player_controls.h"
#include "match/game_manager.h"
#include "match/game_timer.h"
#include "match/gem_rush/ui_gem_rush_bar.h"
#include "match/gem_rush/ui_gem_rush_result_screen.h"
#include "match/modes/challenge_managers.h"
#include "match/modes/gems_manager.h"
#include "match/modes/tournament_manager.h"
#include "match/opponents/name_flag_picker.h"
#include "match/skin_models.h"
#include "match/tutorial/tutorial_manager.h"
#include "match/tutorial/ui_new_tutor.h"

namespace rimshot {

// A class gets into the registry by this route only if it is named in one of these lists, so a new
// one needs an entry here as well as its header above.
void RegisterMatchTypes(TypeRegistry& types) {
  types.Add<GameManager, GameplayManager, TournamentManager, GameTimer>();
  types.Add<HoopCharacter, HoopPlayerControls, Basket, SkinObject, HoopSkin, BasketSkin>();
  types.Add<HooperBotControls, HooperBotControlsAdaptive, BotDifficultyController>();
  types.Add<TutorialManager, UINewTutor, TutorialResultScreen>();
  types.Add<Symbols, NameFlagPicker>();
  types.Add<ScoreLabelMode, GemsManager, ChallengeManager1, ChallengeManager2, ChallengeManager3>();
  // ChallengeManager4 and ChallengeManager4_ are two distinct classes, so neither entry is a
  // duplicate.
  types.Add<ChallengeManager4, ChallengeManager4_, ChallengeManager5>();
  types.Add<GemRushTweener, UIGemRushBar, UIGemRushResultScreen>();
}

}  // namespace rimshot
