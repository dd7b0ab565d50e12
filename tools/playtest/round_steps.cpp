/*
 * Waits for a round to accept a start, then either plays it frame by frame with a PractisedPlayer
 * or ends it at once with a given result. Both ways go through AwaitGoSignal, so neither touches a
 * match that has not started or has already ended.
 */
#include "playtest/round_steps.h"

#include <fmt/core.h>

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

void PlayRound(Playtest& test, const std::string& film, int every) {
  const Ref<GameplayManager> match = &AwaitGoSignal(test);
  PractisedPlayer player(*match, test.rng());
  int frame = 0;
  // The loop outlasts the match while the player is still pressing, so that no press is left held
  // for the next step.
  for (float played = 0; !match->ended || player.Pressing(); played += Playtest::kFrame) {
    if (played > match->gameTime + kOvertime) throw StepFailed("the round did not end");
    // With `every` at 3, frames 0, 3 and 6 become pictures 0000, 0001 and 0002. `every` must not
    // be zero when a film is named.
    if (!film.empty() && frame % every == 0) test.Shoot(fmt::format("{}-{:04}", film, frame / every));
    ++frame;
    player.Act();
    test.Frame();
  }
}

void EndRound(Playtest& test, bool playerWon) {
  AwaitGoSignal(test).EndGame(playerWon);
  test.Frame();
}

}  // namespace rimshot
