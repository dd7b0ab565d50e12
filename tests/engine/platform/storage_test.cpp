#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "support/full_disk.h"

namespace rimshot {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Another program's connection to a store.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &database_); }
  OtherProgram(const OtherProgram&) = delete;
  ~OtherProgram() { sqlite3_close(database_); }

  void Run(const std::string& sql) {
    EXPECT_EQ(sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(database_);
  }
  /// What it wrote stays in the log when it closes, as after a kill.
  void KeepTheLog() { sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

 private:
  sqlite3* database_ = nullptr;
};

std::int64_t StoredGems(const PrefValues& values) { return std::get<std::int64_t>(values.at("gems")); }

class StorageTest : public testing::Test, public Object {
 protected:
  void Relaunch() {
    globals_.emplace();
    linesLogged_ = 0;
    Log::Written().Subscribe(*this, [this](const LogEntry& entry) {
      ++linesLogged_;
      lastLine_ = entry.text;
    });
    Prefs::Open(path_);
  }

  /// Stores `gems` and closes the store, which takes its log and the log's index away.
  void StoreGems(int gems) {
    Relaunch();
    Prefs::SetInt("gems", gems);
    Prefs::Commit();
    globals_.reset();
  }

  /// Stores `gems` in the log alone: the database file keeps what it held.
  void StoreGemsInTheLog(int gems) {
    OtherProgram other(path_);
    other.KeepTheLog();
    other.Run("UPDATE prefs SET value = " + std::to_string(gems) + " WHERE key = 'gems'");
  }

  void StartInAnEmptyFolder() {
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directory(folder_.path());
  }

  /// When this runs as root, hands the folder and the store to another user, as whom the test can then play,
  /// since permissions do not bind root. Then the store's file `suffix` is left with `mode`, and root's own
  /// when `rootsOwn`.
  void LeaveTheStore(const char* suffix, mode_t mode, bool rootsOwn) {
    if (geteuid() == 0) {
      for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        EXPECT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
      EXPECT_EQ(chown(folder_.path().c_str(), kNobody, kNobody), 0);
    }
    chmod(folder_.path().c_str(), 0755);
    const std::string odd = path_ + suffix;
    if (rootsOwn) {
      EXPECT_EQ(chown(odd.c_str(), 0, 0), 0);
    }
    chmod(odd.c_str(), mode);
  }

  static constexpr uid_t kNobody = 65534;

  /// A store as a run of another user, or a chmod, may leave it: its file `suffix` with `mode`, and root's
  /// own when `rootsOwn`.
  struct LeftBehind {
    const char* shape;
    const char* suffix;
    mode_t mode;
    bool rootsOwn;
  };

  /// Stores 1 gem, and 2 in the log beside it, as a killed run leaves one. False when this user cannot leave
  /// the store so.
  bool StoreInTheLogBeforeLeaving(const LeftBehind& left) {
    if (left.rootsOwn && geteuid() != 0) return false;
    StartInAnEmptyFolder();
    StoreGems(1);
    StoreGemsInTheLog(2);
    return true;
  }

  std::vector<std::string> FilesInTheFolder() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      names.push_back(entry.path().filename());
    return names;
  }

  DataFolder folder_;
  std::string path_ = folder_.PathOf("prefs.db");
  std::optional<Globals> globals_;
  int linesLogged_ = 0;
  std::string lastLine_;
};

TEST_F(StorageTest, PrefsKeepWhatWasCommittedAndNothingElse) {
  const std::string awkward("'); DROP TABLE prefs;--\0é", 26);
  Relaunch();
  Prefs::SetInt("gems", -5);
  Prefs::SetFloat("skill", 0.15f);
  Prefs::SetString(awkward, awkward);
  Prefs::SetInt("old", 1);
  Prefs::Commit();
  Prefs::DeleteKey("old");
  Prefs::Flush();
  Prefs::Commit();
  Prefs::SetInt("gems", 99);

  Relaunch();
  EXPECT_EQ(Prefs::GetInt("gems"), -5);
  EXPECT_EQ(Prefs::GetFloat("skill"), 0.15f);
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  EXPECT_FALSE(Prefs::HasKey("old"));
}

TEST_F(StorageTest, EachCommitThatWritesIsAnnouncedBeforeItReachesTheDisk) {
  Relaunch();
  std::vector<int> storedWhenAnnounced;
  Prefs::Writing().Subscribe(*this, [&] {
    const PrefValues stored = PrefsFile(path_).ReadAll();
    const auto gems = stored.find("gems");
    storedWhenAnnounced.push_back(gems == stored.end() ? -1 : std::get<std::int64_t>(gems->second));
  });
  Prefs::SetInt("gems", 1);
  Prefs::Commit();
  Prefs::SetInt("gems", 1);
  Prefs::Commit();  // nothing changed
  Prefs::SetInt("gems", 2);
  Prefs::Commit();
  EXPECT_THAT(storedWhenAnnounced, testing::ElementsAre(-1, 1));
}

TEST_F(StorageTest, AValueOfTheWrongTypeOrRangeReadsAsTheDefault) {
  PrefsFile(path_).Write({{"text", "12"}, {"huge", std::int64_t{1} << 40}, {"vast", 1e300}},
                         {"text", "huge", "vast"}, false);
  Relaunch();
  for (const char* key : {"text", "huge", "vast"}) EXPECT_EQ(Prefs::GetInt(key, 7), 7) << key;
  for (const char* key : {"text", "vast"}) EXPECT_EQ(Prefs::GetFloat(key, 7), 7) << key;
  EXPECT_EQ(Prefs::GetString("huge", "none"), "none");
}

TEST_F(StorageTest, EveryDamagedStoreIsSetAsideAndTheGameStartsAfresh) {
  for (const std::string suffix : {".damaged", ".damaged2"}) {
    globals_.reset();
    const std::string rubbish = std::string(5000, 'x') + suffix;
    WriteFile(path_, rubbish);
    Relaunch();
    Prefs::SetInt("gems", 3);
    Prefs::Commit();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 3);
    EXPECT_EQ(ReadFile(path_ + suffix), rubbish);
  }
}

