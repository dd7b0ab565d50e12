/*
 * Feeds YAML text for scenes, prefabs and data to the loader and checks either the objects it
 * builds or the wording and place of its error. The fixture registers the types declared first and
 * adds two decks and two prefabs, so the tests share the same names. Good scenes are read back
 * through `engine.At` and by invoking events, which shows what references and actions were bound
 * to. Faulty ones throw from `LoadScene` or a library tree, while an error in a deferred
 * `Scenes::Load` is collected from the engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/library.h"
#include "engine/core/scenes.h"
#include "engine/core/type.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

enum class Suit { Clubs, Hearts };

struct Deck : Asset {
  static void Describe(Type<Deck>& type) {
    type.Field("size", &Deck::size);
    type.Field("spare", &Deck::spare);
  }
  int size = 52;
  Ref<Deck> spare;
};

struct Card : Behaviour {
  struct Link {
    static void Describe(Type<Link>& type) { type.Field("to", &Link::to); }
    Ref<GameObject> to;
  };

  static void Describe(Type<Card>& type) {
    type.Field("suit", &Card::suit);
    type.Field("title", &Card::title);
    type.Field("value", &Card::value);
    type.Field("tint", &Card::tint);
    type.Field("curve", &Card::curve);
    type.Field("deck", &Card::deck);
    type.Field("next", &Card::next);
    type.Field("links", &Card::links);
    type.Field("onFlip", &Card::onFlip);
    // Makes the method callable from data: `Card.Add 3 @Right` gives type, action, argument and
    // target object. A name that is not registered, such as `Burn`, is an error.
    type.Action("Add", &Card::Add);
  }
  void Add(int amount) { value += amount; }

  Suit suit = Suit::Clubs;
  std::string title;
  int value = 1;
  Color tint;
  Curve curve;
  Ref<Deck> deck;
  // Data names an object, by path or as `prefab:pair`, and the reference ends at the Card on it;
  // an object without a Card is an error.
  Ref<Card> next;
  std::vector<Link> links;
  Event onFlip;
};

struct Box : Asset {
  // An asset can be written in place, as in `box: {}`, so the check for required fields has to
  // reach inside it and reports `Box.deck`.
  static void Describe(Type<Box>& type) { type.Field("deck", &Box::deck, Required); }
  Ref<Deck> deck;
};

/// Holds a card, and things to a place.
struct Tack : Behaviour {
  struct Hold {
    static void Describe(Type<Hold>& type) { type.Field("on", &Hold::on, Required); }
    Ref<GameObject> on;
  };

  static void Describe(Type<Tack>& type) {
    type.Field("card", &Tack::card, Required);
    type.Field("holds", &Tack::holds);
    type.Field("box", &Tack::box);
  }
  Ref<Card> card;
  std::vector<Hold> holds;
  Ref<Box> box;
};

class LoaderTest : public testing::Test {
 protected:
  LoaderTest() {
    engine.types().Add<Card, Deck, Tack, Box>();
    // The two decks name each other, so the loader must cope with a circle:
    // `left.deck->spare->spare` goes from red to blue and back to the same red.
    engine.AddData("red: {Deck: {spare: blue}}\nblue: {Deck: {size: 32, spare: red}}");
    // `${label}` is replaced inside a text, `$onFlip` stands for a whole value, and `- $extra`
    // splices a list in among the children, so the default `[]` adds none. Paths start at the
    // object they are written on: `Back` is a child, `..` the parent.
    engine.AddPrefab("pair", R"(
params: {label: plain, onFlip: null, extra: []}
Card: {title: "${label} card", value: 2, next: Back, links: [{to: Back/Mark}], onFlip: $onFlip}
children:
  - {name: Back, Card: {onFlip: Card.Add 5 @..}, children: [{name: Mark}, {name: Smudge}]}
  - $extra
)");
    engine.AddPrefab("endless", "children: [{prefab: endless}]");
  }

  TestEngine engine;
};

TEST_F(LoaderTest, PrefabsTakeParametersOverridesAndVariants) {
  // Card fields beside `each` go to both objects, and an entry's own fields are laid over them:
  // Right swaps deck red for one of size 7, yet keeps Hearts.
  engine.LoadScene(R"(
- prefab: pair
  Card: {suit: Hearts, tint: ink 0.5, deck: red, curve: [[0, 0], [2, 1]]}
  each:
    - name: Left
      label: left
      extra: [{name: Tag}]
      onFlip: Card.Add 3 @Right
      overrides: {Back: {Card: {value: 9}}, Back/Smudge: remove}
    - {name: Right, Card: {deck: {size: 7}}}
)");
  const Card &left = engine.At<Card>("Left"), &right = engine.At<Card>("Right");
  EXPECT_EQ(left.title, "left card");
  EXPECT_EQ(right.title, "plain card");
  EXPECT_EQ(right.suit, Suit::Hearts);
  EXPECT_EQ(right.tint, Color::Hex(0x1E1650, 0.5f));
  // The curve is a straight line between the keys (0, 0) and (2, 1), so at 0.5 it gives 0.5 / 2 =
  // 0.25.
  EXPECT_FLOAT_EQ(right.curve.Evaluate(0.5f), 0.25f);
  EXPECT_EQ(left.deck->spare->spare, left.deck);
  EXPECT_EQ(right.deck->size, 7);
  EXPECT_EQ(left.next->value, 9);
  EXPECT_EQ(right.next, &engine.At<Card>("Right/Back"));
  EXPECT_TRUE(FindObject("Left/Tag") && FindObject("Right/Back/Smudge") && !FindObject("Left/Back/Smudge"));
  // Left's event targets Right, whose value is 2 from the prefab, so adding 3 gives 5.
  left.onFlip.Invoke();
  EXPECT_EQ(right.value, 5);
}

TEST_F(LoaderTest, ACopyPointsAtItsOwnPartsAndSharesTheRest) {
  engine.LoadScene(
      "[{name: Original, prefab: pair, onFlip: Card.Add 1 @Other}, {name: Other, Card: {next: "
      "'prefab:pair'}}]");
  const Card& copy = Instantiate(engine.At<Card>("Original"));
  EXPECT_EQ(copy.links[0].to, copy.object().Find("Back/Mark"));
  // Back's event was written `@..`, so in the copy it must reach the copy: 2 + 5 = 7, with
  // Original left at 2. The copy's own event points outside the copied tree and still adds to
  // Other: 1 + 1 = 2.
  copy.next->onFlip.Invoke();
  copy.onFlip.Invoke();
  EXPECT_EQ(copy.value, 7);
  EXPECT_EQ(engine.At<Card>("Original").value, 2);
  EXPECT_EQ(engine.At<Card>("Other").value, 2);

  // A reference to a prefab leads to an inactive template; what is instantiated from it is active,
  // and so is the part its `next` leads to.
  const Ref<Card> prefab = engine.At<Card>("Other").next;
  EXPECT_FALSE(prefab->ActiveAndEnabled());
  EXPECT_TRUE(Instantiate(*prefab).next->ActiveAndEnabled());
}

TEST_F(LoaderTest, EveryFaultNamesFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"Cart: {}", ".yaml:3: unknown type 'Cart'"},
      {"Deck: {}", ".yaml:3: Deck cannot be added"},
      {"colour: red", ".yaml:3: 'colour' is neither"},
      {"name: again", ".yaml:3: 'name' is written twice"},
      {"Card: {rank: 1}", ".yaml:3: Card has no field 'rank'"},
      {"Card: {value: 1.5}", ".yaml:3: expected a whole number"},
      {"Card: {suit: Cups}", ".yaml:3: 'Cups' is no Suit"},
      {"Card: {tint: mauve}", ".yaml:3: unknown colour"},
      {"Card: {deck: green}", ".yaml:3: there is no Deck called 'green'"},
      {"Card: {deck: palette}", ".yaml:3: there is no Deck called 'palette'"},
      {"Card: {next: ./Nobody}", ".yaml:3: there is no object"},
      {"Card: {next: first}", ".yaml:3: 'first' has no Card"},
      {"Card: {onFlip: Card.Burn}", ".yaml:3: Card has no action 'Burn'"},
      {"Card: {onFlip: Card.Add many}", ".yaml:3: Card.Add cannot take 'many'"},
      {"children: [{name: x}, {name: x}, {Card: {next: x}}]", ".yaml:3: more than one object 'x'"},
      {"position: [1, 2, 3, 4]", ".yaml:3: expected a list of 2 to 3"},
      {"prefab: trio", ".yaml:3: unknown prefab"},
      {"prefab: endless", "endless.yaml:1: a prefab contains itself"},
      {"overrides: {Nobody: {}}", ".yaml:3: there is no 'Nobody'"},
      {"Card: ]", ".yaml:3: "},
      {"\ntail: [", ".yaml:4: "},
      {"\ntail: 1", ".yaml:4: more follows"},
      {"Tack: {}", ".yaml:3: Tack.card is required, and left empty"},
      {"Tack:\n    holds: []\n    card: ~", ".yaml:5: Tack.card is required"},
      {"Card: {}\n  Tack: {card: ., holds: [{on: .}, {}]}", ".yaml:4: Tack.on (within holds) is required"},
      {"Card: {}\n  Tack: {card: ., box: {}}", ".yaml:4: Box.deck is required"},
  };
  for (const auto& [line, complaint] : cases) {
    EXPECT_THAT([&] { engine.LoadScene(std::string("- name: first\n- name: second\n  ") + line); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
  }
}

// A prefab's line alone does not say which of its placings left the field empty: the error names each place
// that led to it, the scene first. What the scene itself writes is named at the scene's line alone.
TEST_F(LoaderTest, AFaultInAPlacedPrefabNamesThePlacesThatLedToIt) {
  engine.AddPrefab("frame", "name: Frame\nchildren:\n  - name: Pin\n    Tack: {}");
  engine.AddPrefab("shelf", "Card: {}\nchildren:\n  - prefab: frame");
  engine.AddPrefab("pin", "params: {card: null}\nTack: {card: $card}");
  engine.AddPrefab("bent", "Card: {value: 1.5}");
  const std::pair<const char*, const char*> cases[] = {
      {"- prefab: frame", "holes.yaml:1, in frame.yaml:4: Tack.card is required, and left empty"},
      {"- name: Table\n- prefab: shelf",
       "holes.yaml:2, in shelf.yaml:3, in frame.yaml:4: Tack.card is required"},
      {"- prefab: frame\n  each:\n    - {name: A, overrides: {Pin: {Card: {}, Tack: {card: .}}}}\n    - "
       "{name: B}",
       "holes.yaml:4, in frame.yaml:4: Tack.card is required"},
      {"- prefab: frame\n  overrides:\n    Pin: {Tack: {card: null}}", "holes.yaml:3: Tack.card is required"},
      {"- prefab: pin", "holes.yaml:1, in pin.yaml:1: Tack.card is required"},
      {"- {prefab: pin, card: ~}", "holes.yaml:1: Tack.card is required"},
      {"- prefab: frame\n  overrides: {Pin: {Tack: {cards: .}}}", "holes.yaml:2: Tack has no field 'cards'"},
      {"- prefab: bent", "holes.yaml:1, in bent.yaml:1: expected a whole number, found '1.5'"},
      {"- prefab: endless", "endless.yaml:1: a prefab contains itself"},
  };
  for (const auto& [scene, complaint] : cases) {
    engine.AddScene("holes", scene);
    EXPECT_THAT([&] { Global<Library>().Tree(Library::Shelf::Scenes, "holes"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith(complaint)))
        << scene;
  }
  // Built on its own, as `prefab:frame` refers to it, the prefab is the whole story.
  EXPECT_THAT([&] { Global<Library>().Tree(Library::Shelf::Prefabs, "frame"); },
              testing::ThrowsMessage<DataError>(
                  testing::StrEq("frame.yaml:4: Tack.card is required, and left empty")));
}

// A misspelt field is answered with the nearest field of that type, when one is near enough to be meant.
TEST_F(LoaderTest, AMisspeltFieldIsAnsweredWithTheNearestFieldOfItsType) {
  const std::pair<const char*, const char*> cases[] = {
      {"Card: {vlaue: 1}", "Card has no field 'vlaue'; did you mean 'value'?"},
      {"Card: {tittle: x}", "Card has no field 'tittle'; did you mean 'title'?"},
      {"Card: {OnFlip: x}", "Card has no field 'OnFlip'; did you mean 'onFlip'?"},
      {"Card: {deck: {sise: 3}}", "Deck has no field 'sise'; did you mean 'size'?"},
      {"Tack: {holds: [{onn: .}]}", "has no field 'onn'; did you mean 'on'?"},
      {"Card: {rank: 1}", "Card has no field 'rank'"},
      {"Card: {crad: 1}", "Card has no field 'crad'"},  // 'card' is a field of Tack, not of Card
      {"Card: {val: 1}", "Card has no field 'val'"},
  };
  for (const auto& [line, complaint] : cases) {
    // `EndsWith` also proves that nothing follows when no field is near enough: `val` gets no
    // suggestion, though `value` starts with it.
    EXPECT_THAT([&] { engine.LoadScene(std::string("- name: first\n  ") + line); },
                testing::ThrowsMessage<DataError>(testing::EndsWith(complaint)));
  }
}

// A required field is checked once the whole scene is linked, so it may point at what comes later.
TEST_F(LoaderTest, AnEmptyRequiredFieldStopsTheSceneWithOneErrorAtItsLine) {
  engine.LoadScene("[{name: Before, Tack: {card: Later}}, {name: Later, Card: {}}]");
  engine.AddScene("holes", "- name: Pinned\n  Card: {}\n  Tack:\n    card: null\n- {name: Loose, Tack: {}}");
  // The load happens during the next frame, where the engine catches the error; the scene loaded
  // before stays, and nothing of the new one appears.
  Scenes::Load("holes");
  engine.Frames();
  EXPECT_THAT(
      engine.TakeExceptions(),
      testing::ElementsAre(testing::HasSubstr("holes.yaml:4: Tack.card is required, and left empty")));
  EXPECT_TRUE(FindObject("Before") && !FindObject("Pinned"));
}

}  // namespace
}  // namespace rimshot
