#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace rimshot {

class JsonFields;
class Text;
class VideoPlayer;

/// One promoted app.
struct PyxPromoResponseLine {
  std::string app_title;
  std::string app_store_id;
  std::string app_scheme;  // the package to look for on the device; empty for none
  std::string click_url;
  std::string impression_url;
  std::string creative_text;
  std::string creative_button;
  std::string creative_type;
  std::string creative_url;

  bool _wasLoaded = false;
  bool _wasInstalled = false;
  std::string _localPath;

  bool isReady() const { return _wasLoaded && !_wasInstalled; }
  /// Where the creative is cached.
  const std::string& getLocalPath();
  void Fields(JsonFields& json);
};

struct PyxPromoResponse {
  std::vector<PyxPromoResponseLine> lines;

  void Fields(JsonFields& json);
};

/// Fetches the publisher's list of promoted apps once per run, caches their creatives and takes them in turn.
class PyxPromo : public Behaviour {
 public:
  static void init();

  static bool isAvailable();
  static void nextLine();
  static void show(VideoPlayer& videoPlayer, Text& title, Text& button);
  static void click();
  /// The cached creative there does not play: it goes, and the next launch fetches it again.
  static void dropCreative(const std::string& localPath);

  static bool isAppInstalled(const std::string& packageName);
  static std::string generateClickId();
  /// Each UTF-16 unit beyond ASCII counts as "?", as the names of existing cache files require.
  static std::string createMD5(std::string_view input);

 private:
  static Routine initRoutine();
  static Routine clickRoutine(std::string clickUrl, std::string storeUrl);
};

}  // namespace rimshot
