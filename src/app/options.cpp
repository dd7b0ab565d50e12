/*
 * Turns the command line into an Options value with CLI11. Size, language and publisher are
 * checked during the parse, and a refused value ends the process instead of returning to the
 * caller.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "engine/core/strings.h"
#include "engine/platform/web.h"
#include "publisher_sdk/config/remote_config.h"

namespace rimshot {
namespace {

constexpr int kSmallestSide = 90, kLargestSide = 8192;

Vec2 ParseSize(const std::string& text) {
  int width = 0, height = 0, length = 0;
  // `%n` stores how many characters were read, and comparing that with the length refuses trailing
  // text: "540x960" reads 7 of 7, but "540x960px" only 7 of 9. The width of 5 keeps either number
  // from overflowing an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%n", &width, &height, &length) != 2 || length != std::ssize(text) ||
      std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    throw CLI::ValidationError("--size", "'" + text + "' is not a size such as 540x960");
  }
  return {width, height};
}

// CLI11 takes an empty string from a check as success, and any other as the error message.
std::string CheckLanguage(const std::string& code) {
  const auto& known = RemoteLocalizedMessages::kLanguages;
  if (std::ranges::find(known, code) != known.end()) return "";
  std::string list;
  for (const std::string_view language : known) list += (list.empty() ? "" : " ") + std::string(language);
  return "'" + code + "' is not one of " + list;
}

std::string CheckAddress(const std::string& url) {
  return IsWebAddress(url) ? "" : "'" + url + "' is not an http or https address";
}

}  // namespace

Options Options::Parse(int argc, char** argv, const std::string& about,
                       const std::function<void(CLI::App&)>& addMore) {
  Options options;
  CLI::App app(about);
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return "rimshot: " + OneLine(error.what()) + " (see --help)\n";
  });
  app.set_version_flag("--version", "Rimshot 1.6.1");
  app.add_option("--data-dir", options.dataDir, "Where progress is kept")->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The size of the window")
      ->type_name("WxH");
  app.add_option("--language", options.language, "A language code such as de, instead of the system's")
      ->type_name("CODE")
      ->check(CheckLanguage, "");
  app.add_option("--publisher", options.publisher, "The address of all publisher services")
      ->type_name("URL")
      ->check(CheckAddress, "");
  app.add_flag("--debug", options.debug, "Add the debug menu, debug lines and letter keys");
  // Runs before the parse, so that the added options are known to it.
  if (addMore) addMore(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version arrive as parse errors too, and `exit` prints them and gives 0. Any other
    // code becomes 2.
    std::exit(app.exit(error) == 0 ? EXIT_SUCCESS : 2);
  }
  return options;
}

}  // namespace rimshot
