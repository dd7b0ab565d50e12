/*
 * Plays whole rounds of each challenge scene in two ways, with the automatic player and with a
 * single jump followed by waiting, and compares the shares of wins. Each round gets a new fixture
 * and loads its scene before the start tap.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/platform/input.h"
#include "match/game_manager.h"
#include "playtest/round_steps.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

/// ROUNDS=100 in the environment gives figures that are worth quoting; SCENE=NAME plays only that scene.
int Rounds() { return std::getenv("ROUNDS") ? std::atoi(std::getenv("ROUNDS")) : 8; }

constexpr const char* kScenes[] = {"challenge_decrease", "challenge_score", "challenge_reverse",
                                   "challenge_wind",     "challenge_lines", "challenge_reshuffle",
                                   "boss_fight"};

void LoadChallenge(MatchFixture& game, const std::string& scene) {
  Scenes::Load("ui");
  Scenes::LoadAdditive(scene);
  game.Wait(2 * Playtest::kFrame);
}

/// Taps once after the go signal, and then waits for the clock.
void JumpOnceThenIdle(MatchFixture& game) {
  AwaitGoSignal(game);
  game.Tap({0.75f, 0.35f});
  game.WaitUntil([&game] { return game.match().ended; }, "the round did not end", 200);
}

float WinShare(const std::string& scene, bool practised) {
  float wins = 0;
  for (int round = 0; round < Rounds(); ++round) {
    // Seeds run from 1 upwards for both ways of playing, so they are compared on the same seeds.
    MatchFixture game({.seed = static_cast<std::uint64_t>(round + 1)});
    LoadChallenge(game, scene);
    GameManager::Instance()->TapToStart();
    practised ? PlayRound(game) : JumpOnceThenIdle(game);
    wins += game.match().won;
  }
  // The sum is a float, so 5 wins in 8 rounds give 0.625 and not 0.
  return wins / Rounds();
}

TEST(ChallengeRounds, ArePlayableByTapsAndLostByIdling) {
  const char* only = std::getenv("SCENE");
  for (const char* scene : kScenes) {
    // Without SCENE every scene is played; the string_view makes this compare text and not
    // pointers.
    if (only && std::string_view(only) != scene) continue;
    const float played = WinShare(scene, true), idled = WinShare(scene, false);
    std::cout << scene << ": play wins " << played << ", jump once then idle wins " << idled << "\n";
    // Both bounds are strict: of 8 rounds, practised play must win at least 5 and idling at most
    // 3, since 4 fails either check.
    EXPECT_GT(played, 0.5f) << scene;
    EXPECT_LT(idled, 0.5f) << scene;
  }
}

}  // namespace
}  // namespace rimshot
