#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "engine/render/picture.h"

namespace rimshot {
namespace {

// Halves premultiplied RGBA pixels in place, as each smaller level of a mipmap is made from the one above.
void Halve(std::vector<std::uint8_t>& pixels, int& width, int& height) {
  const int fullWidth = std::exchange(width, std::max(width / 2, 1));
  const int fullHeight = std::exchange(height, std::max(height / 2, 1));
  const int right = fullWidth > 1 ? 4 : 0, below = fullHeight > 1 ? fullWidth * 4 : 0;
  std::uint8_t* halved = pixels.data();  // it never overtakes what is still to be read
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* from =
          pixels.data() + (y * fullHeight / height * fullWidth + x * fullWidth / width) * 4;
      for (int channel = 0; channel < 4; ++channel, ++from) {
        *halved++ = (from[0] + from[right] + from[below] + from[right + below] + 2) / 4;
      }
    }
  }
  pixels.resize(std::size_t(width) * height * 4);
}

// Uploads every smaller level of the bound RGBA texture. The driver would draw them, and in the middle of a
// frame that stalls a software rasteriser once for each picture of a screen that opens.
void UploadMipmaps(std::vector<std::uint8_t> pixels, int width, int height) {
  for (int level = 1; width > 1 || height > 1; ++level) {
    Halve(pixels, width, height);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

}  // namespace

Texture::Texture(int width, int height, Format format, bool mipmaps)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), mipmaps_(mipmaps) {}

std::shared_ptr<Texture> Texture::FromPicture(Picture picture, bool halved) {
  picture.PremultiplyAlpha();
  if (halved) Halve(picture.pixels, picture.width, picture.height);
  auto texture = std::make_shared<Texture>(picture.width, picture.height, Format::Rgba, true);
  texture->Update(picture.pixels);
  return texture;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
  const bool inside =
      x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= width_ && y + height <= height_;
  if (!inside || pixels.size() != std::size_t(width) * height * BytesPerPixel()) {
    throw std::invalid_argument("A block of pixels does not fit its texture");
  }
  Block block{x, y, width, height};
  if (mipmaps_ && (!IsWhole(block) || format_ != Format::Rgba))
    throw std::invalid_argument("Mipmaps need a whole RGBA picture");
  if (IsWhole(block)) {  // a video that nobody draws must not pile up frames
    pending_.clear();
    pendingPixels_.clear();
  }
  block.offset = pendingPixels_.size();
  pending_.push_back(block);
  pendingPixels_.insert(pendingPixels_.end(), pixels.begin(), pixels.end());
}

void Texture::Bind() const {
  const bool isNew = !name_;
  glBindTexture(GL_TEXTURE_2D, name_.Get(GlName::Kind::Texture));
  if (isNew) Create();
  if (!pending_.empty()) UploadPending();
  if (isNew) pendingPixels_.shrink_to_fit();  // most textures never change again
}

unsigned Texture::Name() const {
  Bind();
  return name_.Get(GlName::Kind::Texture);
}

void Texture::Create() const {
  const int levels = mipmaps_ ? std::bit_width(unsigned(std::max(width_, height_))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, format_ == Format::Rgba ? GL_RGBA8 : GL_R8, width_, height_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (pending_.empty() || !IsWhole(pending_.front())) {
    pending_.insert(pending_.begin(), {0, 0, width_, height_, pendingPixels_.size()});
    pendingPixels_.resize(pendingPixels_.size() + std::size_t(width_) * height_ * BytesPerPixel());
  }
}

void Texture::UploadPending() const {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const Block& block : pending_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height,
                    format_ == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    pendingPixels_.data() + block.offset);
  }
  if (mipmaps_) UploadMipmaps(std::move(pendingPixels_), width_, height_);
  pending_.clear();
  pendingPixels_.clear();
}

}  // namespace rimshot
