/*
 * Loads a small city scene and checks that built slots show their house and the others their plan,
 * and that a card comes up for what is still to build, up to three. What is built is kept in Prefs
 * and not in the scene, so a case writes it before LoadScene and Init, and runs frames before it
 * looks at the slots.
 */
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "progression/cities/city_manager.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

// Four slots, of which the second is built, and cards for up to three offers.
constexpr const char* kCity = R"(
- name: City
  CityManager: {slots: [Slot0, Slot1, Slot2, Slot3], cardsParent: Cards}
  children:
    - name: Slot
      CitySlot: {mySlot: {ingameObject: "prefab:house", ingamePlan: "prefab:plan", cost: 120, expGain: 15}}
      each: [{name: Slot0, CitySlot: {prefIndex: 0}}, {name: Slot1, CitySlot: {prefIndex: 1}},
             {name: Slot2, CitySlot: {prefIndex: 2}}, {name: Slot3, CitySlot: {prefIndex: 3}}]
    - name: Cards
      children:
        - name: Card
          rect: {}
          CityCard: {mySlot: ../../Slot3, cardIcon: ./Icon, costText: ./Cost, expGainText: ./Gain}
          children: [{name: Icon, rect: {}, Image: {}}, {name: Cost, rect: {}, Text: {}}, {name: Gain, rect: {}, Text: {}}]
          each: [{name: Card0}, {name: Card1}, {name: Card2}, {name: Card3}]
)";

// Searches below the slot's children, because the prefab comes in as a child and the part looked
// for sits inside it. A slot with no children shows nothing.
bool Shows(const TestEngine& engine, const std::string& slot, const std::string& what) {
  for (const auto& child : engine.At("City/" + slot).Children()) {
    if (child->Find(what)) return true;
  }
  return false;
}

TEST(Cities, ShowWhatIsBuiltAndOfferWhatComesNext) {
  TestEngine engine;
  engine.AddPrefab("house", "{name: House, children: [{name: Walls}]}");
  engine.AddPrefab("plan", "{name: Plan, children: [{name: Chalk}]}");
  // With slot 1 built three remain, so three cards; with 0 to 2 built one remains; with all four
  // built there is none.
  for (auto [built, offered] : {std::pair{std::vector<int>{1}, 3}, {{0, 1, 2}, 1}, {{0, 1, 2, 3}, 0}}) {
    Prefs::DeleteAll();
    for (int id : built) CityManager::SetOpened(id, true);
    engine.LoadScene(kCity);
    CityManager& city = *CityManager::Instance();
    city.Init();
    engine.Frames();
    EXPECT_EQ(std::ssize(city.cards), offered);
    for (int slot = 0; slot < 4; ++slot) {
      const bool isBuilt = CityManager::isOpened(slot);
      EXPECT_EQ(Shows(engine, "Slot" + std::to_string(slot), "Walls"), isBuilt) << slot;
      EXPECT_EQ(Shows(engine, "Slot" + std::to_string(slot), "Chalk"), !isBuilt) << slot;
    }
  }

  // The last case left all four slots stored as opened. Closing slot 3 leaves one to build, the
  // one whose card is clicked below.
  CityManager::SetOpened(3, false);
  engine.LoadScene(kCity);
  CityManager::Instance()->Init();
  CityCard& card = engine.At<CityCard>("City/Cards/Card0");
  card.Init(*engine.At<CitySlot>("City/Slot3").mySlot);
  EXPECT_EQ(engine.At<Text>("City/Cards/Card0/Cost").text, "120");
  EXPECT_EQ(engine.At<Text>("City/Cards/Card0/Gain").text, "15");
  card.Click();
  engine.Frames();
  EXPECT_TRUE(Shows(engine, "Slot3", "Walls"));
  EXPECT_FALSE(CityManager::isOpened(3)) << "a click builds for the eye only";
}

}  // namespace
}  // namespace rimshot
