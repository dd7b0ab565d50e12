#include "engine/platform/files.h"

#include <fmt/core.h>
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
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr uid_t kNobody = 65534;  // permissions do not bind root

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

// In a folder that takes no writes the pipe stays, and neither the read nor the write waits on it. It cannot
// be read, so the reader says so, in its own line.
TEST_F(Files, ANonFileThatCannotBeSetAsideIsNeverWaitedOnAndCannotBeRead) {
  Make(path_, Shape::Pipe);
  chmod(folder_.path().c_str(), 0555);
  const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;
  EXPECT_THAT(
      [&] { ReadOwnFile(path_); },
      ThrowsMessage<std::system_error>(path_ + " is not a file, and cannot be set aside: Permission denied"));
  EXPECT_THROW(AppendToFile(path_, "one\n"), std::system_error);
  EXPECT_THROW(WriteFile(path_, "{}"), std::system_error);
  EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
  chmod(folder_.path().c_str(), 0700);
  EXPECT_THAT(lines_, IsEmpty());
  EXPECT_TRUE(Taken(path_));
}

// Another user's file, say from a run through sudo, is not damaged: it is not moved, and its reader is told
// that it is there, so that nothing is written over it.
TEST_F(Files, AFileThatCannotBeReadIsToldApartFromAMissingOneAndLeftAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "another user's file is made as root";
  WriteFile(path_, R"({"idfv":"theirs"})");
  chmod(path_.c_str(), 0600);
  chmod(folder_.path().c_str(), 0777);
  ASSERT_EQ(seteuid(kNobody), 0);
  EXPECT_THAT([&] { ReadOwnFile(path_); },
              ThrowsMessage<std::system_error>("cannot read " + path_ + ": Permission denied"));
  EXPECT_EQ(ReadOwnFile(folder_.PathOf("missing")), std::nullopt);
  EXPECT_EQ(seteuid(0), 0);
  EXPECT_THAT(lines_, IsEmpty());
  EXPECT_EQ(ReadFile(path_), R"({"idfv":"theirs"})");
  EXPECT_FALSE(Taken(path_ + ".damaged"));

  // Nor is a link that this user may not follow one that leads nowhere.
  const std::string locked = folder_.PathOf("locked"), link = folder_.PathOf("link.json");
  std::filesystem::create_directory(locked);
  WriteFile(locked + "/theirs.json", "{}");
  chmod(locked.c_str(), 0700);
  std::filesystem::create_symlink(locked + "/theirs.json", link);
  ASSERT_EQ(seteuid(kNobody), 0);
  EXPECT_THAT([&] { ReadOwnFile(link); }, ThrowsMessage<std::system_error>(HasSubstr("Permission denied")));
  EXPECT_EQ(seteuid(0), 0);
  EXPECT_THAT(lines_, IsEmpty());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_FALSE(Taken(link + ".damaged"));
}

// A sparse file that claims gigabytes would stall the launch and could take all the memory there is. None of
// the game's own files is ever that large, so it is damaged.
TEST_F(Files, AnOwnFileLargerThanItsLimitIsSetAsideUnreadWithOneLine) {
  const struct {
    std::uintmax_t size;
    std::size_t limit;
    bool read;
  } kCases[] = {
      {3ull << 30, kOwnFileLimit, false},
      {kOwnFileLimit + 1, kOwnFileLimit, false},
      {kOwnFileLimit, kOwnFileLimit, true},
      {11, 10, false},
      {10, 10, true},
  };
  for (const auto& [size, limit, read] : kCases) {
    SCOPED_TRACE(testing::Message() << size << " bytes, of " << limit);
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directory(folder_.path());
    lines_.clear();
    WriteFile(path_, "");
    std::filesystem::resize_file(path_, size);
    const auto text = ReadOwnFile(path_, limit);
    EXPECT_EQ(text.has_value(), read);
    if (read) {
      EXPECT_EQ(text->size(), size);
      EXPECT_THAT(lines_, IsEmpty());
      continue;
    }
    EXPECT_THAT(lines_,
                ElementsAre(fmt::format(
                    "{} is larger than {} bytes, more than the game ever writes there; kept as {}.damaged",
                    path_, limit, path_)));
    EXPECT_FALSE(Taken(path_));
    EXPECT_EQ(std::filesystem::file_size(path_ + ".damaged"), size) << "kept whole";
  }
}

}  // namespace
}  // namespace rimshot
