/*
 * Follows a promoted video from the publisher's list through download and cache to the box in the
 * menu and the click that opens the store. The fixture's folder and the publisher's request log
 * last over all launches of a test, so a second launch shows what was cached and what had to be
 * fetched again.
 */
#include <filesystem>

#include "engine/core/paths.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/video_player.h"
#include "publisher_sdk/promotion/pyx_promo.h"
#include "publisher_sdk/promotion/pyx_promo_box.h"
#include "publisher_sdk/sdk_test.h"

namespace rimshot {
namespace {

using namespace testing;

class Promotion : public ConsentFreeSdkTest {
 protected:
  void LaunchToMenu() {
    Launch();
    Run(19);
    ShowMenu();
  }

  void ShowMenu() {
    // Each call loads the scene anew, so the box is a new object every time and anything it
    // remembers between shows lives outside it.
    engine_->LoadScene("[{name: Menu, prefab: canvas, children: [{name: Promo, prefab: promo_box}]}]");
    engine_->At<PyxPromoBox>("Menu/Promo").Show();
    Run(0.1f);
  }

  bool BoxShows() { return engine_->At("Menu/Promo/Box").ActiveSelf(); }

  void ServeTheVideo() {
    publisher_.Serve("/creatives/",
                     {.body = ReadFile(ShippedPath("promo_video.mp4")).value(), .contentType = "video/mp4"});
  }

  std::string CreativePath() {
    // The cache name is derived from the full address of the creative, so the tests can plant or
    // look for the file without asking the SDK.
    return folder_.PathOf("pyxpromo_" + PyxPromo::createMD5(publisher_.Url() + "/creatives/gembounce.mp4") +
                          ".mp4");
  }
};

TEST_F(Promotion, ACreativeIsDownloadedOncePlayedAndLeadsToTheStore) {
  LaunchToMenu();
  EXPECT_THAT(publisher_.Requests("/promo"),
              ElementsAre(StartsWith("/promo/v0?bundle=game.rimshot&os=android&idfa=&lang=en&_=")));
  EXPECT_THAT(Extras("cross_installed"), ElementsAre("Rimshot"));
  EXPECT_TRUE(FileExists(CreativePath()));
  EXPECT_TRUE(IsTextVisible("Gem Bounce"));
  Run(5);
  EXPECT_TRUE(engine_->At<VideoPlayer>("Menu/Promo").IsPlaying()) << "it should loop";

  engine_->At<PyxPromoBox>("Menu/Promo").Click();
  // The second click comes before any frame has run and is swallowed: one click request, one store
  // page. The tap after 0.1 s counts again.
  engine_->At<PyxPromoBox>("Menu/Promo").Click();
  Run(0.1f);
  EXPECT_THAT(publisher_.Requests("/click"),
              ElementsAre("/click?app=gembounce&click_id=" + Extras("cross_click_id").at(0)));
  EXPECT_THAT(opened_, ElementsAre(publisher_.Url() + "/store/apps/details?id=game.gembounce"));
  Tap("Menu/Promo");
  EXPECT_EQ(opened_.size(), 2u);

  LaunchToMenu();
  EXPECT_TRUE(BoxShows());
  EXPECT_THAT(Extras("cross_cached"), ElementsAre("Gem Bounce"));
  // Still the single request of the first launch, because the log covers both; the impressions, in
  // contrast, are counted once per launch.
  EXPECT_THAT(publisher_.Requests("/creatives"), ElementsAre("/creatives/gembounce.mp4"));
  EXPECT_EQ(publisher_.Requests("/impression").size(), 2u);
}

TEST_F(Promotion, ReadyLinesTakeTurns) {
  // B points to a local file and never becomes ready, so the turns go from A to C and back to A.
  publisher_.Serve("/promo/v0", {ReplaceAll(R"({"lines": [{"app_title": "A", "creative_url": "$/creatives/a"},
                                                          {"app_title": "B", "creative_url": "file:///etc/hostname"},
                                                          {"app_title": "C", "creative_url": "$/creatives/c"}]})",
                                            "$", publisher_.Url())});
  LaunchToMenu();
  ShowMenu();
  ShowMenu();
  EXPECT_THAT(Extras("cross_show"), ElementsAre("A", "C", "A"));
}