// A folder, a pipe or a link to nothing can never be written to, so it is moved aside with all it holds. In
// place of the database the game starts afresh; in place of the log, its index or the journal the progress
// goes on.
TEST_F(StorageTest, ANonFileAmongTheStoresFilesIsSetAsideAndTheStoreServesAgain) {
  enum class Shape { Folder, Pipe, LinkToNothing };
  const struct {
    const char* suffix;
    Shape shape;
    int gemsKept;
    const char* setAsideAs;
  } kCases[] = {
      {"", Shape::Folder, 0, ".damaged2"},         {"-wal", Shape::Folder, 1, ".damaged2-wal"},
      {"-shm", Shape::Folder, 1, ".damaged2-shm"}, {"-journal", Shape::Folder, 1, ".damaged2-journal"},
      {"", Shape::Pipe, 0, ".damaged2"},           {"-wal", Shape::LinkToNothing, 1, ".damaged2-wal"},
  };
  for (const auto& [suffix, shape, gemsKept, setAsideAs] : kCases) {
    SCOPED_TRACE(std::string("prefs.db") + suffix + " set aside as " + setAsideAs);
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directory(folder_.path());
    StoreGems(1);
    WriteFile(path_ + ".damaged", "an older one");
    const std::string odd = path_ + suffix;
    std::filesystem::remove(odd);
    switch (shape) {
      case Shape::Folder:
        std::filesystem::create_directory(odd);
        WriteFile(odd + "/inside", "kept");
        break;
      case Shape::Pipe: ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0); break;
      case Shape::LinkToNothing: std::filesystem::create_symlink("nowhere", odd); break;
    }

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), gemsKept);
    EXPECT_EQ(linesLogged_, 1);
    const std::string aside = path_ + setAsideAs;
    EXPECT_THAT(lastLine_, HasSubstr("not a file")) << lastLine_;
    EXPECT_THAT(lastLine_, HasSubstr("kept as " + aside)) << lastLine_;
    EXPECT_EQ(ReadFile(path_ + ".damaged"), "an older one");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
    if (shape == Shape::Folder) {
      EXPECT_EQ(ReadFile(aside + "/inside"), "kept");
    }

    Prefs::SetInt("gems", 5);
    Prefs::Commit();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 5);
    EXPECT_EQ(linesLogged_, 0);
  }
}

