#pragma once

#include "playtest/words.h"

namespace rimshot {

class Playtest;

/// Carries out one line of a script.
void RunStep(Playtest& test, Words words);

}  // namespace rimshot
