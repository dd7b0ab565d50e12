/*
 * Plays a script file through a Playtest and turns the outcome into an exit code: 0 when the
 * script ran to its end, 1 with the reason on stderr when a step or the setup threw.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/platform/files.h"
#include "playtest/playtest.h"
#include "playtest/progress_report.h"

int main(int argc, char** argv) {
  using namespace rimshot;
  std::uint64_t seed = 1;
  std::string shots = ".", report, script;
  const Options options =
      Options::Parse(argc, argv, "Plays Rimshot from a script, on a virtual clock.", [&](CLI::App& app) {
        app.add_option("--seed", seed, "The same seed gives the same game")->type_name("N");
        app.add_option("--shots", shots, "Where 'shot' writes its pictures")->type_name("DIR");
        app.add_option("--report", report,
                       "Where to append the level, gems and skins as they are stored and shown")
            ->type_name("FILE");
        app.add_option("SCRIPT", script, "See docs/testing.md")->required();
      });
  try {
    const std::optional<std::string> lines = ReadFile(script);
    if (!lines) throw std::runtime_error(script + " cannot be read");
    Playtest test(options, seed, shots);
    std::optional<ProgressReport> progress;
    // The report file is opened here, before the first step, so a path that cannot be written
    // fails the run before the game is launched.
    if (!report.empty())
      test.WatchCommits([&progress = progress.emplace(report)](bool shown) { progress.Note(shown); });
    // Passing the file's path as the name makes a failure read as path, line number, step and
    // reason.
    test.Run(*lines, script);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
