#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace rimshot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Shape { Pipe, Folder, LinkToNothing };

void Make(const std::string& path, Shape shape) {
  switch (shape) {
    case Shape::Pipe:
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
      chmod(path.c_str(), 0666);  // for any user
      break;
    case Shape::Folder:
      std::filesystem::create_directory(path);
      WriteFile(path + "/inside", "kept");
      break;
    case Shape::LinkToNothing: std::filesystem::create_symlink("nowhere", path); break;
  }
}

bool Taken(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

class Files : public testing::Test, public Object {
 protected:
  Files() {
    Log::Written().Subscribe(*this, [this](const LogEntry& entry) { lines_.push_back(entry.text); });
  }

  Globals globals_;
  DataFolder folder_;
  std::string path_ = folder_.PathOf("pyxkit.json");
  std::vector<std::string> lines_;
};

// A pipe with no one at its other end would hold a plain read for ever, and with it the launch.
TEST_F(Files, ANonFileReadsAsMissingAtOnceAndWhereItIsOneOfTheGamesItIsSetAsideWithOneLine) {
  for (const Shape shape : {Shape::Pipe, Shape::Folder, Shape::LinkToNothing}) {
    for (const bool earlierOneKept : {false, true}) {
      SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(shape) << ", " << earlierOneKept);
      std::filesystem::remove_all(folder_.path());
      std::filesystem::create_directory(folder_.path());
      lines_.clear();
      Make(path_, shape);
      if (earlierOneKept) WriteFile(path_ + ".damaged", "an earlier one");
      EXPECT_EQ(ReadFile(path_), std::nullopt);
      EXPECT_TRUE(Taken(path_)) << "a plain read moves nothing";

      EXPECT_EQ(ReadOwnFile(path_), std::nullopt);
      const std::string aside = path_ + (earlierOneKept ? ".damaged2" : ".damaged");
      EXPECT_THAT(lines_, ElementsAre(path_ + " is not a file; kept as " + aside));
      EXPECT_FALSE(Taken(path_));
      EXPECT_TRUE(Taken(aside));
      if (shape == Shape::Folder) {
        EXPECT_EQ(ReadFile(aside + "/inside"), "kept");
      }
      if (earlierOneKept) {
        EXPECT_EQ(ReadFile(path_ + ".damaged"), "an earlier one");
      }

      WriteFile(path_, "{}");
      EXPECT_EQ(ReadOwnFile(path_), "{}");
      EXPECT_EQ(lines_.size(), 1u);
    }
  }
}

TEST_F(Files, AWriteOrAnAppendSetsANonFileInItsWayAsideAndIsDone) {
  const std::string journal = folder_.PathOf("events.jsonl");
  Make(journal, Shape::Pipe);
  AppendToFile(journal, "one\n");
  EXPECT_EQ(ReadFile(journal), "one\n");

  Make(path_, Shape::Folder);
  Make(path_ + ".new", Shape::Pipe);
  WriteFile(path_, "{}");
  EXPECT_EQ(ReadFile(path_), "{}");
  EXPECT_FALSE(Taken(path_ + ".new"));
  EXPECT_EQ(ReadFile(path_ + ".damaged/inside"), "kept");
  EXPECT_THAT(lines_, ElementsAre(HasSubstr("events.jsonl is not a file; kept as"),
                                  HasSubstr("pyxkit.json.new is not a file; kept as"),
                                  HasSubstr("pyxkit.json is not a file; kept as")));
}

// In a folder that takes no writes the pipe stays, and neither the read nor the write waits on it.
TEST_F(Files, ANonFileThatCannotBeSetAsideIsNeverWaitedOnAndSaysSoOnce) {
  constexpr uid_t kNobody = 65534;  // permissions do not bind root
  Make(path_, Shape::Pipe);
  chmod(folder_.path().c_str(), 0555);
  const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;
  EXPECT_EQ(ReadOwnFile(path_), std::nullopt);
  EXPECT_THAT(lines_, ElementsAre(path_ + " is not a file, and cannot be set aside: Permission denied"));
  EXPECT_THROW(AppendToFile(path_, "one\n"), std::system_error);
  EXPECT_THROW(WriteFile(path_, "{}"), std::system_error);
  EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
  chmod(folder_.path().c_str(), 0700);
  EXPECT_EQ(lines_.size(), 1u);
  EXPECT_TRUE(Taken(path_));
}

}  // namespace
}  // namespace rimshot
