#pragma once

#include "framework/triggers/trigger.h"
#include "framework/variables/reference.h"

namespace rimshot {

/// A number with a range, and triggers for writes that hit its ends.
template <class Variable>
class SmartVariable : public Variable {
 public:
  static void Describe(Type<SmartVariable>& type);

  /// Where the value lies in its range; 0 when the range is empty.
  float GetPercentage() const {
    const double low = minValue.Value(), high = maxValue.Value();
    return high == low ? 0 : static_cast<float>((this->value - low) / (high - low));
  }

  TemplateReference<typename Variable::ValueType, Variable> maxValue, minValue;
  Ref<SimpleTrigger> onMaxHit, onMinHit;
};

/// A write beyond an end raises that end's trigger and changes nothing; only without a trigger is it clamped.
class SmartFloatVar : public SmartVariable<FloatVariable> {
 public:
  using FloatVariable::SetValue;
  void SetValue(float newValue) override;
};

/// A write above the maximum, or at or below the minimum, raises that end's trigger and is clamped.
class SmartIntegerVar : public SmartVariable<IntegerVariable> {
 public:
  using IntegerVariable::SetValue;
  void SetValue(int newValue) override;
};

}  // namespace rimshot
