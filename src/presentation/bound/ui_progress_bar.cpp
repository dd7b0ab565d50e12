/*
 * Each frame works out how full a number is and shows that share on an image or a sprite. The
 * share comes from a smart variable's own range, or else from min and max. UpdateImage then sets a
 * fill amount, a size or a scale, the last two measured against the full length that Start
 * recorded.
 */
#include "presentation/bound/ui_progress_bar.h"

#include "engine/core/type.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/helpers/framework_extensions.h"
#include "framework/variables/smart_variable.h"

namespace rimshot {
namespace {

using FrameworkExtensions::WithAxis;

std::optional<float> OwnPercentage(const NumberReference& number) {
  // Only a reference to a variable can be smart; a plain number gives null here, both casts fail
  // and the result is empty.
  NumberVariable* variable = number.UsesRef() ? number.variable.get() : nullptr;
  if (auto* real = dynamic_cast<SmartFloatVar*>(variable)) return real->GetPercentage();
  if (auto* whole = dynamic_cast<SmartIntegerVar*>(variable)) return whole->GetPercentage();
  return std::nullopt;
}

}  // namespace

void UIProgressBar::Describe(Type<UIProgressBar>& type) {
  type.Field("vertical", &UIProgressBar::vertical);
  type.Field("centered", &UIProgressBar::centered);
  type.Field("dynamic", &UIProgressBar::dynamic);
  type.Field("current", &UIProgressBar::current, Required);
  type.Field("min", &UIProgressBar::min);
  type.Field("max", &UIProgressBar::max);
  type.Field("target", &UIProgressBar::target);
}

void UIProgressBar::Start() {
  if (!target) target = &object();
  _imageUI = target->Get<Image>();
  _imageSR = target->Get<SpriteRenderer>();
  // The size set up in the scene counts as 100 percent, so it must be read before the first
  // change.
  if (_imageUI) imageWidth0 = target->rect().Size()[Axis()];
  if (_imageSR) imageWidth0 = target->transform().LocalScale()[Axis()];
  // Starts from the present share, so the first update does not shift a centered sprite.
  percentageBefore = GetPercentage();
}

bool UIProgressBar::UseSeperateMinMax() const { return !OwnPercentage(current); }

float UIProgressBar::GetPercentage() const {
  if (const std::optional<float> own = OwnPercentage(current)) return *own;
  const float range = max - min;
  // With min 10, max 30 and current 15 this is 0.25.
  return range == 0 ? 0 : (current - min) / range;
}

void UIProgressBar::Update() {
  // The range is widened before the share is taken, so a new extreme shows as exactly empty or
  // full.
  if (dynamic && UseSeperateMinMax()) {
    if (current.Value() < min) min = current.Value();
    if (current.Value() > max) max = current.Value();
  }
  UpdateImage(GetPercentage());
}

void UIProgressBar::UpdateImage(float percentage) {
  if (_imageUI && _imageUI->fillMethod != FillMethod::None) {
    // Only the fill is clamped; a share above 1 makes the resized image or sprite longer than its
    // full length.
    _imageUI->fillAmount = Clamp01(percentage);
  } else if (_imageUI) {
    _imageUI->rect().SetSizeDelta(WithAxis(_imageUI->rect().SizeDelta(), Axis(), imageWidth0 * percentage));
  } else if (_imageSR) {
    Transform& bar = _imageSR->transform();
    bar.SetLocalScale(Vec3(WithAxis(Vec2(bar.LocalScale()), Axis(), imageWidth0 * percentage), 0));
    // Stores the new share while taking the old one, even when the sprite is not centered. With a
    // full length of 4, going from 0.5 to 0.75 is a growth of 1, and the sprite moves by half of
    // that.
    const float growth = imageWidth0 * (percentage - std::exchange(percentageBefore, percentage));
    if (centered) bar.SetLocalPosition(bar.LocalPosition() + WithAxis(Vec3(), Axis(), growth / 2));
  }
}

}  // namespace rimshot