// A store that can be read but not written to, in a folder that takes writes, is set aside, and what it
// holds, its log included, goes on in a new store. A folder where the new store goes is set aside too.
TEST_F(StorageTest, AStoreThatCannotServeInAFolderThatCanIsSetAsideAndItsProgressGoesOn) {
  const bool root = geteuid() == 0;
  const struct {
    LeftBehind left;
    bool folderForTheNewStore;
  } kCases[] = {
      {{"a read-only store", "", 0444, false}, false},
      {{"a store left by a run as root", "", 0644, true}, false},
      {{"a log left by a run as root", "-wal", 0644, true}, false},
      {{"a read-only store, and a folder where the new one goes", "", 0444, false}, true},
  };
  for (const auto& [left, folderForTheNewStore] : kCases) {
    SCOPED_TRACE(left.shape);
    if (!StoreInTheLogBeforeLeaving(left)) continue;
    if (folderForTheNewStore) {
      std::filesystem::create_directory(path_ + ".new");
      WriteFile(path_ + ".new/inside", "kept");
    }
    LeaveTheStore(left.suffix, left.mode, left.rootsOwn);
    const char* const suffix = left.suffix;
    const bool wasRoot = root && seteuid(kNobody) == 0;

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 2);
    EXPECT_EQ(linesLogged_, folderForTheNewStore ? 2 : 1);
    EXPECT_THAT(lastLine_, AllOf(HasSubstr("prefs.db cannot be written to"),
                                 HasSubstr("kept as " + path_ + ".damaged,")))
        << lastLine_;
    for (int frame = 0; frame < 300; ++frame) Prefs::Commit();
    Prefs::SetInt("gems", 5);
    for (int frame = 0; frame < 300; ++frame) Prefs::Commit();
    EXPECT_EQ(linesLogged_, folderForTheNewStore ? 2 : 1);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 5);
    EXPECT_EQ(linesLogged_, 0);

    EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
    globals_.reset();
    chmod((path_ + ".damaged" + suffix).c_str(), 0600);
    EXPECT_EQ(StoredGems(PrefsFile(path_ + ".damaged").ReadAll()), 2) << "what it held is kept";
    if (folderForTheNewStore) {
      EXPECT_EQ(ReadFile(path_ + ".new.damaged/inside"), "kept");
    }
  }
}

// Not one of its files is moved, so its owner finds it as it was. What it holds without the log that cannot
// be read is shown, and nothing is saved over it.
TEST_F(StorageTest, AStoreThatThisUserMayNotReadIsLeftWhereItIsAndPlayedOnUnsaved) {
  const bool root = geteuid() == 0;
  const struct {
    LeftBehind left;
    int gemsRead;
    const char* why;
  } kCases[] = {
      {{"a store of another user", "", 0600, true}, 0, "cannot be read: it is another user's"},
      {{"a log of another user", "-wal", 0600, true}, 1, "cannot be read: it is another user's"},
      {{"a store that its owner may not read", "", 0000, false}, 0, "cannot be read (Permission denied)"},
  };
  for (const auto& [left, gemsRead, why] : kCases) {
    SCOPED_TRACE(left.shape);
    if (!StoreInTheLogBeforeLeaving(left)) continue;
    LeaveTheStore(left.suffix, left.mode, left.rootsOwn);
    const std::string odd = path_ + left.suffix;
    const auto files = FilesInTheFolder();
    const bool wasRoot = root && seteuid(kNobody) == 0;

    for (int launch = 0; launch < 2; ++launch) {
      Relaunch();
      EXPECT_EQ(Prefs::GetInt("gems"), gemsRead);
      EXPECT_EQ(linesLogged_, 1);
      EXPECT_THAT(lastLine_, AllOf(HasSubstr(odd + " " + why), EndsWith("; progress will not be saved")));
      Prefs::SetInt("gems", 5);
      for (int frame = 0; frame < 300; ++frame) Prefs::Commit();
      EXPECT_EQ(Prefs::GetInt("gems"), 5) << "the run goes on with what it was shown";
      EXPECT_EQ(linesLogged_, 1);
    }

    EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
    globals_.reset();
    EXPECT_THAT(FilesInTheFolder(), testing::UnorderedElementsAreArray(files)) << "nothing was moved";
    chmod(odd.c_str(), 0600);
    EXPECT_EQ(StoredGems(PrefsFile(path_).ReadAll()), 2) << "nothing was lost";
  }
}

