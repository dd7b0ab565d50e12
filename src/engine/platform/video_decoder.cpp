#include "engine/platform/video_decoder.h"

#include <dlfcn.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace rimshot {
namespace {

using EntryPoint = decltype(&RimshotOpenVideo);

// The decoding libraries take longer to load than the rest of the game, and most runs play no video.
EntryPoint LoadModule() {
  void* module = dlopen(ShippedPath("rimshot-video.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* entryPoint = module ? dlsym(module, "RimshotOpenVideo") : nullptr;
  if (!entryPoint) Log::Error(std::string("videos cannot be played: ") + dlerror());
  return reinterpret_cast<EntryPoint>(entryPoint);
}

EntryPoint Module() {
  static const EntryPoint open = LoadModule();
  return open;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path) {
  const EntryPoint open = Module();
  return std::unique_ptr<VideoDecoder>(open ? open(path.c_str()) : nullptr);
}

bool VideoDecoder::CanDecode() { return Module() != nullptr; }

bool VideoDecoder::Plays(const std::string& path) {
  VideoFrame first;
  const std::unique_ptr<VideoDecoder> decoder = Open(path);
  return decoder && decoder->Next(first);
}

}  // namespace rimshot
