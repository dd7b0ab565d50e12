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

StorageData Load() {
  const auto text = ReadOwnFile(DataPath(kFileName));
  if (!text) return {};
  std::string error;
  const auto stored = FromJson<StorageData>(*text, &error);
  if (!stored) Log::Error("PyxKit storage init exception:" + error);
  if (stored) PyxKitDebug::Log("Loaded PyxKit storage config " + *text);
  return stored.value_or(StorageData{});
}

}  // namespace

void StorageData::Fields(JsonFields& json) {
  json("idfv", idfv);
  json("consetWasGranted", consetWasGranted);
  json("rateAppPopupWasShowed", rateAppPopupWasShowed);
}

Storage::Storage() : StorageData(Load()) {}

Storage& Storage::instance() { return Global<Storage>(); }

void Storage::save() const {
  const std::string json = ToJson(*this);
  const std::string path = DataPath(kFileName);
  PyxKitDebug::LogFormat("Saving PyxKit storage config {} to {}", json, path);
  try {
    WriteFile(path, json);
  } catch (const std::system_error& error) {
    Log::Error(std::string("PyxKit storage save exception:") + error.what());
  }
}

}  // namespace rimshot