// The index is built again from the log, so it is no damage, and the store needs none when it holds the
// database alone: nothing is moved, and the progress goes on.
TEST_F(StorageTest, ALogIndexThatThisUserMayNotWriteLeavesTheStoreServing) {
  if (geteuid() != 0) GTEST_SKIP() << "another user's index cannot be made";
  for (const mode_t mode : {0644, 0600}) {
    SCOPED_TRACE(fmt::format("an index of another user with mode {:o}", mode));
    StartInAnEmptyFolder();
    StoreGems(1);
    StoreGemsInTheLog(2);
    LeaveTheStore("-shm", mode, true);
    ASSERT_EQ(seteuid(kNobody), 0);

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 2);
    EXPECT_EQ(linesLogged_, 0) << lastLine_;
    Prefs::SetInt("gems", 5);
    Prefs::Commit();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 5);
    EXPECT_EQ(linesLogged_, 0) << lastLine_;
    EXPECT_THAT(FilesInTheFolder(), testing::IsSubsetOf({"prefs.db", "prefs.db-wal", "prefs.db-shm"}));

    EXPECT_EQ(seteuid(0), 0);
  }
}

// Its log and index are beside the file that it leads to, where other programs look for them, and the link
// stays a link.
TEST_F(StorageTest, AStoreReachedThroughALinkKeepsItsProgressAndIsSavedThroughIt) {
  const struct {
    const char* shape;
    std::string target;  // as the link names it
  } kCases[] = {
      {"a link to a store elsewhere", folder_.PathOf("elsewhere/real.db")},
      {"a relative link", "elsewhere/real.db"},
      {"a link to a link", "second-link"},
  };
  const std::string real = folder_.PathOf("elsewhere/real.db");
  for (const auto& [shape, target] : kCases) {
    SCOPED_TRACE(shape);
    StartInAnEmptyFolder();
    std::filesystem::create_directory(folder_.PathOf("elsewhere"));
    PrefsFile(real).Write({{"gems", std::int64_t{1}}}, {"gems"}, true);
    {
      OtherProgram other(real);
      other.KeepTheLog();
      other.Run("UPDATE prefs SET value = 2 WHERE key = 'gems'");
    }
    if (target == "second-link") std::filesystem::create_symlink(real, folder_.PathOf("second-link"));
    std::filesystem::create_symlink(target, path_);

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 2) << "the log beside the store is read";
    EXPECT_EQ(linesLogged_, 0) << lastLine_;
    Prefs::SetInt("gems", 5);
    Prefs::Commit();
    EXPECT_TRUE(std::filesystem::exists(real + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path_ + "-wal")));
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 5);
    EXPECT_EQ(linesLogged_, 0) << lastLine_;
    globals_.reset();
    EXPECT_TRUE(std::filesystem::is_symlink(path_));
    EXPECT_EQ(StoredGems(PrefsFile(real).ReadAll()), 5);
  }
}

// The log, its index and the journal lie beside the store that the link leads to, and are looked at there.
TEST_F(StorageTest, ANonFileBesideTheStoreThatALinkLeadsToIsSetAsideThere) {
  const std::string real = folder_.PathOf("elsewhere/real.db");
  std::filesystem::create_directory(folder_.PathOf("elsewhere"));
  PrefsFile(real).Write({{"gems", std::int64_t{1}}}, {"gems"}, true);
  std::filesystem::create_directory(real + "-wal");
  std::filesystem::create_symlink(real, path_);

  Relaunch();
  EXPECT_EQ(Prefs::GetInt("gems"), 1);
  EXPECT_EQ(linesLogged_, 1);
  EXPECT_THAT(lastLine_, HasSubstr(real + "-wal is not a file; kept as " + real + ".damaged-wal"));
  Prefs::SetInt("gems", 5);
  Prefs::Commit();
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("gems"), 5);
  EXPECT_EQ(linesLogged_, 0) << lastLine_;
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
}

