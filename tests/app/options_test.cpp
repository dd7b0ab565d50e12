#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace rimshot {
namespace {

Options ParseLine(std::vector<std::string> words) {
  words.insert(words.begin(), "rimshot");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return Options::Parse(static_cast<int>(argv.size()), argv.data(), "Rimshot");
}

TEST(Options, TakeAKnownLanguageAndRefuseAnyOtherInOneLine) {
  EXPECT_EQ(ParseLine({"--language", "hi"}).language, "hi");
  for (const char* code : {"xx", "EN", "en-GB", ""}) {
    EXPECT_EXIT(
        ParseLine({"--language", code}), testing::ExitedWithCode(2),
        "^rimshot: --language: '.*' is not one of en ru de fr es it pt ja zh ko ar hi \\(see --help\\)\n$")
        << code;
  }
}

}  // namespace
}  // namespace rimshot
