/*
 * Picks who the opponent appears to be and writes that to the two plates it is handed.
 * SetPersonRandom only draws two indices and passes them to SetPerson, which remembers them and
 * has both plates lay out the name and flag. The remembered pair is enough to show the same person
 * again through SetPerson. SetName replaces just the text.
 */
#include "match/opponents/name_flag_picker.h"

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/render/sprite.h"

namespace rimshot {
namespace {

// An entry's position is its id, so inserting or reordering changes whom a remembered id stands
// for. Some entries occur twice, "Doggo" for one, which gives the same text two ids and twice the
// chance of being drawn.
constexpr const char* kNicknames[] = {
    "Theo",       "Tariq",     "sleepyhead", "ZIGZAG",      "GIZMO",       "BRAVO",      "TURBO",
    "Mochi",      "not a bot", "Kenji",      "qwerty",      "Churro",      "Kofi",       "Pretzel",
    "Hedgehog",   "BAZINGO",   "DYNAMO",     "Noodle",      "WHOOSH",      "Maya",       "Finn",
    "BOOM",       "Rookie",    "Amara",      "Axolotl",     "Penguin",     "BINGO",      "Doodle",
    "Net Ninja",  "Lola",      "YETI",       "jumpy",       "Tiny Tim",    "SWISH",      "Omar",
    "TACO",       "asdfgh",    "ACE",        "HONK",        "Freya",       "Lucky Duck", "guest42",
    "Llama",      "Donut",     "Bruno",      "Ring Leader", "Nia",         "Sky Hopper", "TANGO",
    "Cupcake",    "MVP",       "Muffin",     "Boomer",      "zoomies",     "Priya",      "Ravi",
    "Noah_7",     "Sunny",     "YIPPEE",     "Doggo",       "Olga",        "Potato",     "Sir Dunks",
    "JUMBO",      "ZAP",       "player1",    "VOLT",        "Peanut",      "Pudding",    "dunky_dan",
    "Giggles",    "Sprinkles", "HOORAY",     "Pickle",      "Arjun",       "Liam23",     "Minho",
    "HAHAHAH",    "QUACK",     "ZOOM",       "COMET",       "just vibing", "KIWI",       "Jelly Bean",
    "TITAN",      "Doggo",     "ECHO",       "Dumpling",    "Waffles",     "Zara",       "YOLO",
    "Narwhal",    "Air Ball",  "Big Dipper", "ORBIT",       "BOING",       "BLAZE",      "small brain",
    "Elena",      "WOMBAT",    "KAPOW",      "Gecko",       "Skipper",     "hot sauce",  "BUCKETS",
    "ROCKET",     "LOLOLOL",   "Pogo",       "Mateo",       "Badger",      "Biscuit",    "MAMBO",
    "Pancake",    "Sushi",     "NACHO",      "Auntie May",  "Potato",      "Yuki",       "nap time",
    "SONAR",      "Flamingo",  "Ingrid",     "NOVA",        "Jonas",       "Nugget",     "Sven",
    "Ziggy",      "Slam Jam",  "hoopster",   "Mango",       "noobie",      "Walrus",     "Popcorn",
    "Panda",      "Mila",      "Puffin",     "Captain",     "Meerkat",     "Domino",     "Hoop Dreamer",
    "Diego",      "Leila",     "WOOHOO",     "OOPS",        "Bagel",       "JAZZ",       "Sofia",
    "Anya",       "Sparky",    "Capybara",   "Breezy",      "Bubbles",     "Rim Runner", "GOAT",
    "Marco77",    "HOOPLA",    "Donut",      "RADAR",       "Pebble",      "Frisbo",     "Otter",
    "Aiko",       "wobble",    "lil_hop",    "Twister",     "PRO99",       "xXhoopXx",   "Koala",
    "Maverick",   "Luca",      "Pablo",      "Marbles",     "FIZZ",        "Miss Swish", "Ines",
    "Coach Carl", "Lucas10",   "DUNKZILLA",  "swishy",      "PIXEL",       "Emre",       "butterfly",
    "Chloe",      "bouncy",    "Tofu",       "FLIP",        "Hana",        "Rosa",       "Mr Bounce"};

}  // namespace

void NameFlagPicker::Describe(Type<NameFlagPicker>& type) {
  type.Field("spacing", &NameFlagPicker::spacing);
  type.Field("flags", &NameFlagPicker::flags, Required);
}

// A view of the static table, valid for the whole run; its length follows the table by itself.
std::span<const char* const> NameFlagPicker::names() { return kNicknames; }

void NameFlagPicker::SetPersonRandom(Symbols& symbols, Symbols& symbolsVision) {
  // The upper bound is excluded in both draws, so the last possible index is size - 1. Name and
  // flag are drawn independently, and any name can meet any flag.
  const int nameId = Random::Range(0, std::ssize(names()));
  SetPerson(nameId, Random::Range(0, std::ssize(flags)), symbols, symbolsVision);
}

// nameId must lie within names(), as indexing a span need not check it. flagId goes through at(),
// which throws when it is out of range, and so for any id while flags is empty.
void NameFlagPicker::SetPerson(int nameId, int flagId, Symbols& symbols, Symbols& symbolsVision) {
  lastNameID = nameId;
  lastIconID = flagId;
  for (Symbols* plate : {&symbols, &symbolsVision})
    plate->SetPerson(names()[nameId], flags.at(flagId), spacing);
}

// Leaves lastNameID as it was, so after this call the index may no longer match the name on the
// plates.
void NameFlagPicker::SetName(const std::string& name, Symbols& symbols, Symbols& symbolsVision) {
  for (Symbols* plate : {&symbols, &symbolsVision}) plate->SetName(name, spacing);
}

}  // namespace rimshot
