#pragma once

namespace rimshot::GemRushTester {

/// Won rounds from one gem rush to the next; at least 1.
int gemsGap();

/// Whether a gem rush is due after `wonRounds`, the shared `gemRushLevel`.
bool isGemRush(int wonRounds, bool noTutorial, bool gemsFinished, bool fakeTutor, bool fakeTutorNoRepeats);

}  // namespace rimshot::GemRushTester
