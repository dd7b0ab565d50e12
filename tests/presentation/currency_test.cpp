/*
 * Checks that the stored balance and the number on the label may differ for a while but end up
 * equal. A credit is stored at once, coins fly for a time, and the label counts up when they land,
 * so the waits between the checks pick out the moments before, during and after the count. Bank
 * starts a match with a chosen balance and reaches the game's own node and adder.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/currency/ui_currency_adder.h"
#include "presentation/currency/ui_currency_node.h"
#include "presentation/currency/ui_currency_node2.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

class Bank : public MatchFixture {
 public:
  explicit Bank(int balance)
      : MatchFixture({.script = fmt::format("pref rateShowed_boolPrefs 1\npref kCurCoins {}", balance)}) {}

  const std::string& Shown() const { return node.currencyCountText->text; }
  // The coins are children of the adder and stay there inactive after landing, so only the active
  // ones count.
  long CoinsInTheAir() const {
    return std::ranges::count_if(adder.object().Children(), [](auto& coin) { return coin->ActiveSelf(); });
  }

  // Found by member initialisers, which run after the base class has started the game.
  UICurrencyNode& node = *FindFirst<UICurrencyNode>();
  UICurrencyAdder& adder = *FindFirst<UICurrencyAdder>();
};

TEST(GemBalance, NeitherOverflowsNorGoesBelowZero) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  struct Case {
    int stored, credit, spend, left;
  };
  // A credit stops at the largest int, a negative credit or spend changes nothing, and a spend
  // beyond the balance leaves 0. The smallest int is a case of its own because it can't be negated
  // within an int. A stored -70 counts as 0, so a credit of 5 leaves 5.
  for (const Case& c : {Case{450, 0, 300, 150},
                        {10, kMost, 0, kMost},
                        {10, -50, 0, 10},
                        {10, 0, 50, 0},
                        {10, 0, kLeast, 10},
                        {-70, 5, 0, 5}}) {
    Bank game(c.stored);
    game.node.Add2(c.credit);
    game.node.Spend(c.spend);
    EXPECT_EQ(UICurrencyNode::Balance(), c.left);
    game.Wait(1.2f);
    EXPECT_EQ(game.Shown(), std::to_string(c.left));
  }
}

TEST(GemBalance, IsStoredAtOnceAndCountsUpWhenTheCoinsLand) {
  Bank game(40);
  game.adder.AddCurrency(150, {});
  EXPECT_EQ(UICurrencyNode::Balance(), 190);
  game.Wait(1.4f);
  EXPECT_EQ(game.Shown(), "40");
  EXPECT_EQ(game.CoinsInTheAir(), 10);
  game.Wait(0.6f);
  // Two seconds in, the count is about halfway from 40 to 190, which is 115.
  EXPECT_NEAR(std::stoi(game.Shown()), 115, 15);
  game.Wait(0.7f);
  EXPECT_EQ(game.Shown(), "190");
  EXPECT_EQ(game.CoinsInTheAir(), 0);
}

TEST(GemBalance, TheLabelEndsOnTheBalanceWhateverComesBetween) {
  Bank game(300);
  game.adder.AddCurrency(150, {});
  game.Wait(0.5f);
  // Spent while the coins are still flying: 300 + 150 - 300 leaves 150.
  game.node.Spend(300);
  game.Wait(3);
  EXPECT_EQ(game.Shown(), "150");

  game.adder.AddCurrency(10, {});
  // Hiding the node cuts the first count short, and the second credit arrives while it is hidden.
  // On its return the label must show 150 + 10 + 5 at once, without a wait.
  game.node.SetActive(false);
  game.adder.AddCurrency(5, {});
  game.node.SetActive(true);
  EXPECT_EQ(game.Shown(), "165");
}

// A prize credited before its flight: stored at once, left out of the number, hidden or shown, until its
// coins bring it; then the number counts up once, and a spend in between is shown as it happens.
TEST(GemBalance, ACreditHeldBackIsStoredAtOnceAndCountsUpOnceWhenItFlies) {
  Bank game(40);
  game.adder.Credit(150);
  EXPECT_EQ(UICurrencyNode::Balance(), 190);
  game.node.SetActive(false);
  game.node.SetActive(true);
  EXPECT_EQ(game.Shown(), "40");
  game.node.Spend(10);
  // The balance is now 180, of which 150 is held back, so the label goes from 40 to 30.
  game.Wait(1.2f);
  EXPECT_EQ(game.Shown(), "30");
  game.adder.FlyCredited(150, {});
  EXPECT_EQ(UICurrencyNode::Balance(), 180);
  game.Wait(1.4f);
  EXPECT_EQ(game.Shown(), "30");
  game.Wait(1.3f);
  EXPECT_EQ(game.Shown(), "180");
  game.adder.FlyCredited(150, {});  // nothing is held any more
  game.Wait(3);
  EXPECT_EQ(game.Shown(), "180");
  EXPECT_EQ(UICurrencyNode::Balance(), 180);
}

TEST(SecondBank, CountsEachArrivalAndHidesAgain) {
  Bank game(0);
  GameObject& object = GameObject::Create("Stars", game.adder.object().Parent(), GameObject::Layout::Rect);
  const Text& label = object.Add<Text>();
  auto& bank = object.Add<UICurrencyNode2>([&](UICurrencyNode2& node) {
    node.destination = &object.rect();
    node.iconImg = game.node.iconImg;
    node.currencyCountText = object.Get<Text>();
    node.prefName = "stars";
    node.appear = UICurrencyNode2::AppearTiming::Autohide;
    node.autohideTime = 2;
  });
  auto& adder = object.Add<UICurrencyAdder2>([&](UICurrencyAdder2& made) {
    made.flyingObj = game.adder.gameCurrency[0];
    made.currencyNode = &bank;
  });
  game.Frame();
  adder.AddCurrency(3, {});
  EXPECT_EQ(bank.GetCurrency(), 3);
  // Long enough for the first of three arrivals only. The label counts one for each, while the
  // balance has held 3 from the start.
  game.Wait(1.56f);
  EXPECT_EQ(label.text, "1");
  EXPECT_EQ(object.rect().AnchoredPosition().x, 0);
  game.Wait(3);
  EXPECT_EQ(label.text, "3");
  // After the last arrival and the autohide time, the panel has slid out to x 350.
  EXPECT_EQ(object.rect().AnchoredPosition().x, 350);
}

}  // namespace
}  // namespace rimshot
