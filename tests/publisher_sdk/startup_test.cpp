/*
 * Starts the SDK under bad conditions: no network, stalled or broken answers, damaged, huge or
 * unreadable files, and a crash in the run before. The common pattern is to launch, change the
 * publisher or the data folder, launch again and compare what was kept. Settings and texts must
 * come from the best source left, which is the download, then the cache, then the embedded
 * configuration, and each failure is checked for its report.
 */
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/crash_reports.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/web.h"
#include "publisher_sdk/ads/ads_manager.h"
#include "publisher_sdk/ads/impression_log_manager.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/sdk_test.h"
#include "publisher_sdk/startup/internet_reachability_service.h"

namespace rimshot {
namespace {

using namespace testing;
using Answer = LoopbackPublisher::Answer;

constexpr char kCache[] = "pyxkit_rimshot_1.6.1";

class StartUp : public ConsentFreeSdkTest {};

TEST_F(StartUp, WithNoHostsTheEmbeddedConfigurationTurnsTheGameOn) {
  // No host is set at all, so the empty request list at the end holds for the whole launch.
  online_ = false;
  Launch();
  EXPECT_EQ(PyxKit::gameConfig().challenge_variant, 2);
  EXPECT_EQ(PyxKit::getLocalizedString("tournament"), "Tournament");
  EXPECT_TRUE(PyxKit::isRewardedAvailable("ad_rewarded_revive"));
  EXPECT_FALSE(PyxKit::isInterstitialAvailable("ad_interstitial_round"));
  EXPECT_FALSE(engine_->At("[PyxKitUI]").ActiveSelf());
  EXPECT_THAT(Events("app_start"), ElementsAre(Field(&EventRecord::param1, 2021011100)));
  EXPECT_THAT(Events("config_loaded"), IsEmpty());
  EXPECT_THAT(publisher_.Requests(), IsEmpty());
}

TEST_F(StartUp, ADownloadIsUsedCachedAndServesTheNextOfflineLaunch) {
  publisher_.EditConfig("game_settings.gems_gap", "2");
  publisher_.EditConfig("runtime.segment", "4");
  // The id contains &, = and a space on purpose: unescaped they would split the query, so they
  // must arrive as %26, %3D and %20.
  Launch([] { Device::SetAdvertisingIdSource([](const auto& answer) { answer("a&b=c d"); }); });
  const std::string deviceId = PyxKit::runtimeInfo().idfv;
  EXPECT_THAT(publisher_.Requests("/config/"),
              ElementsAre(MatchesRegex("/config/rimshot\\?version=1.6.1&device_id=" + deviceId +
                                       "&idfa=a%26b%3Dc%20d&pyxkit=2021011100&_=[1-8][0-9]{8}")));
  EXPECT_EQ(PyxKit::gameConfig().gems_gap, 2);
  EXPECT_THAT(Extras("config_loaded"), ElementsAre("network"));
  // The version argument is 1.6.1 followed by the served segment 4.
  EXPECT_THAT(Stored("events.jsonl"),
              HasSubstr(R"("call":"init","args":["rimshot","2021011100","1.6.1.4",0])"));

  online_ = false;
  Launch();
  EXPECT_EQ(PyxKit::gameConfig().gems_gap, 2);
  EXPECT_EQ(PyxKit::runtimeInfo().idfv, deviceId);
}

TEST_F(StartUp, NoHostileAnswerCostsTheLastGoodConfiguration) {
  publisher_.EditConfig("game_settings.gems_gap", "2");
  Launch();
  const std::string good = Stored(kCache);
  // Its gap of 9 differs from the good 2, so using any of the answers that carry it would show at
  // once.
  const std::string plausible = R"({"game_settings": {"gems_gap": 9}})";
  // The first five answers are empty, have an error status or never arrive whole, and are passed
  // over without a report. The others arrive in full but cannot be used, and give one report each.
  // The cut-off JSON ends at its 20th character, just inside the second object, and \xc3 must not
  // be followed by \x28 in UTF-8.
  const struct {
    const char* what;
    Answer answer;
    bool reported;
  } kCases[] = {
      {"nothing", {""}, false},
      {"an error page", {"<html>Bad gateway</html>", 502}, false},
      {"an error in JSON", {plausible, 500}, false},
      {"a dropped connection", {plausible, 200, Answer::Manner::CutOff}, false},
      {"an endless body", {plausible, 200, Answer::Manner::Endless}, false},
      {"cut-off JSON", {plausible.substr(0, 20)}, true},
      {"deep nesting", {"{\"a\":" + std::string(2000, '[') + std::string(2000, ']') + "}"}, true},
      {"a wrong block", {R"({"game_messages": 5})"}, true},
      {"a wrong value", {R"({"game_settings": {"gems_gap": "9"}})"}, true},
      {"invalid UTF-8", {"{\"game_messages\": [{\"code\": \"\xc3\x28\"}]}"}, true},
      {"format strings", {"{}{0}{:n}%s%n"}, true},
  };
  for (const auto& [what, answer, reported] : kCases) {
    SCOPED_TRACE(what);
    publisher_.Serve("/config/", answer);
    Launch();
    EXPECT_EQ(PyxKit::gameConfig().gems_gap, 2);
    EXPECT_EQ(PyxKit::getLocalizedString("day"), "Day");
    // Compared byte for byte: a rejected answer must not even rewrite the cache. A failure here
    // does not print the two long texts.
    EXPECT_TRUE(Stored(kCache) == good);
    EXPECT_EQ(Events("rcm_initRoutine_exception: ").size(), reported ? 1u : 0u);
  }
}

TEST_F(StartUp, FramesGoOnWhileThePublisherStalls) {
  for (const char* path : {"/config/", "/runtime"})
    publisher_.Serve(path, {.manner = Answer::Manner::Stalled});
  Start();
  // The engine's own Run does not wait for requests, unlike the fixture's, so these frames pass
  // while both answers are still outstanding.
  engine_->Run(1);
  EXPECT_TRUE(Global<Web>().Busy());
  EXPECT_EQ(PyxKit::initState(), PyxKit::InitState::RemoteConfig);
  // Waits for the stalled requests to end first, and then start-up finishes without them.
  Run(1);
  EXPECT_TRUE(PyxKit::isInitialized());
  EXPECT_FALSE(InternetReachabilityService::IsReachable());
}

TEST_F(StartUp, AnAdvertisingIdThatNeverComesIsGivenUp) {
  Device::AdvertisingIdAnswer late;
  // Keeps the callback instead of answering. Start is used because Launch would demand a finished
  // start-up after 1.5 s.
  Start([&] { Device::SetAdvertisingIdSource([&](const auto& answer) { late = answer; }); });
  // The wait is still on after 4.9 s and start-up is over by 5.6 s, so the limit lies between the
  // two.
  Run(4.9f);
  EXPECT_EQ(PyxKit::initState(), PyxKit::InitState::Platform);
  Run(0.7f);
  EXPECT_TRUE(PyxKit::isInitialized());
  // An answer after the limit must do no harm and must leave the id empty.
  late("too late");
  EXPECT_EQ(RuntimeInfoManager::runtimeInfo().idfa, "");
}

TEST_F(StartUp, DamagedFilesAreReportedAndTheGameKeepsItsTexts) {
  online_ = false;
  for (const char* file : {kCache, "pyxkit.json", "pyxkit_impression_log.txt"})
    WriteFile(folder_.PathOf(file), "{\"a");
  Launch();
  // The three characters written above are the "Data size: 3". Only the cached configuration is
  // reported under this name.
  EXPECT_THAT(Extras("rcm_initLocal_exception"), ElementsAre(EndsWith(" Data size: 3 data: {\"a")));
  EXPECT_EQ(PyxKit::getLocalizedString("day"), "Day");
  // The damaged storage is replaced by a new one with a new device id of 32 hex digits and no
  // consent.
  EXPECT_THAT(Stored("pyxkit.json"), MatchesRegex(R"(\{"idfv":"[0-9a-f]{32}","consetWasGranted":false,.*)"));
}

// A sparse file that claims gigabytes would stall the launch for seconds, and could take all its memory.
TEST_F(StartUp, OwnFilesLargerThanAnyTheGameWritesAreSetAsideAndTheLaunchGoesOn) {
  online_ = false;
  constexpr const char* kLarge[] = {"pyxkit.json", "pyxkit_impression_log.txt", kCache,
                                    "pyxkit_attribution_settings"};
  // 3 GiB, more than a signed 32-bit size can hold.
  constexpr std::uintmax_t kSize = 3ull << 30;
  for (const char* file : kLarge) {
    WriteFile(folder_.PathOf(file), "{}");
    std::filesystem::resize_file(folder_.PathOf(file), kSize);
  }
  std::vector<std::string> errors;
  Launch([&] {
    // Subscribed inside the callback, before the SDK starts, so that errors from reading the files
    // are caught.
    Log::Written().Subscribe(*this, [&](const LogEntry& entry) {
      if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    });
  });
  std::vector<Matcher<std::string>> lines;
  for (const char* file : kLarge) {
    // One line is expected per file, with its limit and its new name. The impression log has a
    // limit of its own; the other three share kOwnFileLimit.
    const std::string path = folder_.PathOf(file);
    lines.push_back(StrEq(fmt::format(
        "{} is larger than {} bytes, more than the game ever writes there; kept as {}", path,
        file == std::string("pyxkit_impression_log.txt") ? ImpressionLogManager::kMaxBytes : kOwnFileLimit,
        path + ".damaged")));
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), kSize) << file;
  }
  EXPECT_THAT(errors, UnorderedElementsAreArray(lines));
  EXPECT_EQ(PyxKit::getLocalizedString("day"), "Day");
  EXPECT_THAT(Stored("pyxkit.json"), MatchesRegex(R"(\{"idfv":"[0-9a-f]{32}",.*)"));
  // The log starts afresh, dated with the time of the first launch.
  EXPECT_THAT(Stored("pyxkit_impression_log.txt"), StartsWith(R"({"FirstStartTimestamp":1800000000,)"));
}

