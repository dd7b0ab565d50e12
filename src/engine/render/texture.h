#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl_name.h"

namespace rimshot {

struct Picture;

/// Pixels that can be painted with. Needs no GL context until it is first drawn: changes wait in memory till
/// then. Rows run from the top down, so uv (0, 0) is the top left corner.
class Texture {
 public:
  enum class Format {
    Rgba,   // premultiplied alpha
    Single  // one byte a pixel, such as a distance field
  };

  /// All pixels start as zero. One with mipmaps must be `Rgba`, and be updated whole.
  Texture(int width, int height, Format format = Format::Rgba, bool mipmaps = false);

  /// With mipmaps. The picture has straight alpha. `halved` leaves out the largest level, so that the
  /// texture is the picture's next level down, pixel for pixel.
  static std::shared_ptr<Texture> FromPicture(Picture picture, bool halved = false);

  int Width() const { return width_; }
  int Height() const { return height_; }

  /// Replaces a block whose top left pixel is (x, y). `pixels` holds its rows with no padding.
  void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
  void Update(std::span<const std::uint8_t> pixels) { Update(0, 0, width_, height_, pixels); }

  /// Binds it for drawing, with all changes uploaded.
  void Bind() const;
  /// Its GL name, with all changes uploaded.
  unsigned Name() const;

 private:
  struct Block {
    int x, y, width, height;
    std::size_t offset;  // into `pendingPixels_`
  };

  int BytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }
  bool IsWhole(const Block& block) const { return block.width == width_ && block.height == height_; }
  void Create() const;
  void UploadPending() const;

  int width_, height_;
  Format format_;
  bool mipmaps_;
  mutable GlName name_;
  mutable std::vector<Block> pending_;
  mutable std::vector<std::uint8_t> pendingPixels_;
};

}  // namespace rimshot
