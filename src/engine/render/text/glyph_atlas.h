#pragma once

#include <deque>
#include <map>

#include "engine/core/math.h"
#include "engine/render/text/fonts.h"
#include "engine/render/texture.h"

namespace rimshot {

/// Keeps the distance field of every glyph drawn so far. One entry serves all sizes, and outlives the scenes.
/// Reach it with `Global<GlyphAtlas>()`.
class GlyphAtlas {
 public:
  struct Entry {
    const Texture* page = nullptr;  // none for a blank
    Rect bounds;                    // in ems from the glyph's origin
    Vec2 uvTopLeft;
    Vec2 uvBottomRight;
  };

  /// Makes the entry on first use.
  const Entry& Find(Glyph glyph);

 private:
  Entry Add(Glyph glyph);

  std::map<Glyph, Entry> entries_;
  std::deque<Texture> pages_;
  // The last page is filled in shelves, from the top left.
  glm::ivec2 cursor_;
  int shelfHeight_ = 0;
};

}  // namespace rimshot
