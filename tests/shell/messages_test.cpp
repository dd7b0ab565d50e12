// Every message that the game can show has a text in each language, and each translation keeps the English
// text's placeholders. The keys are gathered from the shipped data and from the game's own sources, so that a
// screen added later is covered without touching this file.

#include <gmock/gmock.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/global.h"
#include "engine/core/library.h"
#include "engine/core/paths.h"
#include "engine/core/strings.h"
#include "engine/core/transform.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/render/text/fonts.h"
#include "engine/render/text/unicode.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "playtest/playtest.h"
#include "presentation/widgets/small_widgets.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/config/remote_config.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// Where each key was found, for the failure message.
using Keys = std::map<std::string, std::string>;

bool IsKey(const std::string& text) {
  static const std::regex key("[a-z][a-z0-9_]*");
  return std::regex_match(text, key);
}

// Fields that name a message.
bool NamingField(const std::string& field) {
  static const std::regex named("key|caption|KeyValue|.*(Localize|Description|Top|Bottom)Key");
  return std::regex_match(field, named);
}

// A snake_case `text` with an underscore is a key too: the house ads' labels hold keys that are looked up
// when the ad is made.
bool KeyAsText(const std::string& field, const std::string& value) {
  static const std::regex snake("[a-z][a-z0-9]*(_[a-z0-9]+)+");
  return field == "text" && std::regex_match(value, snake);
}

/// The shipped scenes, prefabs and data, with the parameters of each prefab that end up naming a message, as
/// `title` does in `{prefab: controls_card, title: one_button}`.
class Data {
 public:
  Data() {
    for (const auto& entry : fs::recursive_directory_iterator(ShippedPath("assets"))) {
      const fs::path& path = entry.path();
      if (path.extension() != ".yaml") continue;
      const bool prefab = path.string().find("/prefabs/") != std::string::npos;
      for (const YAML::Node& document : YAML::LoadAllFromFile(path))
        files_.push_back({prefab ? path.stem().string() : "", path.filename(), document});
    }
    for (std::size_t before = 0, after = 1; before != after;) {
      before = Forwarded();
      for (const File& file : files_) Walk(file, file.document, {}, nullptr);
      after = Forwarded();
    }
  }

  Keys KeysNamed() const {
    Keys keys;
    for (const File& file : files_) Walk(file, file.document, {}, &keys);
    return keys;
  }

 private:
  struct File {
    std::string prefab;  // empty for a scene or data
    std::string name;
    YAML::Node document;
  };

  std::size_t Forwarded() const {
    std::size_t count = 0;
    for (const auto& [prefab, params] : forwarded_) count += params.size();
    return count;
  }

  // `params` are the fields of this node that name a message besides the usual ones.
  void Walk(const File& file, const YAML::Node& node, const std::set<std::string>& params, Keys* keys) const {
    if (node.IsSequence()) {
      for (const YAML::Node& item : node) Walk(file, item, {}, keys);
      return;
    }
    if (!node.IsMap()) return;
    std::set<std::string> own;
    if (const YAML::Node prefab = node["prefab"];
        prefab && prefab.IsScalar() && forwarded_.contains(prefab.Scalar()))
      own = forwarded_.at(prefab.Scalar());
    own.insert(params.begin(), params.end());
    for (const auto& entry : node) {
      const std::string& field = entry.first.Scalar();
      if (entry.second.IsScalar()) {
        const std::string& value = entry.second.Scalar();
        const bool naming = own.contains(field) || NamingField(field);
        if (keys && ((naming && IsKey(value)) || KeyAsText(field, value))) keys->emplace(value, file.name);
        if (!keys && naming && value.starts_with('$') && !file.prefab.empty())
          forwarded_[file.prefab].insert(value.substr(1));
      }
      const bool ownParams = &node == &file.document && field == "params" && forwarded_.contains(file.prefab);
      Walk(file, entry.second, ownParams ? forwarded_.at(file.prefab) : std::set<std::string>{}, keys);
    }
  }

