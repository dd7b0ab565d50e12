#pragma once

namespace rimshot {

class Playtest;

/// Presses, taps and swipes at random for that much game time, and plays that share of the rounds out as a
/// practised player would. Fails when it finds itself with nothing to do.
void RunMonkey(Playtest& test, float minutes, float skill = 0);

}  // namespace rimshot
