/*
 * Reads, writes and samples PNG pictures with stb, holding them as tightly packed rows of four
 * bytes a pixel, whatever channels the file has.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace rimshot {
namespace {

constexpr int kChannels = 4;

[[noreturn]] void ThrowUnreadable(const std::string& path) {
  throw std::runtime_error("Cannot read the picture " + path);
}

}  // namespace

Picture Picture::LoadPng(const std::string& path) {
  Picture picture;
  // The pointer frees stb's buffer on every way out, also when the copy below throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> data(
      stbi_load(path.c_str(), &picture.width, &picture.height, nullptr, kChannels), stbi_image_free);
  if (!data) ThrowUnreadable(path);
  picture.pixels.assign(data.get(), data.get() + std::size_t(picture.width) * picture.height * kChannels);
  return picture;
}

Vec2 Picture::MeasurePng(const std::string& path) {
  int width, height;
  if (!stbi_info(path.c_str(), &width, &height, nullptr)) ThrowUnreadable(path);
  return {width, height};
}

void Picture::SavePng(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), width, height, kChannels, pixels.data(), width * kChannels)) {
    throw std::runtime_error("Cannot write the picture " + path);
  }
}

Color Picture::At(Vec2 viewportPoint) const {
  // Point 1 on a picture 200 wide gives 200, which is clamped to the last column, 199.
  const int x = std::clamp(int(viewportPoint.x * width), 0, width - 1);
  const int y = std::clamp(int((1 - viewportPoint.y) * height), 0, height - 1);
  const std::uint8_t* pixel = &pixels[(std::size_t(y) * width + x) * kChannels];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Picture::PremultiplyAlpha() {
  for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kChannels) {
    // Adding 127 rounds to the nearest: 10 at alpha 250 gives 2627 / 255 = 10, where plain
    // division gives 9. A second call would darken the picture again.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

}  // namespace rimshot
