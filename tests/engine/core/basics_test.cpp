#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"

namespace rimshot {
namespace {

TEST(Euler, TurnsAboutZThenXThenYAndReadsBack) {
  EXPECT_LT(glm::distance(Euler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(Euler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5f);
  for (Vec3 angles : {Vec3(0, 0, 310), Vec3(20, 200, 45), Vec3(300, 10, 181), Vec3(90, 30, 0)})
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.1f) << angles.x;
}

TEST(Ref, StaysNullWhenItsTargetsCellIsReused) {
  auto first = std::make_unique<Object>();
  const Ref<Object> ref = first.get();
  first.reset();
  const Object second;
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Alive(), NullReference);
}

TEST(Signal, SurvivesChangesMadeByItsOwnSubscribers) {
  Signal<> signal;
  Object a, b;
  auto c = std::make_unique<Object>();
  std::string heard;
  signal.Subscribe(a, [&] {
    signal.Unsubscribe(a);
    signal.Unsubscribe(b);
    c.reset();
    signal.Subscribe(b, [&] { heard += "late"; });
    heard += "a ";
  });
  signal.Subscribe(b, [&] { heard += "b "; });
  signal.Subscribe(*c, [&] { heard += "c "; });
  signal.Emit();
  signal.Emit();
  EXPECT_EQ(heard, "a late");
}

enum class Gait { Walk, Run = 32 };

TEST(EnumName, KnowsOnlyDeclaredValues) {
  EXPECT_EQ(EnumName(Gait::Run), "Run");
  EXPECT_EQ(EnumName(Gait{7}), "");
  EXPECT_EQ(ParseEnum<Gait>("Walk"), Gait::Walk);
  EXPECT_FALSE(ParseEnum<Gait>(""));
}

// A document of tens of kilobytes fills no terminal line, though subscribers get it whole; a warning or an
// error is never cut, and a cut leaves no letter in halves.
TEST(TerminalLine, CutsALongInformationOnlyAndNeverInsideALetter) {
  const std::string document = "{" + std::string(60'000, 'x') + "}";
  const std::string text = "Check: " + document;
  const std::string tail = fmt::format(" ... ({} more bytes)\n", text.size() - Log::kTerminalLength);
  const std::string line = Log::TerminalLine({LogLevel::Info, text});
  EXPECT_EQ(line, text.substr(0, Log::kTerminalLength) + tail);

  for (const LogLevel level : {LogLevel::Warning, LogLevel::Error})
    EXPECT_NE(Log::TerminalLine({level, document}).find(document), std::string::npos);
  EXPECT_EQ(Log::TerminalLine({LogLevel::Info, "short"}), "short\n");

  const std::string letters =
      std::string(Log::kTerminalLength - 1, 'a') + "\u00e9\u00e9";  // é straddles the cut
  const std::string cut = Log::TerminalLine({LogLevel::Info, letters});
  EXPECT_EQ(cut.substr(0, Log::kTerminalLength), std::string(Log::kTerminalLength - 1, 'a') + " ");
}

// A data folder's name with a line end in it cannot split a line, nor an escape sequence clear the terminal;
// subscribers are given the text as it is.
TEST(TerminalLine, ShowsEveryEntryOnOneLineWithItsControlCharactersEscaped) {
  EXPECT_EQ(Log::TerminalLine({LogLevel::Error, "/x/nl\ndir/pyxkit.json is not a file"}),
            "error: /x/nl\\ndir/pyxkit.json is not a file\n");
  EXPECT_EQ(Log::TerminalLine({LogLevel::Info,
                               "\x1b[2J\x9b"
                               "31m"}),
            "\\x1b[2J\\x9b31m\n");
  EXPECT_EQ(Log::TerminalLine({LogLevel::Exception, "a\rb", "step\n"}), "exception: step\\n: a\\x0db\n");
}

// Bytes that are no letter of UTF-8 show as escapes too, for a terminal of an older 8-bit set would take some
// of them for controls; a letter of any script shows as it is.
TEST(OneLine, EscapesControlCharactersAndWhatIsNoLetterAndNothingElse) {
  const struct {
    const char* text;
    const char* shown;
  } kCases[] = {
      {"a\nb\tc\x7f", "a\\nb\\x09c\\x7f"},
      {"\xc2\x9b"
       "31m\xc2\x85",
       "\\xc2\\x9b31m\\xc2\\x85"},  // the second set of controls
      {"\x9b"
       "31m",
       "\\x9b31m"},                                                             // one of them as a lone byte
      {"\xe2\x82", "\\xe2\\x82"},                                               // a letter cut short
      {"\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},                    // written longer than need be
      {"\xed\xa0\x80\xf4\x90\x80\x80", "\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80"},  // no letter of Unicode
      {"fran\xc3\xa7"
       "ais \xc2\xa0 \xe6\x97\xa5 \xf0\x9f\x8f\x80",
       "fran\xc3\xa7"
       "ais \xc2\xa0 \xe6\x97\xa5 \xf0\x9f\x8f\x80"},
  };
  for (const auto& [text, shown] : kCases) EXPECT_EQ(OneLine(text), shown) << shown;
}

}  // namespace
}  // namespace rimshot
