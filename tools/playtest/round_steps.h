#pragma once

#include <functional>

namespace rimshot {

class GameplayManager;
class Playtest;

/// The round in play, once its go signal has been given.
GameplayManager& AwaitGoSignal(Playtest& test);

/// Plays the round to its end as a `PractisedPlayer`, calling `afterFrame` after each frame.
void PlayRound(Playtest& test, const std::function<void()>& afterFrame = {});

void EndRound(Playtest& test, bool playerWon);

}  // namespace rimshot
