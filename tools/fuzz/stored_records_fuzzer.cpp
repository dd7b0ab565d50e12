// The records that the game and its kit keep on disk; the first byte picks one.
#include <functional>

#include "fuzz_support.h"
#include "progression/missions/mission_settings.h"
#include "publisher_sdk/ads/impression_log_manager.h"
#include "publisher_sdk/startup/storage.h"

using namespace rimshot;

namespace {

template <class T>
void ReadBack(std::string_view text) {
  if (const auto record = FromJson<T>(text)) fuzz::RoundTrip(*record);
}

const std::function<void(std::string_view)> kReaders[] = {
    ReadBack<StorageData>,
    ReadBack<ImpressionData>,
    ReadBack<MissionState>,
    ReadBack<RankState>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::NeedGlobals();
  kReaders[data[0] % std::size(kReaders)](fuzz::Text(data + 1, size - 1));
  return 0;
}
