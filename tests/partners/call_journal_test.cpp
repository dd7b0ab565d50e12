/*
 * Checks that the journal of calls keeps its files in whole lines and within their bound, whatever
 * a kill, a full disk or a folder in the way has left behind. The Journal fixture gives each test
 * its own globals and data folder and collects what is logged. Each test writes a file as an
 * earlier run could have left it, opens a CallJournal, writes calls and reads the stored text
 * back. The disk is full just for the block in which a FullDisk lives.
 */
#include "partners/call_journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "support/full_disk.h"

namespace rimshot {
namespace {

using namespace testing;

class Journal : public testing::Test, public Object {
 protected:
  Journal() {
    Log::Written().Subscribe(*this, [this](const LogEntry& entry) { lines_.push_back(entry.text); });
  }

  std::string Stored(const char* name) const { return ReadFile(folder_.PathOf(name)).value_or(""); }

  // The order matters: globals_ must exist before the folder is provided, and path_ is made from
  // the folder.
  Globals globals_;
  DataFolder& folder_ = Globals::Provide(std::make_shared<DataFolder>());
  std::string path_ = folder_.PathOf("events.jsonl");
  std::vector<std::string> lines_;
};

constexpr char kCut[] = R"({"class":"PyxKitEvents","call":"trackFull","args":["rims)";

TEST_F(Journal, ARecordNeverJoinsALineThatAKillCutEvenWhenTheDiskWasFullAtLaunch) {
  const std::string before =
      std::string(R"({"class":"PyxKit","call":"pingFacebook","args":[]})") + "\n" + kCut;
  WriteFile(path_, before);
  std::optional<CallJournal> journal;
  {
    const FullDisk full(before.size());
    journal.emplace();
    journal->Write("PyxKit", "pingFacebook");
  }
  // The call made while the disk was full leaves no trace, whole or partial. The next one begins
  // with a line break that closes the cut line.
  EXPECT_EQ(Stored("events.jsonl"), before);
  journal->Write("PyxKit", "updateAmazonMobileAds");
  EXPECT_EQ(Stored("events.jsonl"),
            before + "\n" + R"({"class":"PyxKit","call":"updateAmazonMobileAds","args":[]})" + "\n");
  // Opening and writing both happened on the full disk, yet it is logged once.
  EXPECT_EQ(lines_.size(), 1u) << "the full disk";
}

// What a file held when the game started may be cut by a kill, or longer than the bound; the disk may have
// been full then; the older one's name may be taken by a folder. Whatever the start, the two files hold whole
// lines, and the bound is kept from then on.
TEST_F(Journal, BothFilesHoldWholeLinesWithinTheBoundWhateverTheyStartedAs) {
  constexpr std::size_t kBound = CallJournal::kMaxBytes;
  const std::string line =
      std::string(R"({"class":"Old","call":"x","args":[")") + std::string(1000, 'o') + "\"]}";
  std::string lines;
  while (lines.size() + line.size() + 1 < kBound) lines += line + "\n";
  // The sizeof counts the closing zero of kCut, so the whole comes to kBound - 1 bytes. The line
  // break that closes the cut line then fills the file exactly to the bound.
  const std::string cutAtTheBound = lines + kCut + std::string(kBound - lines.size() - sizeof kCut, 'r');
  const std::string beyondTheBound = lines + lines + kCut;
  const struct {
    const char* what;
    const std::string& journal;
    bool fullAtLaunch;
    bool folderForTheOlder;
    std::size_t firstCall;  // the size of a call before the others, when not 0
    // A journal already beyond the bound at the start may become the older file as it is, with one
    // more byte for the line break that closes its cut line.
    std::size_t olderBound;
    const char* logged;
  } kCases[] = {
      {"cut a byte short of the bound, on a disk full at launch", cutAtTheBound, true, false, 0, kBound,
       "cannot write"},
      {"beyond the bound and cut, as a folder in place of the older one left it", beyondTheBound, false,
       false, 0, beyondTheBound.size() + 1, nullptr},
      {"a folder in place of the older one", line + "\n", false, true, 0, kBound,
       "events.jsonl.1 is not a file; kept as"},
      {"a call longer than the bound", line + "\n", false, false, kBound, kBound, "left out of"},
  };
  for (const auto& [what, journal, fullAtLaunch, folderForTheOlder, firstCall, olderBound, logged] : kCases) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directory(folder_.path());
    lines_.clear();
    WriteFile(path_, journal);
    if (folderForTheOlder) {
      std::filesystem::create_directory(path_ + ".1");
      WriteFile(path_ + ".1/inside", "kept");
    }

    std::optional<CallJournal> calls;
    const CallJournal::Argument argument(std::string(1000, 'n'));
    if (fullAtLaunch) {
      const FullDisk full(journal.size());
      calls.emplace();
      calls->Write("New", "call", {argument});
    }
    if (!calls) calls.emplace();
    if (firstCall > 0) calls->Write("New", "huge", {CallJournal::Argument(std::string(firstCall, 'h'))});
    // Writes until the older file has content; the count keeps the loop from running on if that
    // never happens.
    for (int call = 0; call < 5000 && Stored("events.jsonl.1").empty(); ++call)
      calls->Write("New", "call", {argument});
    calls->Write("New", "last");

    for (const auto& [name, bound] : {std::pair{"events.jsonl", kBound}, {"events.jsonl.1", olderBound}}) {
      SCOPED_TRACE(name);
      const std::string stored = Stored(name);
      EXPECT_LE(stored.size(), bound);
      EXPECT_THAT(stored, EndsWith("\n"));
      std::vector<std::string> records = Split(stored, "\n");
      // The text ends in a line break, so the last piece of the split is empty.
      records.pop_back();
      for (const std::string& record : records) {
        // The line cut by the kill stays as it was, so it is not held to the form of a complete
        // record.
        if (record.starts_with(kCut)) continue;
        EXPECT_THAT(record, AllOf(StartsWith(R"({"class":")"), EndsWith("}"))) << record.substr(0, 80);
      }
    }
    EXPECT_THAT(Stored("events.jsonl"), EndsWith(R"({"class":"New","call":"last","args":[]})"
                                                 "\n"));
    if (folderForTheOlder) {
      EXPECT_EQ(Stored("events.jsonl.1.damaged/inside"), "kept");
    }
    if (logged) {
      EXPECT_THAT(lines_, ElementsAre(HasSubstr(logged)));
    } else {
      EXPECT_THAT(lines_, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace rimshot
