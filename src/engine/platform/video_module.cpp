extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "video_decoder.h"

namespace rimshot {
namespace {

constexpr int kLongestSide = 480;                 // pixels of a frame that we hand out
constexpr std::int64_t kMaxPixels = 1920 * 1920;  // of a frame that we agree to decode
constexpr int kRowPadding = 64;                   // bytes that the scaler may write past the last row
constexpr double kDefaultFrameSeconds = 1.0 / 30;

// Packets go in and pictures come out at different rates, so `Next` asks the codec first and feeds
// it only when it runs dry. `packet_` and `picture_` are allocated once and refilled.
class FileDecoder : public VideoDecoder {
 public:
  // Each of these calls accepts a member that is still null, so a decoder whose `Open` stopped
  // halfway can be destroyed too.
  ~FileDecoder() override {
    sws_freeContext(scaler_);
    av_frame_free(&picture_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&container_);
  }

  bool Open(const char* path) { return packet_ && picture_ && OpenContainer(path) && OpenCodec(); }

  bool Next(VideoFrame& frame) override {
    int result = 0;
    // EAGAIN means that the codec needs more packets before it can give a picture; one picture may
    // take several. Any other failure, the end included, leaves the loop and makes `Next` return
    // false.
    while ((result = avcodec_receive_frame(codec_, picture_)) == AVERROR(EAGAIN)) {
      if (!FeedCodec()) return false;
    }
    if (result != 0 || !Convert(frame)) return false;
    frame.time = PictureTime();
    return true;
  }

  void Rewind() override {
    av_seek_frame(container_, stream_, 0, AVSEEK_FLAG_BACKWARD);
    // Drops pictures from before the seek, and ends the draining that the null packet in
    // `FeedCodec` began; without it a finished codec would take no more packets.
    avcodec_flush_buffers(codec_);
  }

 private:
  // The file comes from the network: playlists and other formats that name further files stay out.
  bool OpenContainer(const char* path) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
    const int result =
        avformat_open_input(&container_, (std::string("file:") + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    return result == 0;
  }

  bool OpenCodec() {
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(container_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0) return false;
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, container_->streams[stream_]->codecpar) < 0)
      return false;
    // 1920x1080 passes in either orientation, as the product counts and not the sides; 3840x2160
    // is too many.
    codec_->max_pixels = kMaxPixels;
    return avcodec_open2(codec_, decoder, nullptr) == 0;
  }

  bool FeedCodec() {
    while (av_read_frame(container_, packet_) == 0) {
      const bool ours = packet_->stream_index == stream_;
      const bool taken = ours && avcodec_send_packet(codec_, packet_) == 0;
      // The codec holds its own reference to what it took, so ours is released either way before
      // the next read.
      av_packet_unref(packet_);
      if (ours) return taken;
    }
    return avcodec_send_packet(codec_, nullptr) == 0;  // the end: let out the pictures it holds back
  }

  bool Convert(VideoFrame& frame) {
    // Counting `kLongestSide` among the sides keeps small pictures from growing: 1920x1080 becomes
    // 480x270, while 320x240 is multiplied by 480/480. A very thin picture would round down to
    // zero, hence the minimum of 1.
    const int longest = std::max({picture_->width, picture_->height, kLongestSide});
    frame.width = std::max(1, picture_->width * kLongestSide / longest);
    frame.height = std::max(1, picture_->height * kLongestSide / longest);
    scaler_ = sws_getCachedContext(scaler_, picture_->width, picture_->height,
                                   static_cast<AVPixelFormat>(picture_->format), frame.width, frame.height,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return false;
    const int strides[4] = {frame.width * 4};
    const std::size_t size = static_cast<std::size_t>(strides[0]) * frame.height;
    frame.rgba.resize(size + kRowPadding);
    std::uint8_t* const planes[4] = {frame.rgba.data()};
    sws_scale(scaler_, picture_->data, picture_->linesize, 0, picture_->height, planes, strides);
    frame.rgba.resize(size);
    return true;
  }

  double PictureTime() {
    const std::int64_t stamp = picture_->best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) return time_ += kDefaultFrameSeconds;
    if (firstStamp_ == AV_NOPTS_VALUE) firstStamp_ = stamp;
    // With a time base of 1/15360 and a first stamp of 1024, stamp 1536 gives 512/15360, a
    // thirtieth of a second. `firstStamp_` outlives `Rewind`, so a second round counts from the
    // same zero.
    const double ticks = static_cast<double>(stamp) - static_cast<double>(firstStamp_);
    return time_ = ticks * av_q2d(container_->streams[stream_]->time_base);
  }

  AVFormatContext* container_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = av_packet_alloc();
  AVFrame* picture_ = av_frame_alloc();
  SwsContext* scaler_ = nullptr;
  int stream_ = -1;
  std::int64_t firstStamp_ = AV_NOPTS_VALUE;
  double time_ = 0;
};

}  // namespace

VideoDecoder* RimshotOpenVideo(const char* path) {
  av_log_set_level(AV_LOG_QUIET);
  auto decoder = std::make_unique<FileDecoder>();
  return decoder->Open(path) ? decoder.release() : nullptr;
}

}  // namespace rimshot
