#include "playtest/round_steps.h"

#include "match/characters/hoop_character.h"
#include "match/gameplay_manager.h"
#include "playtest/playtest.h"
#include "playtest/practised_player.h"

namespace rimshot {
namespace {

constexpr float kOvertime = 120;  // seconds beyond the clock, which a tutorial does not have

}  // namespace

GameplayManager& AwaitGoSignal(Playtest& test) {
  const auto given = [] {
    const GameplayManager* match = GameplayManager::Instance();
    return match && match->player->startAllowed && !match->ended;
  };
  test.WaitUntil(given, "no round gave its go signal");
  return *GameplayManager::Instance();
}

void PlayRound(Playtest& test) {
  const Ref<GameplayManager> match = &AwaitGoSignal(test);
  PractisedPlayer player(*match, test.rng());
  for (float played = 0; !match->ended || player.Pressing(); played += Playtest::kFrame) {
    if (played > match->gameTime + kOvertime) throw StepFailed("the round did not end");
    player.Act();
    test.Frame();
  }
}

void EndRound(Playtest& test, bool playerWon) {
  AwaitGoSignal(test).EndGame(playerWon);
  test.Frame();
}

}  // namespace rimshot
