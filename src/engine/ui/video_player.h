#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/platform/video_decoder.h"
#include "engine/render/sprite.h"

namespace rimshot {

class Image;

/// Plays a local video file into an image, silently and over and over, in real time.
class VideoPlayer : public Behaviour {
 public:
  static void Describe(Type<VideoPlayer>& type);

  /// Replaces what is playing. The file is opened at the next update; one that is no video logs a warning.
  void Play(std::string path);
  void Stop();
  bool IsPlaying() const { return decoder_ != nullptr; }

  /// The first picture is in `target`.
  Signal<> prepared;
  /// The file given to `Play` is no video that can be played.
  Signal<const std::string&> failed;
  Ref<Image> target;

 private:
  void Update() override;

  void Prepare(const std::string& path);
  void ShowNextFrame();

  std::optional<std::string> pathToOpen_;
  std::unique_ptr<VideoDecoder> decoder_;
  VideoFrame next_;
  std::shared_ptr<Texture> texture_;
  std::unique_ptr<Sprite> sprite_;
  double time_ = 0;  // seconds into the video
};

}  // namespace rimshot
