#pragma once

namespace rimshot {

class GameplayManager;
class Playtest;

/// The round in play, once its go signal has been given.
GameplayManager& AwaitGoSignal(Playtest& test);

/// Plays the round to its end as a `PractisedPlayer`.
void PlayRound(Playtest& test);

void EndRound(Playtest& test, bool playerWon);

}  // namespace rimshot