// A link that this user may not follow is no link to nothing: the store it leads to stays where it is, and so
// does the link.
TEST_F(StorageTest, AStoreBehindALinkThatThisUserMayNotFollowIsLeftWhereItIs) {
  if (geteuid() != 0) GTEST_SKIP() << "a folder that the test may not enter needs another user";
  const std::string locked = folder_.PathOf("locked");
  std::filesystem::create_directory(locked);
  PrefsFile(locked + "/real.db").Write({{"gems", std::int64_t{1}}}, {"gems"}, true);
  std::filesystem::create_symlink(locked + "/real.db", path_);
  LeaveTheStore("", 0644, false);
  ASSERT_EQ(chown(locked.c_str(), 0, 0), 0);
  chmod(locked.c_str(), 0700);
  const auto files = FilesInTheFolder();
  ASSERT_EQ(seteuid(kNobody), 0);

  Relaunch();
  EXPECT_EQ(Prefs::GetInt("gems"), 0);
  EXPECT_EQ(linesLogged_, 1);
  EXPECT_THAT(lastLine_,
              AllOf(HasSubstr(locked + "/real.db cannot be read"), EndsWith("; progress will not be saved")));

  EXPECT_EQ(seteuid(0), 0);
  globals_.reset();
  EXPECT_THAT(FilesInTheFolder(), testing::UnorderedElementsAreArray(files)) << "nothing was moved";
  EXPECT_EQ(StoredGems(PrefsFile(locked + "/real.db").ReadAll()), 1);
}

// It is not damaged, and it may be in the middle of a write: no file is moved or written, and the game plays
// on unsaved with what can be read. When the other program holds it whole, that is the database file without
// its log, which still holds the last commit.
// Nor is it carried into a new store when this user may only read it.
TEST_F(StorageTest, AStoreThatAnotherProgramHoldsIsLeftWhereItIsAndPlayedOnUnsaved) {
  const bool root = geteuid() == 0;
  const struct {
    const char* shape;
    bool exclusive;
    bool readOnly;  // a store left by a run as root, played as another user
    int gemsRead;
  } kCases[] = {
      {"a write under way", false, false, 2},
      {"an exclusive lock", true, false, 1},
      {"a write under way in a store that this user may only read", false, true, 2},
  };
  for (const auto& [shape, exclusive, readOnly, gemsRead] : kCases) {
    SCOPED_TRACE(shape);
    if (readOnly && !root) continue;  // cannot be made
    StartInAnEmptyFolder();
    StoreGems(1);
    auto other = std::make_unique<OtherProgram>(path_);
    if (exclusive) other->Run("PRAGMA locking_mode = EXCLUSIVE");
    other->Run("UPDATE prefs SET value = 2 WHERE key = 'gems'");
    if (!exclusive) {
      const auto committed = std::filesystem::file_size(path_ + "-wal");
      other->Run("PRAGMA cache_size = 1");
      other->Run("BEGIN IMMEDIATE");
      other->Run("INSERT INTO prefs VALUES('padding', randomblob(100000))");
      ASSERT_GT(std::filesystem::file_size(path_ + "-wal"), committed) << "the write is under way in the log";
    }
    const auto database = ReadFile(path_);
    const auto log = ReadFile(path_ + "-wal");
    if (readOnly) LeaveTheStore("", 0644, true);
    const bool wasRoot = readOnly && seteuid(kNobody) == 0;

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), gemsRead);
    EXPECT_EQ(linesLogged_, 1);
    EXPECT_THAT(lastLine_, AllOf(HasSubstr(path_ + " is in use by another program"),
                                 EndsWith("; progress will not be saved")));
    Prefs::SetInt("gems", 5);
    for (int frame = 0; frame < 300; ++frame) Prefs::Commit();
    EXPECT_EQ(linesLogged_, 1);
    globals_.reset();
    EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
    EXPECT_EQ(ReadFile(path_), database);
    EXPECT_EQ(ReadFile(path_ + "-wal"), log);
    EXPECT_THAT(FilesInTheFolder(), testing::IsSubsetOf({"prefs.db", "prefs.db-wal", "prefs.db-shm"}));

    other.reset();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 2) << "the last commit is kept";
    EXPECT_EQ(linesLogged_, 0);
  }
}

