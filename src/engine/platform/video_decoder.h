#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rimshot {

struct VideoFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // top row first
  double time = 0;                 // seconds from the start of the video
};

/// The pictures of one local MP4 or WebM file, scaled down to a size fit for a small box. Sound is ignored.
class VideoDecoder {
 public:
  /// Null for a file that is no such video. The first call loads the decoder module, which takes a moment.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path);
  /// The decoder module is there: without it no file is a video.
  static bool CanDecode();
  /// The file opens as such a video and gives its first picture, which is all a player needs.
  static bool Plays(const std::string& path);

  virtual ~VideoDecoder() = default;

  /// Fills `frame` with the next picture; false at the end, or where the file is damaged.
  virtual bool Next(VideoFrame& frame) = 0;
  virtual void Rewind() = 0;
};

/// The module's one entry point. The caller owns what it returns.
extern "C" VideoDecoder* RimshotOpenVideo(const char* path);

}  // namespace rimshot