  std::vector<File> files_;
  mutable std::map<std::string, std::set<std::string>> forwarded_;
};

// A C++ source as identifiers, string literals and single marks, without comments.
struct Token {
  enum Kind { Name, Literal, Mark } kind;
  std::string text;
};

std::vector<Token> Tokenize(const std::string& source) {
  std::vector<Token> tokens;
  for (std::size_t at = 0; at < source.size();) {
    const char c = source[at];
    if (source.compare(at, 2, "//") == 0) {
      at = source.find('\n', at);
    } else if (source.compare(at, 2, "/*") == 0) {
      at = std::min(source.find("*/", at), source.size()) + 2;
    } else if (c == '"' && at > 0 && source[at - 1] == 'R' && !tokens.empty()) {
      const std::size_t open = source.find('(', at);
      const std::string close = ")" + source.substr(at + 1, open - at - 1) + '"';
      const std::size_t end = std::min(source.find(close, open), source.size());
      tokens.back() = {Token::Literal, source.substr(open + 1, end - open - 1)};
      at = end + close.size();
    } else if (std::isdigit(c)) {
      at = source.find_first_not_of(".'_abcdefxABCDEFX0123456789", at);
    } else if (c == '"' || c == '\'') {
      std::string text;
      for (++at; at < source.size() && source[at] != c; ++at) {
        if (source[at] == '\\') ++at;
        text += source[at];
      }
      ++at;
      if (c == '"') tokens.push_back({Token::Literal, text});
    } else if (std::isalpha(c) || c == '_') {
      const std::size_t end =
          source.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", at);
      tokens.push_back({Token::Name, source.substr(at, end - at)});
      at = end;
    } else {
      if (!std::isspace(c)) tokens.push_back({Token::Mark, std::string(1, c)});
      ++at;
    }
  }
  return tokens;
}

using Span = std::pair<std::size_t, std::size_t>;

// From an opening bracket to just past the one that closes it.
std::size_t Close(const std::vector<Token>& tokens, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < tokens.size(); ++at) {
    if (tokens[at].kind != Token::Mark) continue;
    const char mark = tokens[at].text[0];
    depth += (mark == '(' || mark == '{' || mark == '[') - (mark == ')' || mark == '}' || mark == ']');
    if (depth == 0) return at + 1;
  }
  return tokens.size();
}

bool Is(const std::vector<Token>& tokens, std::size_t at, std::string_view mark) {
  return at < tokens.size() && tokens[at].kind == Token::Mark && tokens[at].text == mark;
}

/// The sources of the game, each file with the tables, constants and locals it defines and the functions it
/// defines.
class Sources {
 public:
  static inline const std::set<std::string, std::less<>> kLookups = {
      "Localized",          "GetValue",          "LocalizeUIComponent", "GetLocalizedValue",
      "getLocalizedString", "getLocalizedTuple", "GetLocalizedString",  "Localize"};
  // A function that an argument calls is followed only when it is short, as one that maps a label to a key
  // is, and from there only into its own file.
  static constexpr std::size_t kShortFunction = 80;
  // Words of the language that may stand before a brace or a bracket.
  static inline const std::set<std::string, std::less<>> kWords = {
      "const",  "override", "noexcept", "else",   "do",       "try",     "return", "namespace",
      "struct", "class",    "enum",     "union",  "mutable",  "final",   "if",     "for",
      "while",  "switch",   "catch",    "sizeof", "decltype", "requires"};

