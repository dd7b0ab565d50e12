/*
 * Takes the program from the command line to its exit status: it reads the options, builds the
 * game and its window, launches, and runs until closed.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/game.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/host/main_loop.h"
#include "engine/platform/crash_reports.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/web.h"
#include "engine/platform/window/window.h"

int main(int argc, char** argv) {
  using namespace rimshot;
  const Options options =
      Options::Parse(argc, argv, "Rimshot: you are the hoop. Tap to jump, and drop over the ball.");
  try {
    Game game(options, {.dataFolder = options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir,
                        .seed = std::random_device()()});
    Window& window = Globals::Provide(std::make_shared<Window>(Window::Options{"Rimshot", options.size}));
    // The screen gets its size before the launch, so the boot scene loads with the window's real
    // picture size.
    Screen::SetSize(window.PictureRect().Size());
    CrashReports::Install();
    SetBrowser(OpenInSystemBrowser);
    game.Launch();
    RunUntilClosed(game, window);
  } catch (const std::exception& error) {
    // An exception from anywhere between construction and the main loop ends here, as one line on
    // stderr.
    std::fprintf(stderr, "rimshot: %s\n", OneLine(error.what()).c_str());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
