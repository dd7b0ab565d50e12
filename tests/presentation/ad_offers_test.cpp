/*
 * Plays up to three offers of a rewarded ad and checks the ad button, its icons and No thanks,
 * both without the ad and once it is there. The table kOffers holds for each offer the steps that
 * reach it, the steps that leave it and a function that finds its controls. Reach runs the setup
 * and the steps as one script; the controls are looked up after that, since they belong to the
 * shown screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "match/gem_rush/ui_gem_rush_result_screen.h"
#include "playtest/playtest.h"
#include "presentation/screens/ui_chest_screen.h"
#include "presentation/widgets/ui_button.h"
#include "progression/chests/chest_room.h"

namespace rimshot {
namespace {

// The offers whose ad button waits for its ad, with a No thanks that comes after a while.

struct Parts {
  UIButton* ad;
  GameObject* ready;
  GameObject* loading;
  UIButton* noThanks;
};

struct Offer {
  const char* name;
  const char* place;
  std::string reach;    // from the menu to the offer
  float noThanksAfter;  // seconds
  std::function<Parts()> parts;
  std::string leave;  // by No thanks
};

/// Where the shown screen of type `Screen` keeps them.
template <class Screen>
std::function<Parts()> PartsOf(Ref<UIButton> Screen::*ad, Ref<Image> Screen::*ready,
                               Ref<Image> Screen::*loading, Ref<UIButton> Screen::*noThanks) {
  // The pointers to members are captured by value, but the screen is looked up at each call. It
  // must exist by then, as the result of FindFirst is dereferenced at once.
  return [=] {
    const Screen& screen = *FindFirst<Screen>();
    return Parts{screen.*ad, &(screen.*ready)->object(), &(screen.*loading)->object(), screen.*noThanks};
  };
}

using GemRush = UIGemRushResultScreen;
using Chest = UIChestScreen;

const Offer kOffers[] = {
    {"gem rush", "ad_rewarded_multiplyclaim",
     "pref levelN_intPrefs 13\npref gemRushLevel_intPrefs 7\nlaunch\n"
     "press GameManager.TapToStart\nplay\nexpect shown UIGemRushResultScreen",
     3.6f, PartsOf(&GemRush::claimx5Btn, &GemRush::adImg, &GemRush::loadingImg, &GemRush::nothxBtn),
     "press UIGemRushResultScreen.TapNoThanksGemRush\nexpect text Tap to start"},
    {"bonus chest", "ad_rewarded_openchest",
     "pref levelN_intPrefs 10\nlaunch\npress GameManager.TapToStart\nwin\nexpect shown UIChestScreen", 3,
     PartsOf(&Chest::openBtn, &Chest::adImg, &Chest::loadingImg, &Chest::nothxBtn),
     "press UIChestScreen.NoThanks\nexpect text You win!"},
    {"chest room", "ad_rewarded_morekeys",
     "pref levelN_intPrefs 11\nlaunch\npress GameManager.TapToStart\nwin\n"
     "press UITournResultScreen.GoToChestroom\n"
     "press ChestRoom.OpenChest 0\npress ChestRoom.OpenChest 4\npress ChestRoom.OpenChest 8",
     3,
     PartsOf(&ChestRoom::rewardKeysBtn, &ChestRoom::chestroomAdImg, &ChestRoom::chestroomLoading,
             &ChestRoom::noBtn),
     "press ChestRoom.NoPressed\nexpect text Tap to start"},
};

void Reach(Playtest& game, const Offer& offer, const std::string& config = {}) {
  // The extra config goes before the steps because those launch the game. It must end in a line
  // break, as the steps follow it directly.
  game.Run("config game_settings.judge_active 0\nstate returning_player\npref autoShowChallenge 1\n" +
           config + offer.reach);
}

TEST(AdOffers, WithoutTheAdTheButtonWaitsAndNoThanksComesAfterAWhileAndLeadsOn) {
  for (const Offer& offer : kOffers) {
    Playtest game;
    Reach(game, offer,
          std::string(R"(config ads_places [{"place": ")") + offer.place +
              R"(", "status": "off", "type": "rewarded"}])" + "\n");
    // No thanks is looked at halfway and again half a second after its time: for 3.6 s that is at
    // 1.8 s and 4.1 s.
    game.Wait(offer.noThanksAfter / 2);
    const Parts parts = offer.parts();
    EXPECT_FALSE(parts.noThanks->object().ActiveSelf()) << offer.name;
    game.Wait(offer.noThanksAfter / 2 + 0.5f);
    EXPECT_TRUE(parts.noThanks->object().ActiveSelf()) << offer.name;
    EXPECT_FALSE(parts.ad->interactable) << offer.name;
    EXPECT_TRUE(parts.loading->ActiveSelf()) << offer.name;
    EXPECT_FALSE(parts.ready->ActiveSelf()) << offer.name;
    // Comes last, as parts points into the screen that this leaves.
    game.Run(offer.leave);
  }
}

TEST(AdOffers, OnceTheAdIsThereTheButtonShowsItsIconAndPulses) {
  for (const Offer& offer : kOffers) {
    Playtest game;
    Reach(game, offer);
    const Parts parts = offer.parts();
    // Reach may return before the ad has arrived, so the other checks wait until its icon shows.
    game.WaitUntil([&] { return parts.ready->ActiveSelf(); }, std::string(offer.name) + ": the ad's icon");
    EXPECT_TRUE(parts.ad->interactable) << offer.name;
    EXPECT_TRUE(parts.ad->autoScale) << offer.name;
    EXPECT_FALSE(parts.loading->ActiveSelf()) << offer.name;
  }
}

}  // namespace
}  // namespace rimshot