  Sources() {
    const fs::path root = fs::canonical(ShippedPath("assets")).parent_path() / "src";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      const std::string unit = fs::relative(path, root).replace_extension();
      units_[unit].files.push_back(Tokenize(ReadFile(path).value_or("")));
    }
    for (auto& [name, unit] : units_) {
      for (std::size_t file = 0; file < unit.files.size(); ++file) Index(unit, file);
    }
  }

  /// The keys that code asks for: literals in the arguments of a call that looks a message up, and those of
  /// the tables, constants and functions that such an argument names.
  Keys KeysAskedFor() const {
    Keys keys;
    for (const auto& [name, unit] : units_) {
      for (std::size_t file = 0; file < unit.files.size(); ++file) {
        const std::vector<Token>& tokens = unit.files[file];
        for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
          if (tokens[at].kind == Token::Name && kLookups.contains(tokens[at].text) && Is(tokens, at + 1, "("))
            Gather(unit, file, {at + 2, Close(tokens, at + 1) - 1}, name, keys, 0);
        }
      }
    }
    return keys;
  }

 private:
  struct Place {
    std::size_t file;
    Span span;
  };
  struct Unit {
    std::vector<std::vector<Token>> files;
    std::multimap<std::string, Place> values;
  };

  // `name = ...;`, `name[] = {...}` and `name{...}` define a value; `name(...) [const] {...}` a function.
  void Index(Unit& unit, std::size_t file) {
    const std::vector<Token>& tokens = unit.files[file];
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
      if (tokens[at].kind != Token::Name || kWords.contains(tokens[at].text)) continue;
      const std::string& name = tokens[at].text;
      std::size_t next = at + 1;
      if (Is(tokens, next, "[") && Is(tokens, next + 1, "]")) next += 2;
      if (Is(tokens, next, "{")) {
        unit.values.emplace(name, Place{file, {next, Close(tokens, next)}});
      } else if (Is(tokens, next, "=") && !Is(tokens, next + 1, "=")) {
        std::size_t end = next + 1;
        while (end < tokens.size() && !Is(tokens, end, ";") && !Is(tokens, end, ",") && !Is(tokens, end, ")"))
          end = Is(tokens, end, "{") || Is(tokens, end, "(") ? Close(tokens, end) : end + 1;
        unit.values.emplace(name, Place{file, {next + 1, end}});
      } else if (Is(tokens, next, "(")) {
        std::size_t body = Close(tokens, next);
        while (body < tokens.size() && tokens[body].kind == Token::Name) ++body;
        if (Is(tokens, body, "{"))
          functions_.emplace(name, std::pair{&unit, Place{file, {body, Close(tokens, body)}}});
      }
    }
  }

  void Gather(const Unit& unit, std::size_t file, Span span, const std::string& where, Keys& keys,
              int depth) const {
    if (depth > 3) return;
    const std::vector<Token>& tokens = unit.files[file];
    for (std::size_t at = span.first; at < span.second && at < tokens.size(); ++at) {
      const Token& token = tokens[at];
      if (token.kind == Token::Literal && IsKey(token.text)) keys.emplace(token.text, where);
      if (token.kind != Token::Name) continue;
      if (Is(tokens, at + 1, "(")) {
        for (auto [found, end] = functions_.equal_range(token.text); found != end; ++found) {
          const Span body = found->second.second.span;
          const bool elsewhere = depth > 0 && found->second.first != &unit;
          if (kLookups.contains(token.text) || elsewhere || body.second - body.first > kShortFunction)
            continue;
          Gather(*found->second.first, found->second.second.file, body, where, keys, depth + 1);
        }
      } else {
        for (auto [found, end] = unit.values.equal_range(token.text); found != end; ++found)
          Gather(unit, found->second.file, found->second.span, where, keys, depth + 1);
      }
    }
  }

  std::map<std::string, Unit> units_;
  std::multimap<std::string, std::pair<const Unit*, Place>> functions_;
};

std::vector<RemoteLocalizedMessages> ShippedMessages() {
  std::string error;
  const auto config = FromJson<RemoteConfig>(PublisherSettings().embeddedConfig, &error);
  EXPECT_TRUE(config) << error;
  return config ? config->game_messages : std::vector<RemoteLocalizedMessages>{};
}

