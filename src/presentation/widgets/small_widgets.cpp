/*
 * Localized text and a few simple motions for UI objects. Text is looked up once, on waking; the
 * spinner turns every frame; the queue hides its objects at `Start` and reveals them from a
 * routine.
 */
#include "presentation/widgets/small_widgets.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/ui/text.h"
#include "shell/localization/localize_manager.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {

std::string Localized(std::string_view key) {
  const Ref<LocalizeManager> messages = LocalizeManager::Instance();
  return messages ? messages->GetValue(key) : KitWrapper::GetLocalizedString(key);
}

void LocalizedText::Describe(Type<LocalizedText>& type) { type.Field("key", &LocalizedText::key); }

void LocalizedText::Awake() {
  if (Text* label = object().Get<Text>(); label && !key.empty()) label->text = Localized(key);
}

void Spinner::Describe(Type<Spinner>& type) { type.Field("degreesPerSecond", &Spinner::degreesPerSecond); }

void Spinner::Update() {
  // At 90 degrees a second, a frame of 0.02 seconds turns it by 1.8 degrees.
  const Quat turn = AngleAxis(degreesPerSecond * Time::RealDelta(), {0, 0, 1});
  // The turn builds on the last frame's rotation, so rounding errors would pile up without the
  // normalising.
  transform().SetLocalRotation(glm::normalize(transform().LocalRotation() * turn));
}

void QueueScaler::Describe(Type<QueueScaler>& type) {
  type.Field("StackGO", &QueueScaler::StackGO, Required);
  type.Field("timeBetweenObjects", &QueueScaler::timeBetweenObjects);
  type.Field("timerAnimObjs", &QueueScaler::timerAnimObjs);
  type.Field("fromSlace", &QueueScaler::fromSlace);
  type.Field("toScale", &QueueScaler::toScale);
  type.Field("Ease", &QueueScaler::Ease);
  type.Field("curve", &QueueScaler::curve);
  type.Action("DoStart", &QueueScaler::DoStart);
}

// Nothing stops an earlier run, so a second call during one starts a second sequence beside it.
void QueueScaler::DoStart() { StartRoutine(PopInTurn()); }

void QueueScaler::ActiveOff() {
  for (const auto& item : StackGO) item->SetActive(false);
}

Routine QueueScaler::PopInTurn() {
  for (const auto& item : StackGO) {
    // With the defaults the third object starts at 0.6 seconds. The wait does not cover the pop,
    // so pops of 0.5 seconds overlap.
    co_await Seconds{timeBetweenObjects};
    DoAnimGO(item->transform());
  }
}

void QueueScaler::DoAnimGO(Transform& transformGO) {
  // The start is relative but the goal is absolute: an object at scale 0.8 starts at 0.4 and, by
  // default, ends at 1.
  transformGO.SetLocalScale(transformGO.LocalScale() * fromSlace);
  transformGO.SetActive(true);
  TweenScale(transformGO, toScale, timerAnimObjs).Eased(Ease, curve, curve);
}

}  // namespace rimshot