// Each bad answer is fetched again at the next launch, so the first good one is kept and played.
TEST_F(Promotion, WithoutARealVideoTheBoxStaysOutOfSightAndReach) {
  using Answer = LoopbackPublisher::Answer;
  // The last answer is a playlist with status 200 that points to a further address. Opening it as
  // a video could fetch that address, so the test also checks that /smuggled is never requested.
  const Answer kBadAnswers[] = {
      {"<html>Not found</html>", 404},
      {"<html>Sorry, we are down for maintenance</html>", 200, Answer::Manner::Whole, "text/html"},
      {"", 200},
      {"half", 200, Answer::Manner::CutOff},
      {"", 200, Answer::Manner::Endless},
      {"#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + publisher_.Url() + "/smuggled.ts\n"}};
  for (const Answer& answer : kBadAnswers) {
    SCOPED_TRACE(answer.body);
    publisher_.Serve("/creatives/", answer);
    LaunchToMenu();
    EXPECT_FALSE(FileExists(CreativePath()));
    EXPECT_FALSE(BoxShows());
    EXPECT_FALSE(PointerEvents::Hit({270, 480}));
  }
  EXPECT_THAT(publisher_.Requests("/smuggled"), IsEmpty());
  EXPECT_THAT(publisher_.Requests("/creatives"), SizeIs(std::size(kBadAnswers)));

  ServeTheVideo();
  LaunchToMenu();
  EXPECT_TRUE(FileExists(CreativePath()));
  EXPECT_TRUE(BoxShows());
  EXPECT_THAT(Extras("cross_downloaded"), ElementsAre("Gem Bounce"));
}

TEST_F(Promotion, ACachedCreativeThatDoesNotPlayIsFetchedAgainAtTheNextLaunch) {
  // The planted file has the right name and is taken from the cache without a request. Only
  // playing it shows that it is no video; it is then deleted, which makes the next launch download
  // it.
  WriteFile(CreativePath(), "<html>kept by an older version</html>");
  LaunchToMenu();
  EXPECT_THAT(Extras("cross_cached"), ElementsAre("Gem Bounce"));
  EXPECT_FALSE(BoxShows());
  EXPECT_FALSE(FileExists(CreativePath()));
  EXPECT_THAT(publisher_.Requests("/creatives"), IsEmpty());

  LaunchToMenu();
  EXPECT_THAT(publisher_.Requests("/creatives"), ElementsAre("/creatives/gembounce.mp4"));
  EXPECT_TRUE(BoxShows());
}

TEST_F(Promotion, AListThatIsNoJsonIsReported) {
  // The body "<html>" has 6 characters, the size given in the report.
  publisher_.Serve("/promo/v0", {"<html>", 503});
  LaunchToMenu();
  EXPECT_THAT(Extras("zr_initRoutine_exception: "), ElementsAre(EndsWith(" Data size: 6 data: <html>")));
  EXPECT_FALSE(BoxShows());
}

TEST(CreativeName, IsTheUpperCaseDigestOfTheAsciiText) {
  EXPECT_EQ(PyxPromo::createMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Each character outside ASCII becomes one question mark, not one per byte: the 5 bytes of "é中"
  // give two.
  EXPECT_EQ(PyxPromo::createMD5("aé中"), PyxPromo::createMD5("a??"));
}

TEST_F(Promotion, AFolderInPlaceOfTheCreativeIsSetAsideAndTheCreativeKept) {
  std::filesystem::create_directory(CreativePath());
  LaunchToMenu();
  EXPECT_TRUE(BoxShows());
  EXPECT_TRUE(FileExists(CreativePath()));
  EXPECT_TRUE(std::filesystem::is_directory(CreativePath() + ".damaged"));
}

}  // namespace
}  // namespace rimshot
