/*
 * Answers what can be touched and read by putting the question to the live UI. A control counts as
 * reachable only where the real hit test returns it, so masks, covers and the pause rule need no
 * second implementation here. Labels are judged by their own state first, and those on a canvas
 * also by their ancestors and by where their middle falls.
 */
#include "engine/ui/inspection.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/text/text_mesh.h"
#include "engine/render/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace rimshot {
namespace {

// Ordered from the middle outwards. The whole row at 0.5 is tried before the row at 0.35, so at
// most 49 hit tests are made.
constexpr float kProbeShares[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};

template <class Label>
bool HasSomethingToShow(const Label& label) {
  return label.Enabled() && !label.text.empty() && label.color.a > 0 && label.transform().WorldScale().x != 0;
}

// Only the middle of the label's rect is tested, so a label that is partly off the screen or cut
// by a mask still counts while its middle shows.
bool IsInView(const Text& label) {
  const Canvas* canvas = label.object().GetInParents<Canvas>();
  if (!canvas || !canvas->Enabled()) return false;
  const Vec2 middle =
      canvas->WorldToScreen(label.transform().TransformPoint({label.rect().LocalRect().Center(), 0}));
  // The walk starts at the label's own object, so a group or mask there counts too.
  for (const GameObject* above = &label.object(); above; above = above->Parent()) {
    if (const CanvasGroup* group = above->Get<CanvasGroup>(); group && group->alpha <= 0) return false;
    if (above->Get<Mask>() && !canvas->Covers(*above, middle)) return false;
  }
  return Rect{{}, Screen::Size()}.Contains(middle);
}

}  // namespace

std::optional<Vec2> ReachablePoint(const Control& control) {
  const Canvas* canvas = control.object().GetInParents<Canvas>();
  if (!canvas || !control.ActiveAndEnabled()) return std::nullopt;
  const Rect area = control.rect().LocalRect();
  for (const float y : kProbeShares) {
    for (const float x : kProbeShares) {
      const Vec2 local = area.min + area.Size() * Vec2(x, y);
      const Vec2 point = canvas->WorldToScreen(control.transform().TransformPoint({local, 0}));
      if (PointerEvents::Hit(point) == &control) return point;
    }
  }
  return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Text* label : FindAll<Text>()) {
    if (HasSomethingToShow(*label) && IsInView(*label)) texts.push_back(WithoutColorTags(label->text));
  }
  for (const TextMesh* label : FindAll<TextMesh>()) {
    if (HasSomethingToShow(*label)) texts.push_back(WithoutColorTags(label->text));
  }
  return texts;
}

bool IsTextVisible(std::string_view words) {
  // The words must lie within one label; a phrase split over two is not found.
  return std::ranges::any_of(VisibleTexts(), [wanted = InCapitals(words)](const std::string& text) {
    return InCapitals(text).find(wanted) != std::string::npos;
  });
}

}  // namespace rimshot