// A kill between setting the old store aside and putting the new one in its place loses nothing, even when it
// comes before the old store's log has followed it: that log is never read into the new store, and joins the
// store that it was left by, whatever older ones lie beside it.
TEST_F(StorageTest, ANewStoreThatAKillKeptFromItsPlaceTakesItAtTheNextLaunch) {
  const struct {
    const char* shape;
    bool logLeftBehind;
    const char* older;  // a store set aside before, if any
    const char* setAsideAs;
  } kCases[] = {
      {"with all of the old store set aside", false, nullptr, ".damaged"},
      {"with the old log left behind", true, nullptr, ".damaged"},
      {"with the old log left behind, after an older store", true, ".damaged", ".damaged2"},
      {"with the old log left behind, before an older store", true, ".damaged2", ".damaged"},
  };
  for (const auto& [shape, logLeftBehind, older, setAsideAs] : kCases) {
    SCOPED_TRACE(shape);
    StartInAnEmptyFolder();
    if (older) WriteFile(path_ + older, "an older one");
    StoreGems(1);
    StoreGemsInTheLog(2);
    PrefsFile(path_ + ".new").Write({{"gems", std::int64_t{5}}}, {"gems"}, true);
    const std::string aside = path_ + setAsideAs;
    for (const char* suffix : {"", "-wal", "-shm"})
      if (suffix[0] == '\0' || !logLeftBehind) std::filesystem::rename(path_ + suffix, aside + suffix);

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 5);
    EXPECT_EQ(linesLogged_, logLeftBehind ? 1 : 0);
    EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
    if (logLeftBehind) {
      EXPECT_THAT(lastLine_, HasSubstr("left by the store set aside before; kept as " + aside + "-wal"));
    }
    Prefs::SetInt("gems", 6);
    Prefs::Commit();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 6);
    EXPECT_EQ(linesLogged_, 0);

    globals_.reset();
    EXPECT_EQ(StoredGems(PrefsFile(aside).ReadAll()), 2) << "the store set aside is whole with its log";
    if (older) {
      EXPECT_EQ(ReadFile(path_ + older), "an older one");
    }
  }
}

TEST_F(StorageTest, AFullDiskIsLoggedOnceLosesNothingAndIsCaughtUpWith) {
  Relaunch();
  Prefs::SetInt("gems", 1);
  Prefs::Commit();
  WriteFile(folder_.PathOf("file"), "old");
  globals_.reset();
  {
    const FullDisk full(1);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), 1);
    Prefs::SetInt("gems", 2);
    for (int frame = 0; frame < 500; ++frame) Prefs::Commit();
    EXPECT_EQ(linesLogged_, 1);
    EXPECT_THROW(WriteFile(folder_.PathOf("file"), "new content"), std::system_error);
  }
  for (int frame = 0; frame < 500; ++frame) Prefs::Commit();
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("gems"), 2);
  EXPECT_EQ(ReadFile(folder_.PathOf("file")), "old");
}

TEST_F(StorageTest, AnAppendIsWholeOrNothingOnAFullDisk) {
  const std::string path = folder_.PathOf("journal");
  AppendToFile(path, "one\n");
  {
    const FullDisk full(10);
    EXPECT_THROW(AppendToFile(path, "a line too long for the room left\n"), std::system_error);
  }
  EXPECT_EQ(ReadFile(path), "one\n");
  AppendToFile(path, "two\n");
  EXPECT_EQ(ReadFile(path), "one\ntwo\n");
}

// Nothing can be set aside there, nor a new store made, so whatever the store's shape the game plays unsaved,
// and says so once.
TEST_F(StorageTest, AReadOnlyFolderIsReadWhereItCanBeAndPlayedOnUnsaved) {
  const struct {
    const char* shape;
    int gemsRead;
    const char* why;
  } kCases[] = {
      {"a store", 1, "prefs.db cannot be written to"},
      {"rubbish", 0, "the preferences are damaged (file is not a database), and cannot set"},
      {"a folder", 0, "prefs.db is not a file, and cannot set"},
  };
  for (const auto& [shape, gemsRead, why] : kCases) {
    SCOPED_TRACE(shape);
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directory(folder_.path());
    StoreGems(1);
    if (shape == std::string("rubbish")) WriteFile(path_, std::string(5000, 'x'));
    if (shape == std::string("a folder")) {
      std::filesystem::remove(path_);
      std::filesystem::create_directory(path_);
    }
    chmod(path_.c_str(), 0555);
    chmod(folder_.path().c_str(), 0555);
    const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;

    Relaunch();
    EXPECT_EQ(Prefs::GetInt("gems"), gemsRead);
    for (int frame = 0; frame < 300; ++frame) Prefs::Commit();  // retries with nothing to write
    Prefs::SetInt("gems", 2);
    for (int frame = 0; frame < 500; ++frame) Prefs::Commit();
    EXPECT_EQ(Prefs::GetInt("gems"), 2) << "the run goes on with what it was shown";
    EXPECT_EQ(linesLogged_, 1);
    EXPECT_THAT(lastLine_, AllOf(HasSubstr(why), EndsWith("; progress will not be saved")));

    EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
    chmod(folder_.path().c_str(), 0700);
    chmod(path_.c_str(), 0700);
    EXPECT_FALSE(std::filesystem::exists(path_ + ".damaged")) << "nothing was moved";
    EXPECT_FALSE(std::filesystem::exists(path_ + ".new")) << "nor left behind";
  }
}