// Another user's files, say from a run through sudo, are not damaged: each is left as it is, with one line
// that names it, while the run plays on with what it would have without it. So their owner finds the same
// device id, answers and milestones, and no milestone is sent twice.
TEST_F(StartUp, FilesOfAnotherUserAreLeftAsTheyAreWithOneLineEach) {
  if (geteuid() != 0) GTEST_SKIP() << "another user's files are made as root";
  constexpr uid_t kNobody = 65534;
  constexpr const char* kTheirs[] = {"pyxkit.json", "pyxkit_impression_log.txt", kCache};
  publisher_.EditConfig("ads_settings.ping_events", R"("imp_d1_2")");
  const auto watchAnAd = [&] { AdsManager::saveNewImpression("r", Utils::currentTimestamp(), ""); };
  Launch();
  // Uses up the one offer of the rating popup and, with the ad, sends the milestone once, so that
  // the last launch can show that neither is repeated.
  EXPECT_TRUE(PyxKit::showCustomRateAppPopup());
  watchAnAd();
  ASSERT_THAT(Events("imp_d1_2"), SizeIs(1));
  const std::string deviceId = PyxKit::runtimeInfo().idfv;
  std::map<std::string, std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
    EXPECT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
  // The other user owns the folder and could rename or replace files in it, but cannot read the
  // three that go back to root with mode 0600. If they stay in place, it is because the game
  // leaves them alone, not because the system prevents a change.
  EXPECT_EQ(chown(folder_.path().c_str(), kNobody, kNobody), 0);
  for (const char* file : kTheirs) {
    kept[file] = Stored(file);
    EXPECT_EQ(chown(folder_.PathOf(file).c_str(), 0, 0), 0);
    EXPECT_EQ(chmod(folder_.PathOf(file).c_str(), 0600), 0);
  }
  // Differs from the cached value, so the check below can tell the download from the cache.
  publisher_.EditConfig("game_settings.gems_gap", "2");

  // Changes the effective user only; the process remains root underneath, which is what lets
  // seteuid(0) switch back later.
  ASSERT_EQ(seteuid(kNobody), 0);
  std::vector<std::string> errors;
  Launch([&] {
    Log::Written().Subscribe(*this, [&](const LogEntry& entry) {
      if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    });
  });
  EXPECT_EQ(PyxKit::gameConfig().gems_gap, 2) << "the download is used all the same";
  // Without a readable log the run cannot know which milestones were sent, so it must send none.
  watchAnAd();
  EXPECT_THAT(Events("imp_d1_2"), IsEmpty());
  // Would normally record the offer in pyxkit.json; the comparison below shows that the file did
  // not change.
  PyxKit::showRateAppPopup();
  EXPECT_EQ(seteuid(0), 0);

  const auto cannotRead = [&](const char* file) {
    return "cannot read " + folder_.PathOf(file) + ": Permission denied";
  };
  EXPECT_THAT(errors, UnorderedElementsAre("PyxKit storage init exception:" + cannotRead("pyxkit.json"),
                                           cannotRead("pyxkit_impression_log.txt"), cannotRead(kCache)));
  for (const char* file : kTheirs) {
    EXPECT_TRUE(Stored(file) == kept[file]) << file;
    EXPECT_FALSE(std::filesystem::exists(folder_.PathOf(file) + ".damaged")) << file;
  }
  // Back as the owner: device id, popup offer and milestone are all as the first launch left them.
  Launch();
  EXPECT_EQ(PyxKit::runtimeInfo().idfv, deviceId);
  EXPECT_FALSE(PyxKit::showCustomRateAppPopup());
  watchAnAd();
  EXPECT_THAT(Events("imp_d1_2"), IsEmpty());
}

