/*
 * Checks which command lines are taken and how a wrong value is refused. ParseLine turns plain
 * words into the argc and argv that the parser expects. A refusal ends the process with code 2, so
 * those cases run as death tests, which also compare what was written to standard error.
 */
#include "app/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace rimshot {
namespace {

Options ParseLine(std::vector<std::string> words) {
  // The program's name goes in before the pointers are taken, for an insert afterwards could move
  // the strings and leave argv dangling.
  words.insert(words.begin(), "rimshot");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return Options::Parse(static_cast<int>(argv.size()), argv.data(), "Rimshot");
}

TEST(Options, TakeAKnownLanguageAndRefuseAnyOtherInOneLine) {
  EXPECT_EQ(ParseLine({"--language", "hi"}).language, "hi");
  // A code has to match exactly: upper case, a region suffix and an empty word are refused like an
  // unknown one.
  for (const char* code : {"xx", "EN", "en-GB", ""}) {
    EXPECT_EXIT(
        ParseLine({"--language", code}), testing::ExitedWithCode(2),
        "^rimshot: --language: '.*' is not one of en ru de fr es it pt ja zh ko ar hi \\(see --help\\)\n$")
        << code;
  }
}

// Whatever was typed, the refusal is one line that shows it, and cannot move the cursor or colour the
// terminal.
TEST(Options, ShowAValueThatTheyRefuseWithItsControlCharactersEscaped) {
  const std::string languages = " is not one of en ru de fr es it pt ja zh ko ar hi";
  // The literal \x9b stands apart from 31m because a hex escape takes in every hex digit that
  // follows it.
  const struct {
    std::vector<std::string> words;
    std::string line;
  } kCases[] = {
      {{"--language", "e\nn"}, "--language: 'e\\nn'" + languages},
      {{"--language", "\x1b[2J\rde"}, "--language: '\\x1b[2J\\x0dde'" + languages},
      {{"--language", "\u009b31m\x7f"}, "--language: '\\xc2\\x9b31m\\x7f'" + languages},
      {{"--language",
        "\x9b"
        "31m"},
       "--language: '\\x9b31m'" + languages},
      {{"--language", "français"}, "--language: 'français'" + languages},
      {{"--publisher", "http://a\nb"}, "--publisher: 'http://a\\nb' is not an http or https address"},
      {{"--publisher", "\thttps://x"}, "--publisher: '\\x09https://x' is not an http or https address"},
      {{"--size", "540x960\n"}, "--size: '540x960\\n' is not a size such as 540x960"},
      {{"en\n"}, "The following argument was not expected: en\\n"},
  };
  for (const auto& [words, line] : kCases) {
    EXPECT_EXIT(ParseLine(words), testing::ExitedWithCode(2),
                testing::StrEq("rimshot: " + line + " (see --help)\n"))
        << words.back();
  }
}

}  // namespace
}  // namespace rimshot
