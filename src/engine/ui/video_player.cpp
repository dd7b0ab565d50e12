/*
 * Keeps one decoded picture waiting and uploads it once the clock reaches its time. `Play` only
 * notes the path; the next `Update` opens it, shows the first picture and reports success or
 * failure.
 */
#include "engine/ui/video_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace rimshot {
namespace {

constexpr double kLastFrameSeconds = 1.0 / 30;

}  // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type) { type.Field("target", &VideoPlayer::target, Required); }

void VideoPlayer::Play(std::string path) {
  Stop();
  pathToOpen_ = std::move(path);
}

// The texture and sprite are kept, so the last picture stays in the target.
void VideoPlayer::Stop() {
  pathToOpen_.reset();
  decoder_.reset();
}

// One picture a frame at most: a video that asks for more plays slowly, and the game does not.
void VideoPlayer::Update() {
  // The request is cleared before `Prepare`, so a handler of `failed` may call `Play` again
  // without losing its path.
  if (pathToOpen_) return Prepare(*std::exchange(pathToOpen_, std::nullopt));
  if (!decoder_) return;
  time_ += Time::RealDelta();
  if (time_ >= next_.time) ShowNextFrame();
}

void VideoPlayer::Prepare(const std::string& path) {
  decoder_ = VideoDecoder::Open(path);
  if (!decoder_ || !decoder_->Next(next_)) {
    Stop();
    Log::Warning(path + " is not a video that can be played");
    return failed.Emit(path);
  }
  time_ = 0;
  ShowNextFrame();
  prepared.Emit();
}

void VideoPlayer::ShowNextFrame() {
  if (!texture_ || texture_->Width() != next_.width || texture_->Height() != next_.height) {
    texture_ = std::make_shared<Texture>(next_.width, next_.height);
    sprite_ = Sprite::FromTexture(texture_);
    target->sprite = sprite_.get();
  }
  texture_->Update(next_.rgba);

  if (decoder_->Next(next_)) return;
  decoder_->Rewind();
  // Starting below zero leaves the last picture up for a thirtieth of a second before a first one
  // timed at 0.
  time_ = -kLastFrameSeconds;
  if (!decoder_->Next(next_)) Stop();
}

}  // namespace rimshot
