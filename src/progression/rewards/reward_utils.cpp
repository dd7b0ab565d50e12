/*
 * Turns a reward loop and a counter into a reward id and a locked skin to go with it.
 * `ClosedSkins` builds the pools, then `GetReward` reads the id, draws a skin and works out which
 * pool it came from. Nothing here unlocks the skin, so pools kept across an unlock can yield it
 * again. They hold pointers into the settings, whose skin lists must stay unchanged meanwhile.
 */
#include "progression/rewards/reward_utils.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "progression/skins/customize_node.h"

namespace rimshot {
namespace {

// One generator for every pick of a run, started once from the engine's.
struct RewardRandom {
  Rng rng{static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max()))};
};

// The pool must not be empty; `GetRewardById` passes over empty ones before it draws.
const CustomizeSkin* Pick(const std::vector<const CustomizeSkin*>& pool) {
  return pool[Global<RewardRandom>().rng.Range(0, static_cast<int>(pool.size()))];
}

bool Counts(CustomizeSkinsTypes kind, bool chestroom) {
  return !IsChallengeKind(kind) && (kind == CustomizeSkinsTypes::CHESTROOM) == chestroom;
}

}  // namespace

int RewardUtils2::MaxValues(std::string_view request) {
  // The 0 for an empty loop lets `ParseRequest` return before it would divide by the count.
  return request.empty() ? 0 : static_cast<int>(Split(request, ",").size());
}

int RewardUtils2::ParseRequest(std::string_view request, int rewardNumber) {
  const int count = MaxValues(request);
  if (count == 0) return kGems;
  // The second modulo brings negative counters into range: with 3 entries, 7 gives 1, and -1 gives
  // -1 + 3 = 2.
  const int position = (rewardNumber % count + count) % count;
  return ParseInt(Split(request, ",")[position]).value_or(kGems);
}

int RewardUtils2::ParseRequestReward(std::string_view request, int rewardNumber) {
  const int id = ParseRequest(request, rewardNumber);
  if (id < 0 || id > kHighestId)
    throw std::out_of_range("Index in request string is higher than 6 or lower than 0");
  return id;
}

int RewardUtils2::GetReward(const SkinPools& pools, std::string_view request, int rewardNumber,
                            const CustomizeSkin*& skin) {
  skin = GetRewardById(pools, ParseRequest(request, rewardNumber));
  if (!skin) return kGems;
  for (int mark = 0; mark < std::ssize(pools); ++mark) {
    // Stops at three tiers because ids have room for no more: a fourth pool of mark 0 would come
    // out as 0 * 3 + 3 + 1 = 4, which is already mark 1, tier 0.
    for (int tier = 0; tier < std::min<int>(kTiers, pools[mark].size()); ++tier) {
      if (std::ranges::find(pools[mark][tier], skin) != pools[mark][tier].end())
        return mark * kTiers + tier + 1;
    }
  }
  return kGems;
}

const CustomizeSkin* RewardUtils2::GetRewardById(const SkinPools& pools, int rewardId) {
  if (rewardId < 1 || rewardId > kHighestId) return nullptr;
  const int mark = MarkOf(rewardId);
  const auto pool = [&pools](int m, int tier) -> const std::vector<const CustomizeSkin*>* {
    if (m >= std::ssize(pools) || tier >= std::ssize(pools[m]) || pools[m][tier].empty()) return nullptr;
    return &pools[m][tier];
  };
  // Id 5 is tier (5 - 1) % 3 = 1, so the order is ball tier 1, hoop tier 1, ball tier 0, hoop tier
  // 0. A fallback never reaches a higher tier.
  for (int tier = (rewardId - 1) % kTiers; tier >= 0; --tier) {
    for (const int m : {mark, 1 - mark}) {
      if (const auto* found = pool(m, tier)) return Pick(*found);
    }
  }
  return nullptr;
}

SkinPools RewardUtils2::ClosedSkins(const CustomizeSettings& settings, bool chestroom) {
  SkinPools marks;
  for (int mark = 0; mark < std::ssize(settings.customizeSkins); ++mark) {
    const std::vector<CustomizeSkinsType>& pages = settings.customizeSkins[mark].types;
    std::vector<std::vector<const CustomizeSkin*>> pools;
    std::vector<CustomizeSkinsTypes> kinds;
    // Without this empty pool, a mark that opens with another kind would give that kind away as
    // tier 0. A later `COMMON` page that counts is merged into it.
    if (!pages.empty() && pages.front().type != CustomizeSkinsTypes::COMMON) {
      pools.emplace_back();
      kinds.push_back(CustomizeSkinsTypes::COMMON);
    }
    for (const CustomizeSkinsType& page : pages) {
      std::vector<const CustomizeSkin*> locked;
      // A page that does not count still pushes an empty pool, which keeps the tiers after it in
      // place.
      if (Counts(page.type, chestroom)) {
        for (const CustomizeSkin& skin : page.skins) {
          if (CustomizeNode::GetSkinState(mark, skin.prefsIndex) == 0) locked.push_back(&skin);
        }
        const auto same = std::ranges::find(kinds.rbegin(), kinds.rend(), page.type);
        if (same != kinds.rend()) {
          // Turns the reverse iterator into a forward index: among 4 kinds, a match at index 2
          // gives 3 - 1 = 2.
          auto& pool = pools[kinds.rend() - same - 1];
          pool.insert(pool.end(), locked.begin(), locked.end());
          continue;
        }
      }
      pools.push_back(std::move(locked));
      kinds.push_back(page.type);
    }
    marks.push_back(std::move(pools));
  }
  return marks;
}

}  // namespace rimshot
