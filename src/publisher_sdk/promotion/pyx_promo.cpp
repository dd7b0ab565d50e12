/*
 * Promotes other apps with short videos that are fetched ahead of time and played from disk.
 * `init` starts one routine per run, which waits for the load delay, gets the list of lines, marks
 * those installed or already cached, and downloads the remaining creatives one by one. `show`
 * moves on to the next ready line and plays its file, and `click` reports the click before the
 * store page opens. All of them share the lines and the current index in `State`, and the flags on
 * each line decide what is fetched.
 */
#include "publisher_sdk/promotion/pyx_promo.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/md5.h"
#include "engine/platform/video_decoder.h"
#include "engine/platform/web.h"
#include "engine/ui/text.h"
#include "engine/ui/video_player.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/native/native_library.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/startup/internet_reachability_service.h"
#include "publisher_sdk/startup/persistent_objects.h"
#include "publisher_sdk/utils.h"

namespace rimshot {
namespace {

// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr std::size_t kMaxCreativeBytes = 16 << 20;
constexpr float kCreativeTimeout = 60;
constexpr float kPingTimeout = 5;  // the store page waits for the click's ping
// Ends the search in `nextLine` when no line is ready, as it would otherwise circle the list
// forever.
constexpr int kMaxLinesTried = 100;
constexpr int kClickIdLength = 10;

// `currentLine` is -1 until the first `show`; `click` takes that as nothing to click, and
// `nextLine` steps from it to index 0.
struct State {
  Ref<PyxPromo> instance;
  bool wasInitialized = false;
  bool isClickProcessing = false;
  float loadDelay = 20;  // seconds of game time since launch
  std::vector<PyxPromoResponseLine> lines;
  int currentLine = -1;
};

// Only the request itself matters to the callers, who do not read the answer, so redirects are not
// followed.
WebRequest Ping(std::string url) {
  return {.url = std::move(url), .timeout = kPingTimeout, .followRedirects = false};
}

std::string ListAddress() {
  const PublisherSettings& settings = Global<PublisherSettings>();
  const RuntimeInfo& info = PyxKit::runtimeInfo();
  return fmt::format("{}/promo/v0?bundle={}&os=android&idfa={}&lang={}&_={}", settings.promoHost,
                     PercentEncode(settings.bundle), PercentEncode(info.idfa), PercentEncode(info.language),
                     Utils::CacheBreaker());
}

void AdoptList(const std::string& text) {
  PyxKit::trackEvent("cross_config");
  PyxKitDebug::Log("Success");
  PyxKitDebug::Log(Utils::MaskSecrets(text));
  std::string error;
  // A list that does not parse is reported and leaves the lines as they were.
  if (auto response = FromJson<PyxPromoResponse>(text, &error)) {
    Global<State>().lines = std::move(response->lines);
  } else {
    Utils::ReportBadDocument("zr_initRoutine_exception: ", "PyxPromo initRoutine", text, error);
  }
}

// An app that is already installed is not looked up in the cache, and `DownloadCreatives` skips
// it. A line without a scheme cannot be checked and counts as not installed.
void LookOnDevice(PyxPromoResponseLine& line) {
  line._wasInstalled = !line.app_scheme.empty() && PyxPromo::isAppInstalled(line.app_scheme);
  line._wasLoaded = !line._wasInstalled && FileExists(line.getLocalPath());
  if (line._wasInstalled) PyxKit::trackEvent("cross_installed", line.app_title);
  if (line._wasLoaded) PyxKit::trackEvent("cross_cached", line.app_title);
}

// A 200 can still bring an error page or nothing: only a video that the box can play takes the creative's
// name, and anything else is fetched again at the next launch. Without a decoder nothing could tell.
void StoreCreative(PyxPromoResponseLine& line, const std::string& bytes) {
  // The bytes go under a draft name first, so a partial or refused file never has the name by
  // which `FileExists` recognizes a finished creative.
  const std::string draft = line.getLocalPath() + ".download";
  std::error_code error;
  try {
    WriteFile(draft, bytes);
  } catch (const std::system_error& failure) {
    return Log::Error(failure.what());
  }
  if (VideoDecoder::CanDecode() && !VideoDecoder::Plays(draft)) {
    std::filesystem::remove(draft, error);
    return Log::Warning(line.creative_url + " did not bring a video that can be played");
  }
  // A failure here is only logged, because the rename below shows whether the name can be taken.
  try {
    SetAsideWhatIsNoFile(line.getLocalPath());
  } catch (const std::system_error& failure) {
    Log::Error(failure.what());
  }
  std::filesystem::rename(draft, line.getLocalPath(), error);
  if (error) {
    // The draft is removed so that it does not stay behind in the data folder.
    std::filesystem::remove(draft, error);
    return Log::Error("cannot keep the creative " + line.getLocalPath());
  }
  line._wasLoaded = true;
  PyxKit::trackEvent("cross_downloaded", line.app_title);
  PyxKitDebug::Log("Done " + line.creative_url);
}

Routine DownloadCreatives() {
  // The reference to the line is held across the wait, so the vector must not be replaced or grown
  // meanwhile. That holds because `initRoutine` fills it before this loop and `init` starts that
  // routine only once.
  for (PyxPromoResponseLine& line : Global<State>().lines) {
    if (line._wasInstalled) continue;
    line._wasLoaded = FileExists(line.getLocalPath());  // an earlier line may have the same creative
    if (line._wasLoaded) continue;
    const WebCall download(
        {.url = line.creative_url, .timeout = kCreativeTimeout, .maxBytes = kMaxCreativeBytes});
    co_await download.Finished();
    // A failed download leaves the line unloaded and the loop goes on to the next.
    if (download.Response().Succeeded()) StoreCreative(line, download.Response().body);
  }
}

}  // namespace

// Built at the first call and then kept, so `creative_url` and `creative_type` must be filled in
// before. Lines with the same address and type share one file.
const std::string& PyxPromoResponseLine::getLocalPath() {
  if (_localPath.empty())
    _localPath =
        DataPath("pyxpromo_" + PyxPromo::createMD5(creative_url) + (creative_type == "video" ? ".mp4" : ""));
  return _localPath;
}

// The underscore members, such as `_wasLoaded` and `_localPath`, are state of this run and stay
// out of the document.
void PyxPromoResponseLine::Fields(JsonFields& json) {
  json("app_title", app_title);
  json("app_store_id", app_store_id);
  json("app_scheme", app_scheme);
  json("click_url", click_url);
  json("impression_url", impression_url);
  json("creative_text", creative_text);
  json("creative_button", creative_button);
  json("creative_type", creative_type);
  json("creative_url", creative_url);
}

void PyxPromoResponse::Fields(JsonFields& json) { json("lines", lines); }

void PyxPromo::init() {
  State& state = Global<State>();
  // `exchange` sets the flag and returns its old value, so only the first call gets past this
  // line.
  if (std::exchange(state.wasInitialized, true))
    return PyxKitDebug::Log("PyxPromo init was started earlier.");
  state.instance = &CreatePersistent<PyxPromo>("[PyxPromo]");
  state.instance->StartRoutine(initRoutine());
}

Routine PyxPromo::initRoutine() {
  const std::string address = ListAddress();
  // The delay counts from launch and not from `init`: with 20, a start at second 5 waits 15
  // seconds, and one at second 30 goes on at once.
  co_await Until([] { return Time::Now() >= Global<State>().loadDelay; });
  PyxKitDebug::Log("Getting promo config from " + address);
  const WebCall list({address});
  co_await list.Finished();
  // Asks only whether an answer came. Whether its body is a list is left to the parser in
  // `AdoptList`, which reports a bad one.
  if (!list.Response().Answered()) co_return;
  AdoptList(list.Response().body);
  // Must come before the downloads, which rely on `_wasInstalled` being set.
  std::ranges::for_each(Global<State>().lines, LookOnDevice);
  co_await DownloadCreatives();
}

// Deletes a creative that turned out not to play. Only a path that belongs to a line is removed,
// and all lines sharing it lose their loaded flag. As creatives are downloaded once per run, a
// replacement can come at the next launch at the earliest.
void PyxPromo::dropCreative(const std::string& localPath) {
  if (!VideoDecoder::CanDecode()) return;  // then no file would play, and the fault is not the file's
  bool cached = false;
  for (PyxPromoResponseLine& line : Global<State>().lines) {
    if (line.getLocalPath() != localPath) continue;
    cached = true;
    line._wasLoaded = false;
  }
  if (!cached) return;
  std::error_code ignored;
  std::filesystem::remove(localPath, ignored);
  PyxKitDebug::Log("Removed " + localPath);
}

bool PyxPromo::isAvailable() {
  return InternetReachabilityService::IsReachable() &&
         std::ranges::any_of(Global<State>().lines, &PyxPromoResponseLine::isReady);
}

void PyxPromo::nextLine() {
  State& state = Global<State>();
  for (int tried = 0; tried < kMaxLinesTried && !state.lines.empty(); ++tried) {
    // Wraps around at the end: with three lines, index 2 leads to (2 + 1) % 3 = 0.
    state.currentLine = (state.currentLine + 1) % static_cast<int>(state.lines.size());
    if (state.lines[state.currentLine].isReady()) return;
  }
}

void PyxPromo::show(VideoPlayer& videoPlayer, Text& title, Text& button) {
  // Also guards the indexing below: an available promotion means that the list is not empty.
  if (!isAvailable()) return;
  nextLine();
  State& state = Global<State>();
  PyxPromoResponseLine& line = state.lines[state.currentLine];
  videoPlayer.Play(line.getLocalPath());
  title.text = line.creative_text;
  button.text = line.creative_button;
  // A newly shown creative accepts a click even if the ping of an earlier one is still under way.
  state.isClickProcessing = false;
  PyxKit::trackEvent("cross_show", line.app_title);
  // The handler is empty because the impression only has to be sent.
  Global<Web>().Get(Ping(line.impression_url), {*state.instance, [](WebResponse&) {}});
}

void PyxPromo::click() {
  State& state = Global<State>();
  // The index is tested first, so a click before the first `show` does not set the flag. After
  // that, further clicks are ignored until the routine or the next `show` clears it.
  if (state.currentLine < 0 || std::exchange(state.isClickProcessing, true)) return;
  const PyxPromoResponseLine& line = state.lines[state.currentLine];
  const std::string id = generateClickId();
  PyxKit::trackEvent("cross_click", line.app_title);
  PyxKit::trackEvent("cross_click_id", id);
  // The id is appended with &, so `click_url` has to bring a query of its own. The same id went to
  // the analytics event above.
  state.instance->StartRoutine(clickRoutine(line.click_url + "&click_id=" + id,
                                            Global<PublisherSettings>().StorePageUrl(line.app_store_id)));
}

// The addresses are taken by value because the coroutine outlives the temporaries that `click`
// passes in.
Routine PyxPromo::clickRoutine(std::string clickUrl, std::string storeUrl) {
  const WebCall ping(Ping(clickUrl));
  co_await ping.Finished();
  // Opens whether or not the ping succeeded, so a dead tracker delays the store page by the
  // timeout at most.
  OpenUrl(storeUrl);
  Global<State>().isClickProcessing = false;
}

bool PyxPromo::isAppInstalled(const std::string& packageName) {
  return Global<NativeLibrary>().isAppInstalled(packageName);
}

// Ten characters out of 62 digits and Latin letters, none of which needs escaping, so `click` can
// append the id to an address as it is.
std::string PyxPromo::generateClickId() {
  constexpr std::string_view kLetters = "0123456789qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM";
  std::string id(kClickIdLength, ' ');
  for (char& letter : id) letter = kLetters[Random::Range(0, static_cast<int>(kLetters.size()))];
  return id;
}

std::string PyxPromo::createMD5(std::string_view input) {
  std::string ascii;
  for (const unsigned char byte : input) {
    if (byte < 0x80) ascii += static_cast<char>(byte);
    if (byte >= 0xC0) ascii += byte >= 0xF0 ? "??" : "?";  // by the first byte of each UTF-8 sequence
  }
  return Md5Hex(ascii);
}

}  // namespace rimshot
