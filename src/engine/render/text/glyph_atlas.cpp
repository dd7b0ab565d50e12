#include "engine/render/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/text/distance_field.h"

namespace rimshot {
namespace {

// A run in a language with an alphabet draws fewer glyphs than fill the first page; each page after it is
// twice as wide, up to the largest.
constexpr int kFirstPageSide = 512;
constexpr int kLargestPageSide = 2048;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(Glyph glyph) {
  auto [entry, isNew] = entries_.try_emplace(glyph);
  if (isNew) entry->second = Add(glyph);
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(Glyph glyph) {
  const DistanceField field = DistanceField::Of(glyph);
  if (field.texels.empty()) return {};

  const int side = pages_.empty() ? 0 : pages_.back().Width();
  if (cursor_.x + field.width > side) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (pages_.empty() || cursor_.y + field.height > side) {
    const int newSide = pages_.empty() ? kFirstPageSide : std::min(2 * side, kLargestPageSide);
    pages_.emplace_back(newSide, newSide, Texture::Format::Single);
    cursor_ = {0, 0};
    shelfHeight_ = 0;
  }
  Texture& page = pages_.back();
  page.Update(cursor_.x, cursor_.y, field.width, field.height, field.texels);

  const Vec2 corner = cursor_;
  cursor_.x += field.width;
  shelfHeight_ = std::max(shelfHeight_, field.height);
  const Vec2 pageSize(page.Width(), page.Height());
  return {&page, field.bounds, corner / pageSize, (corner + Vec2(field.width, field.height)) / pageSize};
}

}  // namespace rimshot
