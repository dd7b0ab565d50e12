#include "engine/render/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/text/distance_field.h"

namespace rimshot {
namespace {

constexpr int kPageSide = 2048;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(Glyph glyph) {
  auto [entry, isNew] = entries_.try_emplace(glyph);
  if (isNew) entry->second = Add(glyph);
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(Glyph glyph) {
  const DistanceField field = DistanceField::Of(glyph);
  if (field.texels.empty()) return {};

  if (cursor_.x + field.width > kPageSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (pages_.empty() || cursor_.y + field.height > kPageSide) {
    pages_.emplace_back(kPageSide, kPageSide, Texture::Format::Single);
    cursor_ = {0, 0};
    shelfHeight_ = 0;
  }
  pages_.back().Update(cursor_.x, cursor_.y, field.width, field.height, field.texels);

  const Vec2 corner = cursor_;
  cursor_.x += field.width;
  shelfHeight_ = std::max(shelfHeight_, field.height);
  return {&pages_.back(), field.bounds, corner / float{kPageSide},
          (corner + Vec2(field.width, field.height)) / float{kPageSide}};
}

}  // namespace rimshot
