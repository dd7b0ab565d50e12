/*
 * Works out when a gem rush is due from the rounds won and the configured gap.
 */
#include "match/modes/gem_rush_tester.h"

#include "publisher_sdk/pyx_kit.h"

namespace rimshot {

int GemRushTester::gemsGap() {
  const int gap = PyxKit::gameConfig().gems_gap;
  // A configured gap below 1 gives way to the default config's, since isGemRush divides by the
  // result.
  return gap >= 1 ? gap : PyxKitGameConfig().gems_gap;
}

bool GemRushTester::isGemRush(int wonRounds, bool noTutorial, bool gemsFinished, bool fakeTutor,
                              bool fakeTutorNoRepeats) {
  const bool pastTutorial = noTutorial || (fakeTutor && !fakeTutorNoRepeats);
  return wonRounds != 0 && wonRounds % gemsGap() == 0 && pastTutorial && !gemsFinished;
}

}  // namespace rimshot
