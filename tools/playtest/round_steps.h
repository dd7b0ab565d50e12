#pragma once

#include <string>

namespace rimshot {

class GameplayManager;
class Playtest;

/// The round in play, once its go signal has been given.
GameplayManager& AwaitGoSignal(Playtest& test);

/// Plays the round to its end as a `PractisedPlayer`. With a `film` name, it also shoots `film-0000` and on,
/// one picture every `every` frames.
void PlayRound(Playtest& test, const std::string& film = {}, int every = 1);

void EndRound(Playtest& test, bool playerWon);

}  // namespace rimshot
