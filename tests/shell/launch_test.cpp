#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "playtest/playtest.h"

namespace rimshot {
namespace {

// Every file that a launch opens in the data folder, but the store, and the drafts that replace them.
constexpr const char* kOpenedAtLaunch[] = {
    "events.jsonl",
    "pyxkit.json",
    "pyxkit.json.new",
    "pyxkit_rimshot_1.6.1",
    "pyxkit_impression_log.txt",
    "pyxkit_impression_log.txt.new",
    "pyxkit_attribution_settings",
};

// A pipe there would hold the launch for ever; a folder could never be written to.
TEST(Launch, ReachesTheMenuWithAPipeOrAFolderWhereverItsFilesBelongAndSetsEachAside) {
  for (const bool pipes : {true, false}) {
    SCOPED_TRACE(pipes ? "pipes" : "folders");
    const DataFolder folder;
    for (const char* name : kOpenedAtLaunch) {
      const std::string path = folder.PathOf(name);
      if (pipes) {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
      } else {
        std::filesystem::create_directory(path);
      }
    }
    Playtest game({.dataDir = folder.path()});
    EXPECT_NO_THROW(game.Run("state returning_player\nlaunch\nwait 1\nexpect text Tap to start"));
    for (const char* name : kOpenedAtLaunch) {
      const std::string path = folder.PathOf(name);
      EXPECT_EQ(std::filesystem::symlink_status(path + ".damaged").type(),
                pipes ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory)
          << name;
      EXPECT_FALSE(std::filesystem::exists(path + ".damaged2")) << name;
    }
    for (const char* name : {"events.jsonl", "pyxkit.json", "pyxkit_impression_log.txt"})
      EXPECT_TRUE(FileExists(folder.PathOf(name))) << name;
  }
}

// A line of the log names the data folder as it is, line ends and all, and each shows on a line of its own.
TEST(Launch, ShowsEachLineOfTheLogOnOneLineWhateverTheDataFolderIsCalled) {
  const DataFolder folder;
  const std::string odd = folder.PathOf("nl\ndir\x1b[2J");
  std::filesystem::create_directory(odd);
  ASSERT_EQ(mkfifo((odd + "/pyxkit.json").c_str(), 0600), 0);
  Playtest game({.dataDir = odd});
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(game.Run("state returning_player\nlaunch\nexpect text Tap to start"));
  const std::string shown = "\n" + testing::internal::GetCapturedStderr();
  const std::string escaped = folder.PathOf("nl\\ndir\\x1b[2J");
  EXPECT_THAT(shown, testing::HasSubstr("\nerror: " + escaped + "/pyxkit.json is not a file; kept as " +
                                        escaped + "/pyxkit.json.damaged\n"));
  EXPECT_THAT(shown, testing::Not(testing::ContainsRegex("\n(dir|\x1b)")));
}

}  // namespace
}  // namespace rimshot
