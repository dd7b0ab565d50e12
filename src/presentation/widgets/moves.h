#pragma once

#include "engine/animation/tweens.h"

// The moves that the screens share.
namespace rimshot {

class Graphic;

struct Pop {
  float from = 0.5f;  // as a share of the object's own scale
  float seconds = 0.5f;
  Ease ease = Ease::OutElastic;
  float period = 0;  // of the elastic ease
};

/// Shows the object and lets it grow to the scale that it has now.
Tween PopIn(GameObject& object, const Pop& pop = {});

/// Makes it a fifth larger at once, and lets it sink back to a scale of 1.
Tween Bump(Transform& transform, float seconds);

/// Scales the object to `scale`, then hides it.
Tween ShrinkAway(GameObject& object, float scale, float seconds, Ease ease = Ease::OutQuad);

/// Shows the object of `backdrop` and fades it from nothing to `color`.
Tween FadeBackdropIn(Graphic& backdrop, Color color, float seconds = 0.4f);
/// Fades it to nothing, then hides its object.
Tween FadeBackdropOut(Graphic& backdrop, float seconds = 0.3f);

/// Shows a bottom sheet and lets its top anchor spring from below the screen to `height`, a share of its
/// parent's.
Tween SlideSheetIn(RectTransform& sheet, float height, float seconds = 0.6f);
/// Lets it sink below the screen, then hides it and runs `then`.
Tween SlideSheetOut(RectTransform& sheet, std::function<void()> then = {});

/// Shows the first `count` of `parts`, which are objects or components, and hides the rest.
template <class Parts>
void ShowFirst(const Parts& parts, int count) {
  for (const auto& part : parts) part->SetActive(count-- > 0);
}

}  // namespace rimshot
