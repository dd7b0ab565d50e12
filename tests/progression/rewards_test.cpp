/*
 * Checks the reward code from the parsing of a reward loop, through the pools of skins not yet
 * owned, up to the chest room, the chest screen and the judge in a running match. Prefs, the gem
 * balance and the game's singletons carry the state, so tests put prefs and config in the script
 * that the fixture starts with and compare balances before and after. The room tests relaunch the
 * game to show that what was opened is neither lost nor paid again.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <regex>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "engine/platform/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "presentation/currency/ui_currency_node.h"
#include "presentation/screens/ui_chest_screen.h"
#include "presentation/screens/ui_tourn_result_screen.h"
#include "presentation/widgets/ui_button.h"
#include "progression/chests/chest_room.h"
#include "progression/judge/judge_processor.h"
#include "progression/judge/ui_judge.h"
#include "progression/rewards/reward_utils.h"
#include "progression/skins/customize_node.h"
#include "progression/skins/game_customization.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

// The level 999 lies far above the 4 to 12 that the tests here start at, so the mission popup
// stays away from the menu. The text ends in a line break, so that a script added to it starts on
// a line of its own.
constexpr const char* kNoPopups =
    "pref rateShowed_boolPrefs 1\nconfig game_settings.mission_popup_level 999\n";

// A match at level 4 with access to the skin catalogue. A test that needs other levels uses
// MatchFixture directly.
class Rewards : public MatchFixture {
 public:
  explicit Rewards(const std::string& script = {})
      : MatchFixture({.level = 4, .script = kNoPopups + script}) {}

  const CustomizeSettings& catalogue() const { return GameCustomization::Instance()->Settings(); }
  // Indexed by mark and then by tier. The pools are a picture of the moment: after Own or Unlock
  // they must be asked for again, or they still hold skins that are now owned.
  SkinPools Pools(bool chestroom) const { return RewardUtils2::ClosedSkins(catalogue(), chestroom); }

  /// The kind of the page that a skin is on.
  CustomizeSkinsTypes KindOf(int mark, const CustomizeSkin* skin) const {
    for (const CustomizeSkinsType& page : catalogue().customizeSkins[mark].types) {
      for (const CustomizeSkin& each : page.skins) {
        // Skins are told apart by address, so the pointer must come from this catalogue; an equal
        // copy would not be found.
        if (&each == skin) return page.type;
      }
    }
    // ADD_FAILURE and not FAIL, which returns without a value and so does not compile in a
    // function with a result. The kind returned after it only satisfies the signature.
    ADD_FAILURE() << "not in the catalogue";
    return CustomizeSkinsTypes::EVENT;
  }

  // Goes on after the first page that matches, so that a kind spread over several pages is owned
  // in full.
  void Own(int mark, CustomizeSkinsTypes kind) const {
    for (const CustomizeSkinsType& page : catalogue().customizeSkins[mark].types) {
      if (page.type != kind) continue;
      for (const CustomizeSkin& skin : page.skins) CustomizeNode::instance()->Unlock(mark, skin.prefsIndex);
    }
  }
};

TEST(RewardLoop, WalksItsEntriesForEverAndReadsNonsenseAsGems) {
  // The position wraps around: in a loop of three, 4 reads entry 1, which is 6, and 3002 reads
  // entry 2, which is 0. An entry that is no number keeps its place and reads as 0. A number is
  // passed on unchecked, as the 9 shows.
  const struct {
    const char* loop;
    int position, id;
  } cases[] = {{"2,6,0", 0, 2}, {"2,6,0", 4, 6}, {"2,6,0", 3002, 0}, {"2,6,0", -1, 0},
               {"", 5, 0},      {"3,x,1", 1, 0}, {"3,,1", 1, 0},     {"9,4", 0, 9}};
  for (const auto& [loop, position, id] : cases) {
    EXPECT_EQ(RewardUtils2::ParseRequest(loop, position), id) << loop << " at " << position;
  }
  // Counts the entries, repeated ones too; it does not look for the largest.
  EXPECT_EQ(RewardUtils2::MaxValues("2,6,0,0"), 4);
  EXPECT_EQ(RewardUtils2::MaxValues(""), 0);
  // Stricter than ParseRequest: the 9 that the same position gave above throws here, while the 4
  // after it comes through.
  EXPECT_THROW(RewardUtils2::ParseRequestReward("9,4", 0), std::out_of_range);
  EXPECT_EQ(RewardUtils2::ParseRequestReward("9,4", 1), 4);
}

// A tier is the position of a page. The room draws from its own pages alone, a chest from all the others but
// the challenges', and neither from what is owned.
TEST(RewardPools, FollowThePageOrderAndKeepChallengeSkinsOut) {
  Rewards game;
  const std::vector<CustomizeSkinsType>& hoopPages = game.catalogue().customizeSkins[kHoops].types;
  const auto roomPage =
      std::ranges::find(hoopPages, CustomizeSkinsTypes::CHESTROOM, &CustomizeSkinsType::type);
  ASSERT_NE(roomPage, hoopPages.end());
  // Owning one room hoop gives the test a skin that must be missing from the room's pool, though
  // its page counts.
  CustomizeNode::instance()->Unlock(kHoops, roomPage->skins.back().prefsIndex);
  for (const bool chestroom : {true, false}) {
    const SkinPools pools = game.Pools(chestroom);
    for (int mark : {kHoops, kBalls}) {
      const std::vector<CustomizeSkinsType>& pages = game.catalogue().customizeSkins[mark].types;
      // Pages that do not count still take up an empty entry. Without it the index into the pool
      // would no longer be the tier.
      ASSERT_EQ(pools[mark].size(), pages.size());
      for (int tier = 0; tier < std::ssize(pages); ++tier) {
        const CustomizeSkinsTypes kind = pages[tier].type;
        // For the room this leaves its own pages, for a chest the pages that are neither the
        // room's nor a challenge's. For any other page the expected list stays empty.
        const bool counts = !IsChallengeKind(kind) && (kind == CustomizeSkinsTypes::CHESTROOM) == chestroom;
        std::vector<const CustomizeSkin*> expected;
        for (const CustomizeSkin& skin : pages[tier].skins) {
          if (counts && CustomizeNode::GetSkinState(mark, skin.prefsIndex) == 0) expected.push_back(&skin);
        }
        EXPECT_EQ(pools[mark][tier], expected)
            << "mark " << mark << ", tier " << tier << ", room " << chestroom;
      }
    }
  }
}

TEST(RewardPools, AnEmptyPoolFallsBackToTheOtherMarkThenLowerTiersThenGems) {
  Rewards game;
  // Reward 2 is the hoop of tier 1, 5 the ball of the same tier and 6 the ball of tier 2.
  // GetReward returns the id of what it drew, which may differ from the one asked for, and puts
  // the skin into its last argument.
  const CustomizeSkin* skin = nullptr;
  // The chest's hoop tier 1 is the room's page, which it never draws from: a rare ball comes instead.
  EXPECT_EQ(RewardUtils2::GetReward(game.Pools(false), "2", 0, skin), 5);
  EXPECT_EQ(game.KindOf(kBalls, skin), CustomizeSkinsTypes::RARE);

  // The room's ball tier 2 gone, a room hoop stands in; with those gone too there is nothing below.
  game.Own(kBalls, CustomizeSkinsTypes::CHESTROOM);
  // Reward 6 finds its balls owned and no room hoop on tier 2, so it goes down to tier 1, where
  // the room's hoops are, and comes back as 2.
  EXPECT_EQ(RewardUtils2::GetReward(game.Pools(true), "6", 0, skin), 2);
  EXPECT_EQ(game.KindOf(kHoops, skin), CustomizeSkinsTypes::CHESTROOM);
  game.Own(kHoops, CustomizeSkinsTypes::CHESTROOM);
  EXPECT_EQ(RewardUtils2::GetReward(game.Pools(true), "6", 0, skin), RewardUtils2::kGems);
  // The pointer still held the hoop of the call before, so gems have to clear it, or a caller
  // would give out a skin along with them.
  EXPECT_EQ(skin, nullptr);

  // 7 and -2 are numbers with no reward behind them, and the last two are no numbers at all. They
  // end as gems, like the plain 0.
  for (const char* nonsense : {"0", "7", "-2", "x", ""}) {
    EXPECT_EQ(RewardUtils2::GetReward(game.Pools(false), nonsense, 0, skin), RewardUtils2::kGems) << nonsense;
  }
}

TEST(RewardPools, DrawEverySkinOfAPoolInTime) {
  Rewards game;
  const SkinPools pools = game.Pools(true);
  const std::vector<const CustomizeSkin*>& pool = pools[kHoops][1];  // where reward 2 draws from
  ASSERT_FALSE(pool.empty());
  std::set<const CustomizeSkin*> drawn;
  // The draw is random, so the test leans on numbers: with nine skins at even odds, a given one is
  // missed 200 times running with a chance of (8/9)^200, less than one in a billion. Comparing
  // whole sets also shows that nothing from outside the pool is drawn.
  for (int draw = 0; draw < 200; ++draw) drawn.insert(RewardUtils2::GetRewardById(pools, 2));
  EXPECT_EQ(drawn, std::set(pool.begin(), pool.end()));
}

TEST(ChestRoom, PaysWhatEachChestShowsAtOnceAndTheBestPrizeOnlyOnce) {
  Rewards game;
  GameManager::Instance()->GoToChestRoom();
  ChestRoom& room = *GameManager::Instance()->chestRoom;
  room.giveGems = true;  // the loop's first room entry is a skin; gems are easier to count
  // The second opening from now brings the best prize. Chest 1 is opened second, so it is the one
  // checked below.
  room.rewardN = 2;
  const int before = UICurrencyNode::Balance();
  int shown = 0;
  for (int chest : {0, 1, 2}) {
    room.OpenChest(chest);
    // The label has one character in front of the number, which substr drops before the text is
    // read as an integer.
    shown += std::stoi(room.btns[chest]->currencyCountText->text.substr(1));
  }
  room.OpenChest(3);  // no key left
  EXPECT_EQ(UICurrencyNode::Balance(), before + shown);
  EXPECT_EQ(std::ranges::count(room.chestsType, ChestRoom::kBestPrize), 1);
  EXPECT_EQ(room.chestsType[1], ChestRoom::kBestPrize);
  EXPECT_EQ(room.chestState[3], 0);

  // Once it is found, the reveal of the rest shows it nowhere else, and pays nothing.
  room.NoPressed();
  game.Run("wait 1.3");  // before it leaves the room
  EXPECT_EQ(std::ranges::count(room.chestState, 0), 0);
  EXPECT_EQ(std::ranges::count(room.chestsType, ChestRoom::kBestPrize), 1);
  EXPECT_EQ(UICurrencyNode::Balance(), before + shown);
}

// Dropped at any step, the game comes back to the same room: the same chests open with what they showed, the
// same keys, the same best prize where it was due, and nothing paid twice, the best prize's skin included.
TEST(ChestRoom, AKillAtAnyStepComesBackToTheSameRoom) {
  MatchFixture game({.level = 11, .script = std::string(kNoPopups) + "pref autoShowChallenge 1\n"});
  game.Run("press GameManager.TapToStart\nwin\nwait 3\nlaunch");
  // Asks GameManager anew at every use, because a launch loads the game again and a room held from
  // before is not the one on screen.
  const auto room = [] { return GameManager::Instance()->chestRoom; };
  ASSERT_TRUE(room()->object().ActiveSelf());
  struct Step {
    const char* script;
    int bestPrizeIn = 0;  // openings; 0 leaves it to chance
  };
  // The steps build on each other in one room. Chests 4, 0 and 8 use up the three keys, so the ad
  // comes before chest 1. With the best prize two openings away, chest 8 gets it.
  for (const Step& step : {Step{"press ChestRoom.OpenChest 4"},
                           {"press ChestRoom.OpenChest 0\npress ChestRoom.OpenChest 8", 2},
                           {"press ChestRoom.RewardPressed\nad watch"},
                           {"press ChestRoom.OpenChest 1"}}) {
    if (step.bestPrizeIn) room()->rewardN = step.bestPrizeIn;
    game.Run(step.script);
    const ChestRoom& before = *room();
    // These are copies, since the launch below replaces the room that the reference points to.
    const std::vector<int> state = before.chestState, types = before.chestsType;
    const int keys = before.curKeys, rewardN = before.rewardN, balance = UICurrencyNode::Balance();
    const bool won = before.won;
    std::vector<std::string> shown;
    for (const auto& chest : before.btns) shown.push_back(chest->currencyCountText->text);

    game.Run("launch");
    const ChestRoom& after = *room();
    ASSERT_TRUE(after.object().ActiveSelf()) << step.script;
    EXPECT_EQ(after.chestState, state) << step.script;
    EXPECT_EQ(after.chestsType, types) << step.script;
    EXPECT_EQ(after.curKeys, keys) << step.script;
    EXPECT_EQ(after.rewardN, rewardN) << step.script;
    EXPECT_EQ(after.won, won) << step.script;
    EXPECT_EQ(UICurrencyNode::Balance(), balance) << step.script;
    // The loop moves on once for a room. A launch that built a new room instead of restoring this
    // one would push it to 2.
    EXPECT_EQ(Prefs::GetInt("roomLoopPos_intPrefs"), 1) << step.script;
    for (std::size_t chest = 0; chest < state.size(); ++chest) {
      // Labels are compared for open chests alone; a closed one has shown the player nothing yet.
      if (state[chest]) {
        EXPECT_EQ(after.btns[chest]->currencyCountText->text, shown[chest]) << step.script;
      }
    }
  }
  const ChestRoom& last = *room();
  ASSERT_TRUE(last.won);
  EXPECT_EQ(last.chestsType[8], ChestRoom::kBestPrize);
  // The best prize may be gems or a skin. A skin is owned by now and so gone from the pools, which
  // means that chest 8 can show it only from what the room stored.
  if (!last.giveGems) {
    ASSERT_NE(last.skinReward, nullptr);
    EXPECT_EQ(CustomizeNode::GetSkinState(last.skinMark, last.skinReward->prefsIndex), 1);
    EXPECT_TRUE(last.btns[8]->iconImg->Enabled());
  }
}

// A stored room that cannot be read, or that no room could have left, is forgotten at the launch with one
// line, pays nothing, and leaves the player at the menu, at that launch and the next; a room that a real one
// could have left comes back.
TEST(ChestRoom, ALaunchForgetsARoomThatCannotBeReadOrThatNoRoomCouldLeave) {
  // Starts from a record that holds together, one chest open and two of three keys left, and lets
  // the case change it. A refusal then points to the rule that the change broke.
  const auto room = [](const std::function<void(ChestRoomRecord&)>& change) {
    ChestRoomRecord record{.built = true,
                           .chestState = {1, 0, 0, 0, 0, 0, 0, 0, 0},
                           .chestsType = {0, 0, 0, 0, 0, 0, 0, 0, 0},
                           .keys = 2,
                           .giveGems = true};
    change(record);
    return ToJson(record);
  };
  const auto skin = [](int mark, int index) {
    return [=](ChestRoomRecord& r) {
      // Gems and a skin exclude each other as the best prize, so naming a skin has to switch the
      // gems off.
      r.giveGems = false;
      r.skinMark = mark;
      r.skinIndex = index;
    };
  };
  const auto allOpen = [](int keys) {
    return [=](ChestRoomRecord& r) {
      r.chestState.assign(9, 1);
      r.keys = keys;
    };
  };
  struct Case {
    const char* what;
    std::string record;
    bool sound = false;
  };
  const Case cases[] = {
      {"a sound room", room([](ChestRoomRecord&) {}), true},
      {"a sound room with a hoop of its own", room(skin(0, 9)), true},
      {"a sound room with a ball of its own, won", room([&](ChestRoomRecord& r) {
         skin(1, 18)(r);
         // A won best prize has to agree in three places: an open chest, which chest 0 already is,
         // its kind, and the won flag. The cases further down break one of these at a time.
         r.chestsType[0] = ChestRoom::kBestPrize;
         r.won = true;
       }),
       true},
      {"a room that is only due", ToJson(ChestRoomRecord{}), true},
      {"text that is not JSON", "{\"built\":true,"},
      {"keys as text", R"({"built":true,"keys":"2"})"},
      {"keys not whole",
       std::regex_replace(room([](ChestRoomRecord&) {}), std::regex("\"keys\":2"), "\"keys\":1.5")},
      {"keys past a room's", room([](ChestRoomRecord& r) { r.keys = 4; })},
      {"keys below none", room([](ChestRoomRecord& r) { r.keys = -1; })},
      {"no closed chest, keys left", room(allOpen(2))},
      {"no closed chest, no key left", room(allOpen(0))},
      {"a chest neither open nor closed", room([](ChestRoomRecord& r) { r.chestState[0] = 2; })},
      {"a chest that holds no kind of prize", room([](ChestRoomRecord& r) { r.chestsType[0] = 3; })},
      {"more chest kinds than chests", room([](ChestRoomRecord& r) { r.chestsType.push_back(0); })},
      {"two best prizes", room([](ChestRoomRecord& r) {
         // Chest 1 is opened as well, so that neither prize lies in a closed chest and their
         // number is what is wrong.
         r.chestState[1] = 1;
         r.chestsType[0] = r.chestsType[1] = ChestRoom::kBestPrize;
         r.won = true;
       })},
      {"a best prize in a closed chest",
       room([](ChestRoomRecord& r) { r.chestsType[1] = ChestRoom::kBestPrize; })},
      {"a best prize due after it was won", room([](ChestRoomRecord& r) {
         r.chestsType[0] = ChestRoom::kBestPrize;
         r.won = true;
         // Kind and flag agree here; it is the prize still announced for the next opening that
         // does not fit.
         r.rewardN = 1;
       })},
      {"a best prize shown but not won",
       room([](ChestRoomRecord& r) { r.chestsType[0] = ChestRoom::kBestPrize; })},
      {"won with no best prize", room([](ChestRoomRecord& r) { r.won = true; })},
      {"a challenge hoop", room(skin(0, 30))},
      {"a hoop for sale", room(skin(0, 1))},
      {"a skin the catalogue lacks", room(skin(1, 99))},
      {"a skin of no mark", room(skin(2, 9))},
      {"a skin that is not named", room(skin(-1, -1))},
      {"gems and a skin at once", room([&](ChestRoomRecord& r) {
         skin(0, 9)(r);
         // Has to come after the call above it, which sets the flag to false.
         r.giveGems = true;
       })},
      {"fewer chests than the room's", room([](ChestRoomRecord& r) {
         // Both lists shrink together, so that they still match each other and only the number of
         // chests is off.
         r.chestState.resize(4);
         r.chestsType.resize(4);
       })},
      {"more chests than the room's", room([](ChestRoomRecord& r) {
         r.chestState.resize(12);
         r.chestsType.resize(12);
       })},
      {"a best prize further off than the chests", room([](ChestRoomRecord& r) { r.rewardN = 99; })},
      {"a best prize further past than the chests", room([](ChestRoomRecord& r) { r.rewardN = INT_MIN; })},
      {"a room under way with no keys named",
       std::regex_replace(room([](ChestRoomRecord&) {}), std::regex("\"keys\":2,"), "")},
      {"a room that is only due, with keys and chests",
       R"({"built":false,"chestState":[1,1],"keys":3,"won":true})"},
      {"nothing but braces", "{}"},
  };
  MatchFixture game({.level = 12, .script = kNoPopups});
  const int balance = UICurrencyNode::Balance();
  Object listener;
  int lines = 0;
  const auto launch = [&](const std::string& record) {
    lines = 0;
    // The record has to be in the store before the game starts, as the room is restored during the
    // launch. An empty text writes nothing, so that launch meets the store just as the one before
    // left it.
    game.BeforeLaunch([&] {
      if (!record.empty()) Prefs::SetString(ChestRoom::kRoomKey, record);
      Log::Written().Subscribe(listener, [&](const LogEntry& entry) {
        if (entry.text.find("chest room") != std::string::npos) ++lines;
      });
    });
    game.Run("launch");
  };
  for (const Case& each : cases) {
    launch(each.record);
    EXPECT_EQ(GameManager::Instance()->chestRoom->object().ActiveSelf(), each.sound) << each.what;
    // A sound room keeps its key, as it is still under way. A refused one loses it, which is why
    // the second launch has nothing more to report.
    EXPECT_EQ(Prefs::HasKey(ChestRoom::kRoomKey), each.sound) << each.what;
    EXPECT_EQ(lines, each.sound ? 0 : 1) << each.what;
    EXPECT_EQ(UICurrencyNode::Balance(), balance) << each.what;
    // Hoops 30 and 1 are the ones named by two of the refused records. Both must still be unowned,
    // so the sum of their states is 0.
    EXPECT_EQ(CustomizeNode::GetSkinState(0, 30) + CustomizeNode::GetSkinState(0, 1), 0) << each.what;
    if (each.sound) continue;
    launch("");
    EXPECT_FALSE(GameManager::Instance()->chestRoom->object().ActiveSelf()) << each.what;
    EXPECT_EQ(lines, 0) << each.what;
    game.Run("expect text Tap to start");
  }
}

// After a semi-final the chest comes first, then the win screen. The gems are the player's when the ad is
// earned; Claim, however often it is pressed, only flies them in, so that the balance shown counts up once,
// to what is stored, and it must not skip the win screen.
TEST(ChestScreen, PaysWhenTheAdIsEarnedAndClaimOnlyShowsItOnceLeadingToTheWinScreen) {
  // A loop of the single entry 0 makes the chest pay gems, and chest_gems sets the amount, so the
  // sums below do not depend on chance.
  MatchFixture game(
      {.level = 6,
       .script = std::string(kNoPopups) +
                 "config game_settings.chest_reward_loop \"0\"\nconfig game_settings.chest_gems 150"});
  const int before = UICurrencyNode::Balance();
  game.Run("press GameManager.TapToStart\nwin\npress UIChestScreen.OpenChest\nad watch");
  EXPECT_EQ(UICurrencyNode::Balance(), before + 150);
  EXPECT_EQ(Prefs::GetInt("chestLoopPos_intPrefs"), 1);
  EXPECT_FALSE(UIChestScreen::IsOffered());
  game.Run("press UIChestScreen.ClaimReward");
  // The label and the stored balance are two things: the balance has the 150 since the ad, the
  // label still shows the old sum.
  const Text& shown = *FindFirst<UICurrencyNode>()->currencyCountText;
  EXPECT_EQ(shown.text, std::to_string(before));
  UIChestScreen& chest = *GameManager::Instance()->chestScreen;
  chest.ClaimReward();
  chest.ClaimReward();
  EXPECT_EQ(UICurrencyNode::Balance(), before + 150);
  // Timed from the claim: at 1.4 s the label has not moved, at 2.6 s it shows the full sum, and at
  // 3.1 s the chest has made way for the win screen.
  game.Wait(1.4f);
  EXPECT_EQ(shown.text, std::to_string(before));
  game.Wait(1.2f);
  EXPECT_EQ(shown.text, std::to_string(before + 150));
  game.Wait(0.5f);
  EXPECT_EQ(UICurrencyNode::Balance(), before + 150);
  EXPECT_FALSE(chest.object().ActiveSelf());
  EXPECT_TRUE(GameManager::Instance()->winScreen->object().ActiveSelf());
}

TEST(Judge, OffersEachJudgeInTurnButNeverTheLastOrTheClaimedOne) {
  Rewards game;
  JudgeProcessor& judge = *JudgeProcessor::Instance();
  EXPECT_EQ(JudgeProcessor::Current(), -1);
  std::vector<int> offered;
  // Six steps give 0 to 4 and then 0 again, which shows where the turn wraps.
  for (int step = 0; step < 6; ++step) {
    offered.push_back(JudgeProcessor::Next());
    judge.IncreaseNextPref();
  }
  EXPECT_EQ(offered, (std::vector{0, 1, 2, 3, 4, 0}));

  Prefs::SetInt(JudgeProcessor::nextId, 1);
  judge.ClaimPref();
  EXPECT_EQ(JudgeProcessor::Current(), 1);
  EXPECT_EQ(JudgeProcessor::Next(), 2);
  // Set back to 0, the next step would land on 1. That judge is claimed, so the turn skips to 2.
  Prefs::SetInt(JudgeProcessor::nextId, 0);
  judge.IncreaseNextPref();
  EXPECT_EQ(JudgeProcessor::Next(), 2);
}

TEST(Judge, AFinalFillsTheCardSilentlyAndTheCardNeverOverflows) {
  Rewards game("pref judge_progress 0.4");
  JudgeProcessor& judge = *JudgeProcessor::Instance();
  // The call adds 0.05 and returns false, so 0.4 becomes 0.45. From 0.98 the sum would be 1.03,
  // which is cut to 1, and the answer is false even then.
  EXPECT_FALSE(judge.JudgeProcess(true, 0));
  EXPECT_FLOAT_EQ(JudgeProcessor::Progress(), 0.45f);
  Prefs::SetFloat(JudgeProcessor::progressId, 0.98f);
  EXPECT_FALSE(judge.JudgeProcess(true, 0));
  EXPECT_FLOAT_EQ(JudgeProcessor::Progress(), 1);
}

// A card that a final filled silently pops in full, stays full, and is revealed 1.5 s later.
TEST(Judge, AnAlreadyFullCardIsRevealedAfterItsPopInWithoutAFill) {
  Rewards game("pref judge_progress 1");
  JudgeProcessor& judge = *JudgeProcessor::Instance();
  UIJudge& card = *judge.uiJudge;
  int reveals = 0;
  judge.OnCompletedJudge.Subscribe(judge, [&reveals] { ++reveals; });
  game.Run("press GameManager.TapToStart\nwin");
  // The time is measured from the moment the card is on screen, not from the win, so what comes
  // before it cannot shift the checks at 1.4 s and 1.55 s.
  game.WaitUntil([&] { return card.judgeContainer->object().ActiveInHierarchy(); }, "the card never showed");

  game.Wait(1.4f);
  EXPECT_EQ(reveals, 0);
  EXPECT_FLOAT_EQ(card.shiftFull->fillAmount, 1);
  EXPECT_EQ(card.progressText->text, "100%");
  game.Wait(0.15f);
  EXPECT_EQ(reveals, 1);
  EXPECT_FALSE(card.progressText->object().ActiveSelf());
  EXPECT_FALSE(judge.winScreen->nextBtn->object().ActiveSelf());
  // The reveal alone does not empty the card; its stored progress is still full.
  EXPECT_FLOAT_EQ(JudgeProcessor::Progress(), 1);
}

TEST(Judge, TheClaimedJudgeStandsAtTheCourtOnlyWhileTheJudgeIsOn) {
  for (const auto& [active, claimed] : {std::pair{1, true}, {0, false}}) {
    // Judge 2 is claimed in both cases. With judge_active at 0 the default judge stands in,
    // whatever the pref says.
    Rewards game(fmt::format("pref current_judge 2\nconfig game_settings.judge_active {}", active));
    const GameCustomization& skins = *GameCustomization::Instance();
    const GameObject& expected =
        claimed ? *skins.Settings().judges[2].judgeObj : *skins.Settings().defaultJudge;
    EXPECT_EQ(&skins.GetCurrentJudge(), &expected);
    const GameObject& standing = *game.match().judge;
    EXPECT_TRUE(standing.ActiveInHierarchy());
    // The judge at the court is a different object from the one in the settings, so the two are
    // matched by their mesh and not by address.
    EXPECT_EQ(standing.GetInChildren<MeshRenderer>()->mesh, expected.GetInChildren<MeshRenderer>()->mesh);
  }
}

}  // namespace
}  // namespace rimshot
