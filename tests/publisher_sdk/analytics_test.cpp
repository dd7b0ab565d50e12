/*
 * Drives the tracking calls through whole launches and checks both the event records the fixture
 * heard and the journal on disk. Events and Extras cover the current launch alone, while
 * events.jsonl carries on from one launch to the next. Durations and throttling follow the
 * fixture's own clock.
 */
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "partners/call_journal.h"
#include "publisher_sdk/sdk_test.h"

namespace rimshot {
namespace {

using namespace testing;

class Analytics : public ConsentFreeSdkTest {};

TEST_F(Analytics, ARecordHasItsEighteenValuesAndTotalsOutliveTheRun) {
  Launch();
  PyxKit::trackLevelStarted(5);
  PyxKit::trackSoftIncome(10, 250);
  Run(0.1f);
  // Level 5 and the 250 of soft currency were set in the dropped launch, so finding them in the
  // record below proves that they were stored.
  Launch();
  PyxKit::trackEvent("mine", 1, 2, "a", "b");
  const std::string journal = Stored("events.jsonl");
  EXPECT_THAT(
      journal.substr(journal.rfind("\"appKey\"")),
      MatchesRegex(
          R"("appKey":"rimshot","idfa":"","device_id":"[0-9a-f]+","device_os":".+","device_name":".+",)"
          R"("version":"1.6.1","segment":0,"eventName":"mine","param1":1,"param2":2,"extra":"a",)"
          R"("param3":0,"param4":0,"extra2":"b","tag":"","level":5,"scurrency":250,"hcurrency":0\}.)"));
}

TEST_F(Analytics, AnEndHasADurationOnlyForTheLevelThatStartedAndClosesTheChunkOnce) {
  Launch();
  PyxKit::trackLevelStarted(5);
  PyxKit::trackChunkStarted("intro", 1, {{"hard", true}, {"name", "a\"b"}});
  // Moves the clock without running a frame. Level 5 then lasts 10 s, while level 6 was never
  // started and gets 0. The first completion also ends the open chunk, so the second adds no
  // chunk_completed.
  secondsPassed_ += 10;
  PyxKit::trackLevelCompleted(5, 30);
  PyxKit::trackLevelCompleted(6, 30);
  EXPECT_THAT(Events("level_completed"),
              ElementsAre(Field(&EventRecord::param1, 10), Field(&EventRecord::param1, 0)));
  EXPECT_THAT(Events("chunk_started"),
              ElementsAre(Field(&EventRecord::extra2, R"({"hard":true,"name":"a\"b"})")));
  EXPECT_THAT(Events("chunk_completed"), ElementsAre(Field(&EventRecord::param2, 10)));
}

TEST_F(Analytics, TutorialStepsAreMatchedWhole) {
  Launch();
  // "t_1" is contained in "at_1", so a plain substring search of the history would lose the third
  // step. Only the two real repeats are dropped: five calls, three events.
  for (auto [tutorial, step] : {std::pair{"at", "1"}, {"t", "10"}, {"t", "1"}, {"t", "1"}, {"at", "1"}})
    PyxKit::trackTutorialStep(tutorial, step);
  EXPECT_EQ(Events("tutorial_step").size(), 3u);
  EXPECT_EQ(Prefs::GetString("PYXKIT_TUTORIAL_HISTORY"), "at_1, t_10, t_1, ");
}

TEST_F(Analytics, ExceptionsAreThrottledAndTheFrameRateIsReported) {
  Launch();
  // The second exception comes 3.2 s after the first and is dropped; the third, 6.4 s after it,
  // gets through.
  for (const char* text : {"first", "second", "third"}) {
    Log::Exception(std::runtime_error(text), "Ball.Update");
    Run(3.2f);
  }
  engine_->TakeExceptions();
  EXPECT_THAT(Extras("velta_exception"),
              ElementsAre(R"({"scene":"scene1","exception":"first"})", HasSubstr("third")));
  Run(51);
  EXPECT_THAT(Events("fps"), AllOf(SizeIs(3), Each(Field(&EventRecord::param1, AnyOf(59, 60)))));
  EXPECT_THAT(Stored("events.jsonl"), HasSubstr("trackAvailableMemory"));
}

TEST_F(Analytics, TheSettingsFileChoosesTheAttributionLibrary) {
  const struct {
    const char* settings;
    const char* chosen;
    std::size_t errors;
  } kCases[] = {{"attrib_token", "attrib_key", 0},
                {"{broken", "attrib_key", 1},
                {R"({"Attribution": "attrib_token", "AttributionToken": "t"})", "attrib_token", 0}};
  // The journal outlives a launch, so the one case that expects a "pause" record has to come last,
  // or the others would find it too.
  for (const auto& [settings, chosen, errors] : kCases) {
    WriteFile(folder_.PathOf("pyxkit_attribution_settings"), settings);
    Launch();
    Global<World>().Pause();
    EXPECT_THAT(Extras("attribution"), ElementsAre(chosen));
    EXPECT_EQ(Events("attribution_error").size(), errors);
    EXPECT_EQ(Stored("events.jsonl").find("\"pause\"") != std::string::npos,
              chosen == std::string("attrib_token"));
  }
}

TEST_F(Analytics, ARecordCutByAKillKeepsALineOfItsOwn) {
  const std::string cut = R"({"class":"PyxKitEvents","call":"trackFull","args":["rims)";
  WriteFile(folder_.PathOf("events.jsonl"), R"({"class":"PyxKit","call":"pingFacebook","args":[]})"
                                            "\n" +
                                                cut);
  Launch();
  std::vector<std::string> lines = Split(Stored("events.jsonl"), "\n");
  // At least the whole old record, the cut one, a new one and the empty piece after the final line
  // break.
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[1], cut);
  EXPECT_EQ(lines.back(), "") << "the last record is ended";
  lines.pop_back();
  lines.erase(lines.begin() + 1);
  for (const std::string& line : lines) EXPECT_THAT(line, StartsWith(R"({"class":")"));
  for (const std::string& line : lines) EXPECT_THAT(line, EndsWith("}"));
}

TEST_F(Analytics, TheJournalStaysWithinItsBound) {
  Launch();
  // Fifty events of 100,000 characters make about 5 MB, enough to make the journal roll over into
  // its second file.
  for (int event = 0; event < 50; ++event) PyxKit::trackEvent("bulky", std::string(100'000, 'x'));
  for (const char* file : {"events.jsonl", "events.jsonl.1"})
    EXPECT_THAT(Stored(file).size(), AllOf(Gt(0u), Le(CallJournal::kMaxBytes)));
}

}  // namespace
}  // namespace rimshot
