/*
 * Stores writes to ranged numbers and raises a trigger when a write hits an end. The float and
 * integer versions differ at the minimum and in what they store after a trigger.
 */
#include "framework/variables/smart_variable.h"

#include "engine/core/type.h"

namespace rimshot {

template <class Variable>
void SmartVariable<Variable>::Describe(Type<SmartVariable>& type) {
  type.template Extends<Variable>();
  type.Field("maxValue", &SmartVariable::maxValue);
  type.Field("minValue", &SmartVariable::minValue);
  type.Field("onMaxHit", &SmartVariable::onMaxHit);
  type.Field("onMinHit", &SmartVariable::onMinHit);
}

template class SmartVariable<FloatVariable>;
template class SmartVariable<IntegerVariable>;

void SmartFloatVar::SetValue(float newValue) {
  const bool above = newValue > maxValue;
  if (!above && !(newValue < minValue)) {
    FloatVariable::SetValue(newValue);
  } else if (SimpleTrigger* hit = above ? onMaxHit : onMinHit) {
    hit->Raise();
  } else {
    // With a range of 0 to 10 and no onMaxHit, a write of 12 stores 10; with the trigger set, the
    // old value stays.
    value = above ? maxValue : minValue;
  }
  onChange.Emit();
}

void SmartIntegerVar::SetValue(int newValue) {
  const bool above = newValue > maxValue;
  // With a range of 0 to 10, writing 10 is an ordinary write, but writing 0 already counts as
  // hitting the minimum.
  if (above || newValue <= minValue) {
    if (SimpleTrigger* hit = above ? onMaxHit : onMinHit) hit->Raise();
    value = above ? maxValue : minValue;
  } else {
    IntegerVariable::SetValue(newValue);
  }
  onChange.Emit();
}

}  // namespace rimshot
