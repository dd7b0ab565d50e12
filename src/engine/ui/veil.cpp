#include "engine/ui/veil.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace rimshot {

void Veil::Describe(Type<Veil>& type) { type.Field("hides", &Veil::hides); }

float Veil::Opacity() const {
  const Image* image = object().Get<Image>();
  const Canvas* canvas = object().GetInParents<Canvas>();
  if (!ActiveAndEnabled() || !image || !image->Enabled() || !canvas || !canvas->ActiveAndEnabled()) return 0;
  float opacity = image->color.a * std::min(1.f, image->bottomColor ? image->bottomColor->a : 1);
  for (const GameObject* above = &object(); above; above = above->Parent()) {
    if (const CanvasGroup* group = above->Get<CanvasGroup>()) opacity *= group->alpha;
  }
  return opacity;
}

}  // namespace rimshot
