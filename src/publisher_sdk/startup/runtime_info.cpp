/*
 * Collects facts about the app and the device in one global RuntimeInfo and tells when they are
 * ready. Most are filled in at once, but the advertising id comes through a callback and is waited
 * for only for a limited time. Callers poll initialized() before they rely on runtimeInfo().
 */
#include "publisher_sdk/startup/runtime_info.h"

#include "engine/core/global.h"
#include "engine/platform/device.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/config/pyx_kit_language.h"
#include "publisher_sdk/native/native_library.h"
#include "publisher_sdk/startup/storage.h"

namespace rimshot {
namespace {

constexpr float kPollSeconds = 0.1f;
constexpr int kPollsForAdvertisingId = 50;  // five seconds
constexpr char kZeroAdvertisingId[] = "00000000-0000-0000-0000-000000000000";

struct State {
  RuntimeInfo runtimeInfo;
  bool initialized = false;
};

// Makes the identifier on first use and saves it at once, so that later launches read the same one
// back.
const std::string& InstallId() {
  Storage& storage = Storage::instance();
  if (storage.idfv.empty()) {
    storage.idfv = Device::NewIdentifier();
    storage.save();
  }
  return storage.idfv;
}

}  // namespace

Routine RuntimeInfoManager::initRoutine() {
  RuntimeInfo& info = Global<State>().runtimeInfo;
  info = {.version = Global<PublisherSettings>().version,
          .idfv = InstallId(),
          .deviceOs = Device::OperatingSystem(),
          .deviceModel = Device::Model(),
          .language = TextLanguageCode(DeviceLanguage())};
  Global<NativeLibrary>().SetVeltaIDFVToPyxPromo(info.idfv);

  const Object waiting;  // an answer that comes after this routine gave up goes nowhere
  // The callback writes to this local by reference, which is why it is tied to an object that
  // lives in the same routine.
  bool answered = false;
  const bool asked = Device::RequestAdvertisingId({waiting, [&](const std::optional<std::string>& id) {
                                                     answered = true;
                                                     // No id leaves idfa unset, an empty one is stored as
                                                     // kZeroAdvertisingId, and another is kept as it
                                                     // came.
                                                     if (id)
                                                       info.idfa = id->empty() ? kZeroAdvertisingId : *id;
                                                   }});
  // A request that was refused is not waited for. Otherwise the wait ends with the answer or after
  // 50 polls of 0.1 seconds, and start-up goes on without the id.
  for (int poll = 0; asked && !answered && poll < kPollsForAdvertisingId; ++poll)
    co_await RealSeconds{kPollSeconds};
  Global<State>().initialized = true;
}

bool RuntimeInfoManager::initialized() { return Global<State>().initialized; }
const RuntimeInfo& RuntimeInfoManager::runtimeInfo() { return Global<State>().runtimeInfo; }

}  // namespace rimshot
