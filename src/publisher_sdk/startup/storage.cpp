#include "publisher_sdk/startup/storage.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "publisher_sdk/analytics/pyx_kit_debug.h"

namespace rimshot {
namespace {

constexpr char kFileName[] = "pyxkit.json";

}  // namespace

void StorageData::Fields(JsonFields& json) {
  json("idfv", idfv);
  json("consetWasGranted", consetWasGranted);
  json("rateAppPopupWasShowed", rateAppPopupWasShowed);
}

// A file that is there but cannot be read, another user's say, is left as it is for the run: the game plays
// on with the defaults and saves nothing over it. A damaged one is replaced at the next save.
Storage::Storage() {
  std::optional<std::string> text;
  try {
    text = ReadOwnFile(DataPath(kFileName));
  } catch (const std::system_error& error) {
    Log::Error(std::string("PyxKit storage init exception:") + error.what());
    unreadable_ = true;
  }
  if (!text) return;
  std::string error;
  const auto stored = FromJson<StorageData>(*text, &error);
  if (!stored) {
    Log::Error("PyxKit storage init exception:" + error);
    return;
  }
  PyxKitDebug::Log("Loaded PyxKit storage config " + *text);
  static_cast<StorageData&>(*this) = *stored;
}

Storage& Storage::instance() { return Global<Storage>(); }

void Storage::save() const {
  const std::string json = ToJson(*this);
  const std::string path = DataPath(kFileName);
  PyxKitDebug::LogFormat("Saving PyxKit storage config {} to {}", json, path);
  if (unreadable_) return;
  try {
    WriteFile(path, json);
  } catch (const std::system_error& error) {
    Log::Error(std::string("PyxKit storage save exception:") + error.what());
  }
}

}  // namespace rimshot
