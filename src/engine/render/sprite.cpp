#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/global.h"
#include "engine/core/node.h"
#include "engine/core/paths.h"
#include "engine/platform/files.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace rimshot {
namespace {

constexpr char kNotesFile[] = "assets/sprites/sprites.yaml";
constexpr float kDenseFrom = 1.15f;  // screen pixels to a canvas pixel
// Below this a mipmap's largest level is never sampled, even turned a little: the nearest level is the next
// one down, or smaller.
constexpr float kHalvedBelow = 0.51f;
enum Bake { kHalf, kSingle, kDouble };

struct SpriteNotes {
  Node entries = Node::Parse(ReadFile(ShippedPath(kNotesFile)).value_or(""), kNotesFile);
};

bool Matches(std::string_view pattern, std::string_view name) {
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

std::string BakePath(std::string_view name, bool dense) {
  return ShippedPath(fmt::format("baked/{}{}.png", name, dense ? "@2x" : ""));
}

}  // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::LoadFile(std::string_view name) {
  const std::string path = BakePath(name, false);
  if (!std::filesystem::exists(path)) return nullptr;
  auto sprite = std::make_unique<Sprite>();
  sprite->size_ = Picture::MeasurePng(path);
  sprite->hasDenseBake_ = true;
  sprite->ApplyNotes(name);
  return sprite;
}

std::unique_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_unique<Sprite>();
  sprite->size_ = {texture->Width(), texture->Height()};
  sprite->bakes_[kSingle] = std::move(texture);
  return sprite;
}

void Sprite::ApplyNotes(std::string_view fileName) {
  for (const Node& entry : Global<SpriteNotes>().entries.Map()) {
    if (!Matches(entry.key, fileName)) continue;
    for (const Node& note : entry.Map()) {
      if (note.key == "border") {
        const auto& sides = note.List(4, 4);
        lowBorder_ = {sides[0].Float(), sides[3].Float()};
        highBorder_ = {sides[2].Float(), sides[1].Float()};
      } else if (note.key == "soft") {
        hasDenseBake_ = !note.Bool();
      } else {
        note.Fail("unknown note '" + note.key + "'");
      }
    }
  }
}

const Texture& Sprite::GetTexture(float density) const {
  // On a small screen most sprites are drawn at half their size or less, and their largest level would take
  // three quarters of their memory for nothing. Once the single size is loaded, it serves all sizes below.
  const Bake wanted = hasDenseBake_ && density > kDenseFrom        ? kDouble
                      : density >= kHalvedBelow || bakes_[kSingle] ? kSingle
                                                                   : kHalf;
  auto& bake = bakes_[wanted];
  if (!bake)
    bake = Texture::FromPicture(Picture::LoadPng(BakePath(name, wanted == kDouble)), wanted == kHalf);
  return *bake;
}

}  // namespace rimshot
