/*
 * Times three separate platform jobs: committing a preference, parsing the embedded configuration
 * and decoding video.
 */
#include <benchmark/benchmark.h>

#include "engine/core/global.h"
#include "engine/core/paths.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json.h"
#include "engine/platform/prefs.h"
#include "engine/platform/video_decoder.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/config/remote_config.h"

namespace rimshot {
namespace {

void CommitAChangedPreference(benchmark::State& state) {
  // Declared before the globals and so destroyed after them: the folder outlasts the preferences
  // opened in it.
  const DataFolder folder;
  const Globals globals;
  Prefs::Open(folder.PathOf("prefs.db"));
  for (auto _ : state) {
    // A new value each time, so that every commit has a change to write.
    Prefs::SetInt("gems", Prefs::GetInt("gems") + 1);
    Prefs::Commit();
  }
}
BENCHMARK(CommitAChangedPreference)->Unit(benchmark::kMillisecond);

void LoadTheEmbeddedConfiguration(benchmark::State& state) {
  // The settings are constructed anew in each iteration, and that is timed along with the parsing.
  for (auto _ : state) benchmark::DoNotOptimize(FromJson<RemoteConfig>(PublisherSettings().embeddedConfig));
}
BENCHMARK(LoadTheEmbeddedConfiguration)->Unit(benchmark::kMillisecond);

void DecodeAPromotionFrame(benchmark::State& state) {
  const auto decoder = VideoDecoder::Open(ShippedPath("promo_video.mp4"));
  if (!decoder) return state.SkipWithError("the promotion video is not built");
  VideoFrame frame;
  for (auto _ : state) {
    // When Next gives no frame the video starts over, so it can be shorter than the run.
    if (!decoder->Next(frame)) decoder->Rewind();
  }
}
BENCHMARK(DecodeAPromotionFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rimshot
