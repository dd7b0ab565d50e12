#pragma once

#include "playtest/words.h"

// The script's words for the publisher's configuration, ads and events.
namespace rimshot {

class Playtest;

void ConfigStep(Playtest& test, Words& words);
void AdStep(Playtest& test, Words& words);
void ExpectEvent(Playtest& test, Words& words);

}  // namespace rimshot