// The database would open a pipe in place of its log, and wait on it for good. A user is who the database
// asks about, so the launch runs as another user whole, in a process of its own that ends if it is held.
TEST_F(StorageTest, APipeBesideTheStoreInAFolderThatTakesNoWritesNeverHoldsTheLaunch) {
  if (geteuid() != 0) GTEST_SKIP() << "a folder that takes no writes binds no root";
  StoreGems(1);
  globals_.reset();
  ASSERT_EQ(mkfifo((path_ + "-wal").c_str(), 0644), 0);
  chmod((path_ + "-wal").c_str(), 0644);
  chmod(folder_.path().c_str(), 0755);
  const pid_t child = fork();
  if (child == 0) {
    alarm(30);
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    Relaunch();
    const bool played = Prefs::GetInt("gems") == 1 && linesLogged_ == 1 &&
                        lastLine_.find("prefs.db-wal is not a file") != std::string::npos;
    _exit(played ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "held until the alarm";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not played on what the database holds, with one line";
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path_ + "-wal")))
      << "nothing was moved";
}

TEST_F(StorageTest, AStoreKilledMidWriteHoldsWholeFramesOnly) {
  int bought = 0;
  for (int round = 0; round < 12; ++round) {
    globals_.reset();
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t child = fork();
    if (child == 0) {
      for (Relaunch();; close(committed[1])) {
        Prefs::SetInt("gems", Prefs::GetInt("gems") - 10);
        Prefs::SetString("padding",
                         std::string(20'000, static_cast<char>('a' + Prefs::GetInt("skins") % 26)));
        Prefs::SetInt("skins", Prefs::GetInt("skins") + 1);
        Prefs::Commit();
      }
    }
    close(committed[1]);
    char none = 0;
    ASSERT_EQ(read(committed[0], &none, 1), 0);
    close(committed[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Relaunch();
    EXPECT_GT(Prefs::GetInt("skins"), bought);
    bought = Prefs::GetInt("skins");
    EXPECT_EQ(Prefs::GetInt("gems"), -10 * bought);
  }
}

// Far longer than the database's own limit on a path.
TEST_F(StorageTest, ADataFolderOfAnyLengthKeepsTheProgress) {
  const std::string deep = folder_.PathOf(fmt::format("{0}/{0}/{0}/{0}/{0}", std::string(200, 'd')));
  std::filesystem::create_directories(deep);
  path_ = deep + "/prefs.db";
  Relaunch();
  Prefs::SetInt("gems", 3);
  Prefs::Commit();
  EXPECT_TRUE(std::filesystem::exists(path_ + "-wal")) << "the log is beside the store";
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("gems"), 3);
  EXPECT_EQ(linesLogged_, 0) << lastLine_;
}

TEST_F(StorageTest, ADataFolderHasOneUserAtATimeAndMustBeMakeable) {
  const std::string path = folder_.PathOf("a/b");
  {
    const DataFolder first(path);
    EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<std::runtime_error>(HasSubstr("another instance")));
  }
  EXPECT_NO_THROW(DataFolder{path});
  WriteFile(folder_.PathOf("file"), "");
  EXPECT_THAT([&] { DataFolder{folder_.PathOf("file/data")}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot make the data folder")));
}

}  // namespace
}  // namespace rimshot