TEST(Messages, EveryKeyThatTheGameShowsHasATextInEachLanguage) {
  std::map<std::string, std::vector<RemoteLocalizedMessages>> rows;
  for (RemoteLocalizedMessages& row : ShippedMessages()) rows[row.code].push_back(row);

  Keys keys = Data().KeysNamed();
  const Keys asked = Sources().KeysAskedFor();
  keys.insert(asked.begin(), asked.end());
  // The gathering itself: a key from a prefab, one from a table in code and one behind a label translation.
  EXPECT_THAT(keys, IsSupersetOf({Key("no_thanks"), Key("reverse_name"), Key("chests_room")}));

  // An address, not a text: the publisher's document gives it.
  keys.erase("gdpr_privacy_url");
  for (const auto& [key, where] : keys) {
    const auto found = rows.find(key);
    if (found == rows.end()) {
      ADD_FAILURE() << key << " (" << where << ") has no message";
      continue;
    }
    for (RemoteLocalizedMessages& row : found->second) {
      for (std::size_t language = 0; language < row.Texts().size(); ++language)
        EXPECT_NE(*row.Texts()[language], "")
            << key << " in " << RemoteLocalizedMessages::kLanguages[language];
    }
  }
}

TEST(Messages, EveryTranslationKeepsThePlaceholdersOfTheEnglish) {
  static const std::regex placeholder(R"(\{\d\})");
  for (RemoteLocalizedMessages& row : ShippedMessages()) {
    const std::string& english = row.text_en;
    for (auto mark = std::sregex_iterator(english.begin(), english.end(), placeholder);
         mark != std::sregex_iterator(); ++mark) {
      for (std::size_t language = 1; language < row.Texts().size(); ++language)
        EXPECT_THAT(*row.Texts()[language], HasSubstr(mark->str()))
            << row.code << " in " << RemoteLocalizedMessages::kLanguages[language];
    }
  }
}

// Nothing shows as an empty box: each character of each text is in the game's typeface or a fallback font.
TEST(Messages, EveryTextHasAGlyphForEachCharacter) {
  TestEngine engine;  // the fonts as the game finds them
  Fonts& fonts = Global<Fonts>();
  for (RemoteLocalizedMessages& row : ShippedMessages()) {
    for (std::size_t language = 0; language < row.Texts().size(); ++language) {
      fonts.SetLanguage(RemoteLocalizedMessages::kLanguages[language]);
      for (const std::string& line : Split(*row.Texts()[language], "\n")) {
        const std::u32string characters = DecodeUtf8(line);
        for (const Font font : {Font::Black, Font::ExtraBold}) {
          for (const ShapedGlyph& shaped : fonts.Shape(characters, font, StartsRightToLeft(characters)))
            EXPECT_NE(shaped.glyph.index, 0u)
                << row.code << " in " << RemoteLocalizedMessages::kLanguages[language] << ": "
                << EncodeUtf8(characters.substr(shaped.character, 1));
        }
      }
    }
  }
  fonts.SetLanguage("en");
}

// The message that a label shows by itself: its `LocalizedText` key, or the key that an ad's label holds.
std::string KeyOf(const Text& label) {
  const LocalizedText* localized = label.object().Get<LocalizedText>();
  if (localized && !localized->key.empty()) return localized->key;
  return KeyAsText("text", label.text) ? label.text : "";
}