TEST_F(StartUp, ADocumentWithoutMessagesLeavesTheGameItsOwn) {
  publisher_.Serve("/config/", {R"({"game_settings": {"gems_gap": 3}})"});
  Launch();
  EXPECT_EQ(PyxKit::gameConfig().gems_gap, 3);
  EXPECT_EQ(PyxKit::getLocalizedString("day"), "Day");
}

TEST_F(StartUp, SecretsAreNeitherLoggedNorReported) {
  // The first document hides the key behind an escaped quote, where masking that stops at the
  // first quote would leak the rest. The second breaks off inside the value, so there is no
  // closing quote to look for.
  for (const char* document : {R"({"runtime": {"debug": 1}, "ads_settings": {"maxsdk_key" : "a\"SECRET"}})",
                               R"({"ads_settings": {"maxsdk_key":"SECRET)"}) {
    for (const char* path : {"/config/", "/promo/v0"}) publisher_.Serve(path, {document});
    Launch([] { Global<PublisherSettings>().attributionApiKey = "SECRET"; });
    // Long enough for the promotion list to be fetched too, which gets the same document.
    Run(20);
    EXPECT_TRUE(engine_->Logged("\"***\""));
    EXPECT_FALSE(engine_->Logged("SECRET"));
    EXPECT_THAT(Stored("events.jsonl"), AllOf(HasSubstr("connect"), Not(HasSubstr("SECRET"))));
  }
}

TEST_F(StartUp, ACrashIsReportedOnceByTheNextLaunch) {
  Launch();
  // The crash happens in a child process that uses the same data folder, so its report is there
  // for the next launch of the parent. The handler must still let the signal end the process.
  EXPECT_EXIT((CrashReports::Install(), raise(SIGSEGV)), KilledBySignal(SIGSEGV), "");
  Launch();
  EXPECT_THAT(Extras("crash_report"),
              ElementsAre(AllOf(StartsWith("signal 11\n"), HasSubstr("rimshot-tests"))));
  Launch();
  EXPECT_THAT(Events("crash_report"), IsEmpty());
}

TEST_F(StartUp, TheRatePopupIsOfferedOncePerInstall) {
  Launch();
  EXPECT_TRUE(PyxKit::showCustomRateAppPopup());
  Launch();
  // The offer was used up through the custom popup, and the other call respects it: both share one
  // stored mark.
  EXPECT_FALSE(PyxKit::showRateAppPopup());
}

}  // namespace
}  // namespace rimshot
