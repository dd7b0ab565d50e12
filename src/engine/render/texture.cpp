#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/render/picture.h"

namespace rimshot {

Texture::Texture(int width, int height, Format format, bool mipmaps)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), mipmaps_(mipmaps) {}

std::shared_ptr<Texture> Texture::FromPicture(Picture picture) {
  picture.PremultiplyAlpha();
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
  if (IsWhole(block)) {  // a video that nobody draws must not pile up frames
    pending_.clear();
    pendingPixels_.clear();
  }
  block.offset = pendingPixels_.size();
  pending_.push_back(block);
  pendingPixels_.insert(pendingPixels_.end(), pixels.begin(), pixels.end());
}

unsigned Texture::Bind() const {
  const bool isNew = !name_;
  const unsigned name = name_.Get(GlName::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, name);
  if (isNew) Create();
  if (!pending_.empty()) UploadPending();
  if (isNew) pendingPixels_.shrink_to_fit();  // most textures never change again
  if (mipmaps_ && mipmapsStale_) glGenerateMipmap(GL_TEXTURE_2D);
  mipmapsStale_ = false;
  return name;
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
  pending_.clear();
  pendingPixels_.clear();
  mipmapsStale_ = true;
}

}  // namespace rimshot