// A label shrinks its message as far as it may; in no language may the message still run over the label's
// rect. The labels are those of the screens as they stand in a running game, in the tutorial and after it,
// and those of every prefab whose rect does not hang on a screen's size.
TEST(Messages, EveryLabelHoldsItsMessageInEachLanguage) {
  std::map<std::string, std::vector<RemoteLocalizedMessages>> rows;
  for (RemoteLocalizedMessages& row : ShippedMessages()) rows[row.code].push_back(row);
  std::set<std::string> checked;
  for (const char* setup : {"launch", "pref noTutorial_boolPrefs 1\nlaunch"}) {
    Playtest game;
    game.Run(setup);
    std::vector<Text*> labels = Stage().GetAllInChildren<Text>(Search::All);
    Library& library = Global<Library>();
    for (const std::string& prefab : library.Names(Library::Shelf::Prefabs)) {
      try {
        library.Tree(Library::Shelf::Prefabs, prefab);
      } catch (const std::runtime_error&) {
        // A part that stands only inside another prefab, where it is built and looked at too.
      }
    }
    for (GameObject* prefab : library.Built(Library::Shelf::Prefabs)) {
      for (Text* label : prefab->GetAllInChildren<Text>(Search::All)) labels.push_back(label);
    }
    Fonts& fonts = Global<Fonts>();
    for (Text* label : labels) {
      const std::string key = KeyOf(*label);
      const Vec2 room = label->rect().LocalRect().Size() -
                        Vec2(label->margins[0] + label->margins[2], label->margins[1] + label->margins[3]);
      if (!rows.contains(key) || room.x <= 0 || room.y <= 0) continue;
      const std::string saved = label->text;
      checked.insert(key);
      for (RemoteLocalizedMessages& row : rows.at(key)) {
        for (std::size_t language = 0; language < row.Texts().size(); ++language) {
          fonts.SetLanguage(RemoteLocalizedMessages::kLanguages[language]);
          label->text = *row.Texts()[language];
          const Vec2 size = label->Layout().bounds.Size();
          EXPECT_TRUE(size.x <= room.x * 1.01f && size.y <= room.y * 1.01f)
              << key << " in " << RemoteLocalizedMessages::kLanguages[language] << " needs " << size.x
              << " x " << size.y << " in " << room.x << " x " << room.y << " at " << label->object().name;
        }
      }
      label->text = saved;
      fonts.SetLanguage("en");
    }
  }
  EXPECT_THAT(checked, IsSupersetOf({"tap_to_start", "hint_jump", "no_thanks", "ad_banner_slogan"}));
}

// No screen shows a key in the place of its text, in any language: the menu with the challenge days, every
// skin page, a won round and its result, and the missions.
TEST(Messages, NoScreenShowsAKey) {
  std::set<std::string, std::less<>> codes;
  for (RemoteLocalizedMessages& row : ShippedMessages()) codes.insert(row.code);
  for (const Keys& keys : {Data().KeysNamed(), Sources().KeysAskedFor()}) {
    for (const auto& [key, where] : keys) codes.insert(key);
  }
  const std::vector<std::string> stops = {
      R"(config game_settings.judge_active 0
         state returning_player
         pref levelN_intPrefs 12
         launch
         wait 2)",   "press ChallengeNode.Close",
      "press CustomizeNode.Appear\nwait 1",     "drag 0.7 0.4 0.35 0.4\nwait 0.6",
      "drag 0.7 0.4 0.35 0.4\nwait 0.6",        "drag 0.7 0.4 0.35 0.4\nwait 0.6",
      "drag 0.7 0.4 0.35 0.4\nwait 0.6",        "drag 0.7 0.4 0.35 0.4\nwait 0.6",
      "drag 0.7 0.4 0.35 0.4\nwait 0.6",        "press CustomizeNode.MarkPressed 1\nwait 0.6",
      "press CustomizeNode.Close\nwait 1",      "press GameManager.TapToStart\nwin\nwait 2",
      "press UITournResultScreen.Next\nwait 1", "press MissionPopup.Appear\nwait 1",
  };
  for (const std::string_view language : RemoteLocalizedMessages::kLanguages) {
    Playtest game({.language = std::string(language)});
    for (std::size_t stop = 0; stop < stops.size(); ++stop) {
      game.Run(stops[stop]);
      for (const std::string& text : VisibleTexts()) {
        EXPECT_TRUE(!codes.contains(text) && !KeyAsText("text", text))
            << text << " shows in " << language << " at stop " << stop;
      }
    }
  }
}

}  // namespace
}  // namespace rimshot
