/*
 * Exercises the hoop and ball skins of a running match: catalogue, stored choice, bot's outfit,
 * unlock prices and the screen that sells them. A test builds a Wardrobe from prefs and config
 * lines, acts through the customization singleton or scripted presses, then compares skin indices.
 * What is worn is read back from the meshes on the models, so a choice that was stored but never
 * reached a body is noticed. A reload or a fresh launch shows what was kept.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "match/skin_models.h"
#include "presentation/currency/ui_currency_node.h"
#include "presentation/widgets/ui_button.h"
#include "presentation/widgets/ui_scroll.h"
#include "progression/skins/customize_node.h"
#include "progression/skins/customize_widgets.h"
#include "progression/skins/game_customization.h"
#include "progression/skins/unlock_random_btn.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

// Ends in a newline because Wardrobe appends the test's own script to it; otherwise that script's
// first line would run into the 999.
constexpr const char* kNoPopups =
    "pref rateShowed_boolPrefs 1\nconfig game_settings.mission_popup_level 999\n";

const Mesh* MeshOf(const GameObject& model) { return model.GetInChildren<MeshRenderer>()->mesh; }

class Wardrobe : public MatchFixture {
 public:
  explicit Wardrobe(const std::string& script = {}, int level = 0)
      : MatchFixture({.level = level, .script = kNoPopups + script}) {}

  GameCustomization& skins() const { return *GameCustomization::Instance(); }
  CustomizeNode& node() const { return *skins().customize; }

  const std::vector<CustomizeSkinsType>& Pages(int mark) const {
    return skins().Settings().customizeSkins[mark].types;
  }

  /// The `prefsIndex` of the skin that is really on that body.
  int Worn(int mark, const SkinObject& model) const {
    // Meshes are compared by address, so the first skin with a shared mesh would win; the
    // catalogue test rules out sharing within a mark. A mesh that no page lists gives -1.
    for (const CustomizeSkinsType& page : Pages(mark)) {
      for (const CustomizeSkin& skin : page.skins) {
        if (MeshOf(skin.skinObject->object()) == MeshOf(model.object())) return skin.prefsIndex;
      }
    }
    return -1;
  }
  int Hoop() const { return Worn(kHoops, *player().hoopSkin); }
  int Ball() const { return Worn(kBalls, *ball().basketSkin); }

  /// In the order of their indices.
  std::vector<int> Owned(int mark) const {
    std::set<int> owned;
    for (const CustomizeSkinsType& page : Pages(mark)) {
      for (const CustomizeSkin& skin : page.skins) {
        if (CustomizeNode::GetSkinState(mark, skin.prefsIndex)) owned.insert(skin.prefsIndex);
      }
    }
    return {owned.begin(), owned.end()};
  }

  /// The indices of a page's skins, less some.
  std::set<int> OnPage(int mark, int page, const std::set<int>& unless) const {
    std::set<int> indices;
    for (const CustomizeSkin& skin : Pages(mark).at(page).skins) {
      if (!unless.contains(skin.prefsIndex)) indices.insert(skin.prefsIndex);
    }
    return indices;
  }

  void Open() { Run("press CustomizeNode.Appear\nwait 1"); }
  // Picks the mark before the page, since a page number means something only within a mark. The
  // screen stays on that page afterwards.
  int PriceOn(int mark, int page) {
    node().MarkPressed(mark);
    node().PageChanged(page);
    return node().unlockRandomBtn->unlockCost;
  }
};

TEST(Catalogue, EverySkinHasItsOwnIndexAndLookAndLeavesTheHoleOpen) {
  constexpr float kHoleRadius = 0.33f;  // a ball's is 0.3
  Wardrobe game;
  for (const int mark : {kHoops, kBalls}) {
    // Both sets start anew for each mark: a hoop and a ball may share an index, but two hoops on
    // different pages may not.
    std::set<int> indices;
    std::set<const Mesh*> meshes;
    for (const CustomizeSkinsType& page : game.skins().Settings().customizeSkins[mark].types) {
      EXPECT_LE(page.skins.size(), 9u);
      for (const CustomizeSkin& skin : page.skins) {
        const Mesh* mesh = MeshOf(skin.skinObject->object());
        SCOPED_TRACE(mesh->name);
        EXPECT_TRUE(indices.insert(skin.prefsIndex).second);
        EXPECT_TRUE(meshes.insert(mesh).second);
        std::vector<std::string> tones;
        // Distance is measured from the y axis in x and z alone, so a vertex at x 0.3, z 0.4
        // counts as 0.5 at any height. Larger distances are reported as 1.
        float nearest = 1;
        for (const MeshVertex& vertex : mesh->Build(tones).vertices) {
          nearest = std::min(nearest, std::hypot(vertex.position.x, vertex.position.z));
        }
        EXPECT_TRUE(mark == kBalls || nearest > kHoleRadius) << nearest;
      }
    }
  }
}

TEST(Skins, TheStoredChoiceIsWornAndAnUnknownOneFallsBack) {
  for (const auto& [stored, worn] : {std::pair{0, 0}, {25, 25}, {999, 0}, {-1, 0}}) {
    Wardrobe game(fmt::format("pref currentSkin_0 {0}\npref currentSkin_1 {0}", stored));
    EXPECT_EQ(game.Hoop(), worn);
    EXPECT_EQ(game.Ball(), worn);
  }
}

TEST(Skins, ARewardIsWornFromTheNextLoad) {
  Wardrobe game;
  EXPECT_EQ(game.Owned(kHoops), std::vector{0});
  game.node().Unlock(kHoops, 12);
  game.node().Equip(kHoops, 12);
  // Equip leaves the body as it was; the stored choice reaches the model with the reload.
  EXPECT_EQ(game.Hoop(), 0);
  game.Reload();
  EXPECT_EQ(game.Hoop(), 12);
  EXPECT_EQ(game.Owned(kHoops), (std::vector{0, 12}));
}

TEST(Skins, AnEventGivesItsOwnSliceOfTheEventPages) {
  Wardrobe game;
  // None must give nothing, which the exact lists below prove. Chinese New Year then adds hoop 40
  // and balls 32 and 33, and the first ball is worn at once, without a reload.
  game.skins().UnlockAndEquipEventCustomize(QXEventType::None);
  game.skins().UnlockAndEquipEventCustomize(QXEventType::ChineseNewYear);
  EXPECT_EQ(game.Owned(kHoops), (std::vector{0, 40}));
  EXPECT_EQ(game.Owned(kBalls), (std::vector{0, 32, 33}));
  EXPECT_EQ(std::pair(game.Hoop(), game.Ball()), std::pair(40, 32));

  game.skins().Settings().EventGiftSetting[0].Hoop = 0;
  game.skins().UnlockAndEquipEventCustomize(QXEventType::Christmas);
  EXPECT_EQ(std::pair(game.Hoop(), game.Ball()), std::pair(40, 30));
}

TEST(Skins, TheBotDressesUpFromTheThirdTournamentAndNeverLikeThePlayer) {
  for (const auto& [level, dressed] : {std::pair{5, false}, {8, false}, {9, true}, {10, true}, {11, true}}) {
    Wardrobe game("pref currentSkin_0 3", level);
    game.Begin();
    EXPECT_EQ(game.Worn(kHoops, *game.enemy().hoopSkin) != 0, dressed) << "level " << level;
  }
  Wardrobe game("pref currentSkin_0 3");
  std::set<int> drawn;
  // A page holds at most nine skins, so 200 draws give each candidate ample chance to turn up.
  // Comparing whole sets checks both ways: 3 and the starting skin are never drawn, and no other
  // skin is left out.
  for (int draw = 0; draw < 200; ++draw) drawn.insert(game.skins().GetNonPlayerSkin(0).prefsIndex);
  EXPECT_EQ(drawn, game.OnPage(kHoops, 0, {kStartingSkin, 3}));

  // The rounds ask for a kind of page, which need not be where it stands in the catalogue.
  for (const CustomizeSkinsTypes kind :
       {CustomizeSkinsTypes::RARE, CustomizeSkinsTypes::LEGENDARY, CustomizeSkinsTypes::CHESTROOM,
        CustomizeSkinsTypes::CHALLENGECOMMON, CustomizeSkinsTypes::CHALLENGERARE}) {
    std::set<int> onPage;
    for (const CustomizeSkinsType& page : game.skins().Settings().customizeSkins[kHoops].types) {
      if (page.type != kind) continue;
      for (const CustomizeSkin& skin : page.skins) onPage.insert(skin.prefsIndex);
      // The first page of the kind counts. If there were none, the empty set would fail each draw
      // below.
      break;
    }
    for (int draw = 0; draw < 50; ++draw) {
      EXPECT_TRUE(onPage.contains(game.skins().GetNonPlayerSkin(static_cast<int>(kind)).prefsIndex))
          << static_cast<int>(kind);
    }
  }
}

TEST(RandomUnlock, PricesRiseByGroupAndSurviveAnyRemoteValue) {
  // A pageCost pref counts purchases: the next test finds 1 there after buying once. A common cost
  // of -900 must stop at a price of 0 even with five purchases counted, and the huge increase must
  // end at int's maximum instead of wrapping round to a negative price.
  Wardrobe game(R"(pref pageCost0_intPrefs 5
pref pageCost2_intPrefs 2
pref pageCost4_intPrefs 1
config game_settings.common_cost -900
config game_settings.legendary_cost_increase 2000000000)");
  game.Open();
  EXPECT_EQ(game.PriceOn(kHoops, 0), 0);
  EXPECT_EQ(game.PriceOn(kHoops, 2), 1000);
  EXPECT_EQ(game.PriceOn(kHoops, 3), std::numeric_limits<int>::max());
  EXPECT_EQ(game.PriceOn(kBalls, 1), 800);
}

TEST(RandomUnlock, APurchaseIsWholeEvenWhenTheGameDiesAtOnce) {
  Wardrobe game("pref kCurCoins 1000");
  game.Open();
  game.node().unlockRandomBtn->UnlockPressed();
  // The launch comes one frame after the press, without waiting for the roulette. The payment of
  // 300, the counter and the second hoop must all be stored by then.
  game.Frame();
  game.Launch();
  EXPECT_EQ(UICurrencyNode::Balance(), 700);
  EXPECT_EQ(Prefs::GetInt("pageCost0_intPrefs"), 1);
  EXPECT_EQ(game.Owned(kHoops).size(), 2u);
}

TEST(RandomUnlock, EachPurchaseWearsANewSkinAndNothingIsSoldMeanwhile) {
  Wardrobe game("pref kCurCoins 9000");
  game.Open();
  const std::set<int> forSale = game.OnPage(kHoops, 0, {kStartingSkin});
  std::set<int> worn;
  int paid = 0, lastPrice = 0;
  for (std::size_t purchase = 0; purchase < forSale.size(); ++purchase) {
    const int price = game.node().unlockRandomBtn->unlockCost;
    EXPECT_GT(price, lastPrice);
    paid += lastPrice = price;
    game.Run("press UnlockRandomBtn.UnlockPressed");
    EXPECT_FALSE(game.Press(*game.node().unlockRandomBtn->btn));
    game.WaitUntil([&] { return !game.node().touchBlockerGO->ActiveSelf(); }, "the roulette never stopped");
    worn.insert(game.Hoop());
  }
  // There were as many purchases as skins for sale, so equal sets mean that no skin came up twice.
  EXPECT_EQ(worn, forSale);
  EXPECT_EQ(UICurrencyNode::Balance(), 9000 - paid);
}

TEST(RandomUnlock, NeedsTheGemsAndAnOpenScreen) {
  Wardrobe game("pref kCurCoins 299");
  const GameObject& dot = FindFirst<NotifyUpdater>()->notification->object();
  game.Open();
  // Called directly instead of through the button, so the method itself must refuse 299 when the
  // price is 300.
  game.node().unlockRandomBtn->UnlockPressed();
  EXPECT_FALSE(dot.ActiveSelf());

  FindFirst<UICurrencyNode>()->Add(1);
  EXPECT_TRUE(dot.ActiveSelf());
  game.node().Close();
  EXPECT_FALSE(game.Press(*game.node().unlockRandomBtn->btn));
  EXPECT_EQ(UICurrencyNode::Balance(), 300);
  EXPECT_EQ(game.Owned(kHoops).size(), 1u);
}

TEST(CustomizeScreen, QuickTabChangesLeaveOnePreviewAndAPageThatExists) {
  Wardrobe game("pref skin_0_40 1\npref currentSkin_0 40\npref currentSkin_1 20");
  game.Open();
  EXPECT_EQ(game.node().scroll->currentPage, 6);
  // No wait separates the presses, so each tab change interrupts the one before. Page 6 belongs to
  // the hoops and must not carry over to the balls.
  game.Run(
      "press CustomizeNode.MarkPressed 1\npress CustomizeNode.MarkPressed 0\npress CustomizeNode.MarkPressed "
      "1");
  game.Wait(2);
  EXPECT_EQ(game.node().scroll->currentPage, 0);
  EXPECT_FALSE(game.skins().hoopSkin->ActiveSelf());
  EXPECT_TRUE(game.skins().basketSkin->ActiveInHierarchy());
  EXPECT_EQ(game.skins().basketSkin->transform().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace rimshot
