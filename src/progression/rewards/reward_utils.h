#pragma once

#include <string_view>
#include <vector>

#include "progression/skins/customize_settings.h"

namespace rimshot {

/// The locked skins that a reward can draw from: by mark, then by tier, each a list of skins.
using SkinPools = std::vector<std::vector<std::vector<const CustomizeSkin*>>>;

/// Reads the remote reward loops. A loop is a comma list of reward ids, walked by a counter that grows for
/// ever: id 0 is gems, 1 to 3 a hoop of tier 0 to 2, 4 to 6 a ball of tier 0 to 2. A tier is a position among
/// a mark's pools, so the order of the catalogue's pages decides what each id can give.
class RewardUtils2 {
 public:
  static constexpr int kGems = 0;
  static constexpr int kTiers = 3;
  static constexpr int kHighestId = 6;

  /// The number of entries.
  static int MaxValues(std::string_view request);
  /// Entry `rewardNumber` modulo the count. An entry that is no number, and an empty loop, read as gems.
  static int ParseRequest(std::string_view request, int rewardNumber);
  /// The same, but an id outside 0 to 6 is an error.
  static int ParseRequestReward(std::string_view request, int rewardNumber);

  /// The reward at that position, with its skin, or gems and none. A skin from a fallback pool reports the
  /// id of that pool, so that the caller unlocks it under the right mark.
  static int GetReward(const SkinPools& pools, std::string_view request, int rewardNumber,
                       const CustomizeSkin*& skin);
  /// From the tier asked for, then the other mark's, then each lower tier in turn; none for gems, an unknown
  /// id, or when every pool is empty.
  static const CustomizeSkin* GetRewardById(const SkinPools& pools, int rewardId);

  /// Pools of the skins not owned yet, freshly read from the preferences. Only `CHESTROOM` pages count for
  /// the chest room, and every other page but the challenges' for the chests. Pool 0 is always `COMMON`.
  static SkinPools ClosedSkins(const CustomizeSettings& settings, bool chestroom);

  static int MarkOf(int rewardId) { return rewardId > kTiers ? kBalls : kHoops; }
};

}  // namespace rimshot
