#pragma once

namespace rimshot {

class Playtest;

/// Presses, taps and swipes at random for that much game time. Fails when it finds itself with nothing to do.
void RunMonkey(Playtest& test, float minutes);

}  // namespace rimshot
