/*
 * Decides whether an image hides what lies behind it, from its effective opacity and from the
 * screen corners it covers.
 */
#include "engine/ui/veil.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace rimshot {

void Veil::Describe(Type<Veil>& type) { type.Field("hides", &Veil::hides); }

bool Veil::Hides() const {
  const Canvas* canvas = object().GetInParents<Canvas>();
  if (!canvas || Opacity() < hides) return false;
  // A veil that is moving in or out may leave an edge of the screen bare, which must not look soft.
  const Vec2 size = Screen::Size();
  // The centres of the four corner pixels: on a screen of 1920 by 1080 the last is at 1919.5,
  // 1079.5.
  const Vec2 corners[] = {{0.5f, 0.5f}, {size.x - 0.5f, 0.5f}, {0.5f, size.y - 0.5f}, size - 0.5f};
  return std::ranges::all_of(corners, [&](Vec2 corner) { return canvas->Covers(object(), corner); });
}

float Veil::Opacity() const {
  const Image* image = object().Get<Image>();
  const Canvas* canvas = object().GetInParents<Canvas>();
  if (!ActiveAndEnabled() || !image || !image->Enabled() || !canvas || !canvas->ActiveAndEnabled()) return 0;
  // The fainter edge decides. With a colour alpha of 0.8, a bottom alpha of 0.5 gives 0.4, while
  // 1.5 is capped and leaves 0.8.
  float opacity = image->color.a * std::min(1.f, image->bottomColor ? image->bottomColor->a : 1);
  for (const GameObject* above = &object(); above; above = above->Parent()) {
    if (const CanvasGroup* group = above->Get<CanvasGroup>()) opacity *= group->alpha;
  }
  return opacity;
}

}  // namespace rimshot
