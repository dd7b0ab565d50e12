/*
 * Checks that a forced haptic reaches subscribers until haptics are switched off, with no scene
 * loaded.
 */
#include "shell/haptics.h"

#include <gtest/gtest.h>

namespace rimshot {
namespace {

TEST(Haptic, PlaysOnlyWhileSwitchedOnAndNeedsNoScene) {
  Globals globals;
  const Object hand;
  std::vector<HapticFeedback> felt;
  Haptics::Played().Subscribe(hand, [&](HapticFeedback feedback) { felt.push_back(feedback); });
  // Nothing has switched haptics on, so this covers the default too.
  SingletonHaptic::ForceHaptic(HapticFeedback::Success);
  SingletonHaptic::SetHasHaptic(false);
  SingletonHaptic::ForceHaptic(HapticFeedback::Failure);
  EXPECT_EQ(felt, std::vector{HapticFeedback::Success});
}

}  // namespace
}  // namespace rimshot
