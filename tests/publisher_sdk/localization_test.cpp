/*
 * Checks how a text is chosen and filled in: by device language, by random variant, by
 * placeholder, and by the manager that writes it into scene labels. The fixture serves a small
 * message block of its own, while the last test reads table files directly and needs no launch.
 */
#include <set>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "publisher_sdk/config/message_tables.h"
#include "publisher_sdk/sdk_test.h"
#include "shell/localization/localize_manager.h"

namespace rimshot {
namespace {

using namespace testing;

class Localization : public SdkTest {
 protected:
  Localization() {
    publisher_.EditConfig("game_messages", R"([
        {"code": "play", "text_en": "Play", "text_de": "Spielen", "text_hi": "खेलें", "text_zh": "玩"},
        {"code": "cheer", "text_en": "Yay", "text_de": "Juhu"}, {"code": "cheer", "text_en": "Woo"},
        {"code": "score", "text_en": "{1} to {2}, {1}! {3} {x"}])");
  }

  void LaunchIn(const char* language) {
    // Start sets the language to "en" first and runs this callback afterwards, still before the
    // SDK starts, so the override wins.
    Launch([&] { Device::OverrideLanguage(language); });
  }
};

TEST_F(Localization, TheDeviceLanguagePicksTheColumnAndOthersFallBackToEnglish) {
  // "fr" is a known language without a text here, so its code stays and only the text falls back.
  // "nl" is not known, so the code itself becomes "en".
  for (auto [device, code, text, fellBack] : {std::tuple{"en_GB.UTF-8", "en", "Play", false},
                                              {"de", "de", "Spielen", false},
                                              {"hi", "hi", "खेलें", false},
                                              {"zh-TW", "zh", "玩", false},
                                              {"fr", "fr", "Play", true},
                                              {"nl", "en", "Play", true},
                                              {"", "en", "Play", true}}) {
    LaunchIn(device);
    EXPECT_EQ(PyxKit::runtimeInfo().language, code);
    EXPECT_THAT(PyxKit::getLocalizedTuple("play"), Pair(text, fellBack)) << device;
  }
}

TEST_F(Localization, VariantsArePickedAtRandomAndPlaceholdersFilled) {
  LaunchIn("de");
  std::set<std::string> heard;
  // The second variant has no German text and gives its English one. If both are equally likely,
  // 40 looks miss one of them about once in 2^39 runs.
  for (int look = 0; look < 40; ++look) heard.insert(PyxKit::getLocalizedString("cheer"));
  EXPECT_THAT(heard, ElementsAre("Juhu", "Woo"));
  EXPECT_EQ(PyxKit::getLocalizedString("score", {"3", "5"}), "3 to 5, 3! {3} {x");
}

TEST_F(Localization, TheManagerFillsLabelsAndKeepsOneVariantPerScene) {
  LaunchIn("de");
  engine_->LoadScene(R"(
- name: Root
  LocalizeManager: {staticTexts: [{KeyValue: play, TextObject: A}, {TextObject: B}]}
  children: [{name: A, rect: {}, Text: {}}, {name: B, rect: {}, Text: {text: kept}}])");
  const LocalizeManager& manager = *LocalizeManager::Instance();
  Text& label = engine_->At<Text>("Root/A");
  EXPECT_EQ(label.text, "Spielen");
  EXPECT_EQ(engine_->At<Text>("Root/B").text, "kept");
  EXPECT_FALSE(manager.IsEn());
  // A fresh random pick for each call would make some of these 20 pairs differ.
  for (int look = 0; look < 20; ++look) EXPECT_EQ(manager.GetValue("cheer"), manager.GetValue("cheer"));

  manager.LocalizeUIComponent("play", label, "2", true);
  EXPECT_EQ(label.text, "2 Spielen");
  manager.LocalizeUIComponent("unknown", label, "2");
  EXPECT_EQ(label.text, "unknown 2");
}

TEST(MessageTables, AnIncompleteOrDoubledRowNamesItsFileAndLine) {
  const std::string row = "key | a | b | c | d | e | f | g | h | i | j | k | l\n";
  const DataFolder folder;
  WriteFile(folder.PathOf("a.txt"), row + row);
  EXPECT_EQ(ReadMessageTables(folder.path()).size(), 2u);
  for (const std::string& bad : {row, std::string("other | a | b\n")}) {
    WriteFile(folder.PathOf("b.txt"), "# heading\n" + bad);
    EXPECT_THAT([&] { ReadMessageTables(folder.path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("b.txt:2:")));
  }
}

}  // namespace
}  // namespace rimshot
